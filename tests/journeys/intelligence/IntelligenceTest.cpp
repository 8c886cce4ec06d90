// The intelligence stage against the sandbox: the day's envelope opened and its item received, the stage of the week
// challenged, and the week's score and the challenges kept by the sandbox.

#include "app/config/Lang.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "engine/widget/CellView.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

constexpr int kItem = 1400;

class IntelligenceJourney : public BilingualJourney {
protected:
    IntelligenceJourney() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::PlayerFlag flags() {
        LogicMsg_pb::PlayerFlag copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = role.flags(); });
        return copy;
    }
    void openScene() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_intelligence");
        player.expectScene("IntelligenceScene").wait(0.5);
    }
};
INSTANTIATE_TEST_SUITE_P(, IntelligenceJourney, support::kBothLanguages, support::languageName);

TEST_P(IntelligenceJourney, TheEnvelopeFliesAndTheStageIsChallenged) {
    openScene();
    snapshot("intelligence-envelope");
    const auto items = sandbox.amountOwned(kVeteran, kItem);
    player.tap("envelope").wait(0.8);
    snapshot("intelligence-flight");
    player.expectShown("box/btn").tap("box/btn").expectGone("fly_item").wait(0.5);
    snapshot("intelligence");
    // Ten score rewards overflow their list, which hints at more below its rows; three drops fit theirs.
    ASSERT_EQ(player.find<CellView>("list_scores")->count(), 10);
    player.expectShown("_intelligence.csb_/list_arrow").expectGone("list_rewards/list_arrow");
    // Drops and score rewards show the item's bare picture, not the framed icon of a bag.
    for (const auto* list : {"list_rewards", "list_scores"}) {
        ASSERT_GT(player.find<CellView>(list)->count(), 0);
        EXPECT_FALSE(player.sees(fmt::format("{}/img_icon", list))) << list;
    }
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kItem), items + 1);
    EXPECT_EQ(flags().intelligence_day_get(), 1);
    player.expectText("panel_score/label_num", fmt::format("x{}", items + 1));

    player.tap("btn_challenge");
    player.winBattle().tap("btn_ok");
    player.expectScene("IntelligenceScene");
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kItem), items);
    EXPECT_EQ(flags().intelligence_times(), 1);
    // Opened today: the panel shows by itself.
    player.expectShown("btn_challenge").expectGone("box/btn");
}

TEST_P(IntelligenceJourney, AChallengeWithoutTimesOrItemsSaysWhy) {
    sandbox.edit(kVeteran, [](Role& role) {
        role.flags().set_intelligence_day_get(1);
        role.flags().set_intelligence_times(role.flags().intelligence_times_max());
    });
    openScene();
    player.tap("btn_challenge").expectText(LANG("INTELLIGENCE_TIMES_EMPTY"));
    sandbox.edit(kVeteran, [](Role& role) {
        role.flags().set_intelligence_times(0);
        sandbox::pay(role, kItem, sandbox::amountOwned(role, kItem));
    });
    player.tap("btn_back");
    player.expectScene("MainScene").tap("img_intelligence");
    player.expectScene("IntelligenceScene").wait(0.5).tap("btn_challenge").expectText(LANG("INTELLIGENCE_ITEM_EMPTY"));
    snapshot("intelligence-empty");
}

// The panel follows the player's flags and items: the week's best score, what is held and the challenges left, by any
// road they come.
TEST_P(IntelligenceJourney, ThePanelFollowsTheFlagsAndTheItems) {
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_intelligence_day_get(1); });
    openScene();
    player.expectShown("btn_challenge");
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) {
        flags.set_intelligence_week_high_score(4321);
        flags.set_intelligence_times(flags.intelligence_times_max());
    });
    player.expectText("panel_score/label_score", "4321");
    player.tap("btn_challenge").expectText(LANG("INTELLIGENCE_TIMES_EMPTY"));
    const auto held = state::item().getItem(kItem);
    ASSERT_TRUE(held);
    state::item().updateItemByCount(held->id(), 7);
    player.expectText("panel_score/label_num", ISLEFT() ? "x7" : "7x");
}

}  // namespace
}  // namespace korvane
