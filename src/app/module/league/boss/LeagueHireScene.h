#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TabControl;
class TopBar;

/// The guild's heroes for hire against its boss: the player's own put up and recalled, and other members' hired after
/// a look at their sheet. Laid over the boss's line-up, it shows only the heroes to hire.
class LeagueHireScene : public Layer {
public:
    using Entry = LogicMsg_pb::HireMercenary;
    /// A row of four entries of the hire tab.
    using Four = std::vector<Entry>;

    explicit LeagueHireScene(LeagueHireArgs args = {});

    /// The hero kinds of the hired heroes.
    static std::set<int> kindsOf(const std::vector<Entry>& entries);
    /// The guild's entries that the player may hire, in their order, four to a row.
    static std::vector<Four> hireRows(const std::vector<Entry>& guild, const std::vector<Entry>& hired,
                                      std::int64_t own_account);

protected:
    void onEnter() override;

private:
    void onBack();
    void onMyHire(const LogicMsg_pb::HireMercenaryList& list);
    void buildTab(int index);
    void setMyHero();
    void fillMine(Widget& cell, const std::optional<Entry>& entry);
    void setHireList();
    void fillFour(Widget& row, const Four& four);
    void addHero();
    void showSheet(const Entry& entry);
    void onFullInfo(const LogicMsg_pb::PlayerFullInfo& info);
    /// A gun's hand tapped on the sheet: the gun's detail when it holds one, else the guns of that hand.
    void changeGun(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main);
    void closeSheet();

    LeagueHireArgs args;
    std::vector<Entry> hired;
    std::vector<Entry> mine;
    std::vector<Entry> guild;
    std::int64_t sheet_hero = 0;

    Ref<TopBar> top_bar;
    Ref<Widget> root;
    Ref<TabControl> tabs;
    Ref<Widget> hire_top;
    Ref<Node> sheet;
    Ref<RecordView<std::optional<Entry>>> mine_rows;
    Ref<RecordView<Four>> hire_rows;

    Request<LogicMsg_pb::HireMercenaryList> my_hire{this, GameCmd_pb::LEAGUE_BOSS_MY_HIRE, &LeagueHireScene::onMyHire};
    Request<LogicMsg_pb::HireMercenaryList> my_put;
    Request<LogicMsg_pb::HireMercenaryList> hire_list;
    Request<Entry> put_request;
    Request<Entry> hire_request;
    Request<void> cancel_request;
    Request<LogicMsg_pb::PlayerFullInfo> full_info{this, GameCmd_pb::GET_PLAYER_FULL_INFO,
                                                   &LeagueHireScene::onFullInfo};
};

}  // namespace korvane
