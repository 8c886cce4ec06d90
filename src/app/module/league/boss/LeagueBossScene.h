#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TopBar;
class PopupLayer;

/// The guild boss: the floors that the guild's technology opens, today's boss with its shared hit points, tomorrow's
/// floor for the officers, the inspiration, the damage ranking, and the line-up that attacks with hired heroes.
class LeagueBossScene : public Layer {
public:
    explicit LeagueBossScene(LeagueBossArgs args = {});

protected:
    void onEnter() override;

private:
    void onBuffResp();
    using Ranked = LogicMsg_pb::AccountIDNameNum;

    void buildFloors();
    void fillFloor(Widget& row, int floor);
    void fillTomorrow(Widget& icon, int floor);
    void setBossId();
    void checkBossUnLock();
    void setHp();
    void setCount();
    void setJili();
    void setRank();
    void fillRank(Widget& row, const Ranked& entry, int place);
    static void drawBadge(Widget& row, int rank);
    void onGoto(int floor);
    void switchScene(bool boss_view);
    void setBossScene(int floor);
    /// The boss's drops, item by item.
    void setDockview(const std::vector<int>& items);
    void openPanel(Ref<Widget> panel);
    void closePanels();

    // The line-up.
    /// The line-up's heroes and carrier as their managers hold them, and the heroes hired.
    void setBattle();
    void setSlot(int slot, const std::string& picture, std::optional<int> level, std::optional<std::int64_t> power);
    void onSlot(int slot);
    void onStartOk();
    bool isEquipHero() const;
    void enterBoss();

    void onTechList(const LogicMsg_pb::LeagueTechList& list);
    void onDamageList(const LogicMsg_pb::BossDamageTopResp& reply);
    void onSetBossId(const Base_pb::Int32IDValue& reply);
    void onMyHire(const LogicMsg_pb::HireMercenaryList& list);

    std::optional<int> tech_level;
    std::optional<std::int64_t> boss_hp;
    std::int64_t boss_max_hp = 0;
    std::vector<Ranked> damage_rows;
    Base_pb::Int64IDValue self_rank;
    int selected_tomorrow = 0;
    int shown_floor = 0;
    std::optional<LogicMsg_pb::HireMercenaryList> hired;
    std::vector<int> floors;

    Ref<TopBar> top_bar;
    Ref<Widget> list_root;
    Ref<Widget> boss_root;
    Ref<Widget> tomorrow_bg;
    Ref<Widget> comm_bg;
    Ref<Widget> jili_bg;
    Ref<Widget> rank_bg;
    Ref<Widget> tip_bg;
    Ref<PopupLayer> mask;
    Ref<Node> hire_layer;
    Ref<RecordView<int>> floor_rows;
    Ref<RecordView<int>> tomorrow_icons;
    Ref<RecordView<Ranked>> rank_rows;

    Request<LogicMsg_pb::LeagueTechList> tech_request{this, GameCmd_pb::LEAGUE_TECH_LIST, &LeagueBossScene::onTechList};
    Request<LogicMsg_pb::BossDamageTopResp> damage_request{this, GameCmd_pb::LEAGUE_BOSS_DAMAGE_LIST,
                                                           &LeagueBossScene::onDamageList};
    Request<LogicMsg_pb::BossDamageTopResp> rank_request{
        this, GameCmd_pb::LEAGUE_BOSS_DAMAGE_LIST, &LeagueBossScene::onDamageList, {.block = true}};
    Request<Base_pb::Int32IDValue> set_request{this, GameCmd_pb::LEAGUE_BOSS_SET_BOSS_ID,
                                               &LeagueBossScene::onSetBossId};
    Request<void> buff_request{this, GameCmd_pb::LEAGUE_BOSS_BUFF, &LeagueBossScene::onBuffResp};
    Request<LogicMsg_pb::HireMercenaryList> hire_request{this, GameCmd_pb::LEAGUE_BOSS_MY_HIRE,
                                                         &LeagueBossScene::onMyHire};
    /// Its reply changes nothing that the line-up draws: the line-ups' push that comes before it does.
    Request<void> line_request{Owner(this), GameCmd_pb::HERO_TO_BATTLE_SINGLE, {}, {.block = true}};
    Request<void> buy_request{this, GameCmd_pb::LEAGUE_BOSS_BUY_TIMES};
    Request<void> enter_request{this, GameCmd_pb::LEAGUE_BOSS_ENTER_BOSS};
};

}  // namespace korvane
