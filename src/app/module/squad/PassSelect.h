#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/SquadArgs.h"
#include "app/module/squad/SquadFigures.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "engine/widget/Button.h"

namespace korvane {

/// The last screen before a stage's battle: it shows the line-up, lets the player replace its members, checks it
/// against the stage and starts the fight. Slots count from 1.
class PassSelect : public PopupLayer {
public:
    explicit PassSelect(PassSelectArgs args);

protected:
private:
    static constexpr int kHeroSlots = 3;
    static constexpr int kCarrierSlot = 4;

    struct LineUp {
        /// 0 is an empty place.
        std::array<std::int64_t, kHeroSlots> heroes{};
        std::int64_t carrier = 0;
    };

    LineUp battleList() const;
    Ref<Widget> slot(int index) const;
    bool inCampaign() const { return !args.scene_name; }

    void initSlots();
    void showControls(bool visible);
    void setTotalBattleNum();
    void cacheInitArmatures();
    void startScenery();

    void showLineUp();
    void fillHeroSlots(const LineUp& line_up);
    void _initCarrierImg(std::int64_t id);
    /// The carrier's name and level, as its record now stands.
    void showCarrierName();
    void updatePartner(int index);
    void updatePartnerAll();

    void onBtnReplacePartner(int index);
    void onPickerClosed();
    void onBtnReplaceCarrier();
    void replace(SquadFigures::Unit unit, int position);

    std::vector<WeakHero> cheakHerosPower() const;
    void onBack();
    void onBtnChallenge();
    void onBtnPassNeed();
    /// Checks the line-up before it leaves.
    void battleGoto();
    void gotoBattle();

    void indicateSlot();
    /// Starts the hand's round of the slots to fill.
    void setPerform();
    void moveHand();
    void checkGuide();

    PassSelectArgs args;
    EnemyTeamRow pass_csv;
    LogicMsg_pb::BattleListTypes battle_model;
    Ref<Panel> main_node;
    Ref<Node> top_bar;
    Ref<Button> btn_challenge;
    SquadFigures figures;
    Request<> change{this, GameCmd_pb::HERO_TO_BATTLE_SINGLE, {}, {.block = true}};
    /// The line-up that the slots last drew, so that a redraw moves only the figures whose places changed.
    LineUp shown;
    /// The slots that the hand points at in turn.
    std::vector<int> index_list;
    std::size_t temp_index = 0;
};

}  // namespace korvane
