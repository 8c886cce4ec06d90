// The challenge hub against the sandbox at ten in the morning: the windows that are closed grey their rows, which say
// why when tapped; the resource stages, their second line, its first difficulty won and then swept.

#include <gmock/gmock.h>

#include "app/comm/ChallengeRules.h"
#include "app/config/Colors.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/PopupLayer.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

constexpr int kMorning = 10 * 3600;
constexpr int kSecondLine = 2;

class ChallengeJourney : public BilingualJourney {
protected:
    ChallengeJourney() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::PlayerFlag flags() {
        LogicMsg_pb::PlayerFlag copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = role.flags(); });
        return copy;
    }

    void openHub() {
        int start = 0;
        sandbox.edit(kVeteran, [&](Role& role) { start = role.world.dayStart(); });
        sandbox.setTime(start + kMorning);
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_challenge");
        player.expectScene("ChallengeScene").wait(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, ChallengeJourney, support::kBothLanguages, support::languageName);

TEST_P(ChallengeJourney, ClosedRowsAreGreyAndTheExerciseIsWonAndSwept) {
    openHub();
    player.expectGone("list/#0/group/bg/mask").expectShown("list/#3/group/bg/mask");
    player.tap("list/#3/group/bg/des").expectText(LANG("CHALLENGE_ERROR3")).wait(1);
    snapshot("challenge");
    // The board's four rewards overflow their strip, which hints at more beside its end; the exercise's three fit.
    player.expectShown("list/#1/group/list_arrow").expectGone("list/#0/group/list_arrow");
    player.tap("list/#0/group/bg/des");
    player.expectScene("ExerciseScene").wait(1);
    snapshot("exercise");

    player.tap("ex_bg_2").expectText(csv<EnemyTeamRow>(challenge::baseTeam(kSecondLine))->name());
    player.tap("btn_goto").expectShown("Difference").tap("difference1").wait(0.5);
    snapshot("difference");
    player.expectTextContaining("bg/percent", "1");
    const int used = flags().pass_money_2();
    player.tap("Difference/btn_start").expectShown("PassSelect").tap("PassSelect/btn_challenge");
    player.winBattle().tap("btn_ok");
    player.expectScene("ExerciseScene");
    EXPECT_EQ(flags().pass_money_2(), used + 1);

    player.tap("ex_bg_2").tap("btn_goto").expectShown("Difference").tap("difference1").tap("Difference/btn_clean");
    player.expectShown("WipeLayer").wait(0.5);
    snapshot("exercise-sweep");
    player.tap("WipeLayer/btn_one").wait(2);
    EXPECT_EQ(flags().pass_money_2(), used + 2);
    while (player.sees("ItemPop")) player.tap("ItemPop/btn_close");
    // Both attempts are spent: the picker and the scene say so.
    const auto none = LANG("CHALLENGE_TIME_2").substr(std::string_view("<r>").size());
    const auto sweep = player.find<Node>("WipeLayer");
    EXPECT_EQ(sweep->parent(), player.find<Node>("Difference")->parent()) << "the sweep stands beside the picker";
    EXPECT_GE(sweep->zOrder(), kPopupLevelZ) << "the sweep is a pop-up over the picker, not among its layers";
    player.tap("WipeLayer/btn_back").expectGone("WipeLayer").expectText("Difference/bg/bg/sub_title", none);
    player.tap("Difference/btn_back").expectGone("Difference").expectText("bg/times", none);
}

TEST_P(ChallengeJourney, ThePickerOpensOnTheLastOpenDifficultyWhichALevelStillAheadRefusesToStart) {
    openHub();
    player.tap("list/#0/group/bg/des");
    player.expectScene("ExerciseScene").wait(1);
    player.tap("btn_goto").expectShown("Difference").wait(0.5);
    // Every difficulty is open to the veteran, but the sixth asks for a level that it has not reached.
    const int level = sandbox.account(kVeteran).level();
    const auto sixth = csv<EnemyTeamRow>(challenge::baseTeam(1) + 5);
    ASSERT_LT(level, sixth->player_lv());
    player.expectShown("difference6/select").expectGone("difference5/select");
    player.tap("Difference/btn_start").expectText(LANG("CHALLENGE_OPEN_LVLOCK"));
    EXPECT_FALSE(player.sees("PassSelect"));
    // Its level follows the name in brackets, and its tile stands in the second row's third place.
    const auto label = player.find<engine::Text>("difference6/comm_text/txt");
    EXPECT_THAT(label->rich().as<engine::RichFlow>()->text(),
                testing::HasSubstr(fmt::format(" ( Lv.{}", sixth->player_lv())));
    const auto pages = player.find<Node>("Difference/bg/pages");
    EXPECT_EQ(pages->pos(), Vec2(116, 114));
    EXPECT_EQ(player.find<Node>("difference6")->pos(), Vec2(90 + 2 * 246, 270 - 172));

    // The chosen difficulty's name is golden, and turns back to its state's green when another is chosen.
    const auto nameColor = [&](const std::string& tile) {
        const auto name = player.find<engine::Text>(tile + "/comm_text/txt");
        return name->rich().as<engine::RichFlow>()->pieces().front()->color();
    };
    EXPECT_EQ(nameColor("difference6"), COLOR_GOLDEN);
    EXPECT_EQ(nameColor("difference1"), COLOR_GREEN);
    player.tap("difference1").expectShown("difference1/select").expectGone("difference6/select");
    EXPECT_EQ(nameColor("difference1"), COLOR_GOLDEN);
    EXPECT_EQ(nameColor("difference6"), COLOR_GREEN);
    player.tap("difference5").tap("Difference/btn_start").expectShown("PassSelect");
}

// The picker follows the stage's scores and the player's flags while it stands open: stars won by another road light
// on their tile, and attempts spent by another road show as none left.
TEST_P(ChallengeJourney, ThePickerFollowsTheScoresAndTheAttemptsLeft) {
    openHub();
    player.tap("list/#0/group/bg/des");
    player.expectScene("ExerciseScene").wait(1);
    player.tap("btn_goto").expectShown("Difference").wait(0.5);
    const auto held = state::pass().getScore(challenge::baseTeam(1) + 5);
    ASSERT_TRUE(held);
    auto score = *held;
    score.set_score(score.score() == 3 ? 1 : 3);
    state::pass().mergeScore(score);
    player.wait(0.2);
    for (int star = 1; star <= 3; ++star) {
        EXPECT_EQ(player.sees(fmt::format("difference6/star{}", star)), star <= score.score()) << star;
    }
    player.expectShown("difference6/select");

    const auto none = LANG("CHALLENGE_TIME_2").substr(std::string_view("<r>").size());
    ASSERT_NE(player.text("Difference/bg/bg/sub_title"), none);
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) { flags.set_pass_money_max(0); });
    player.expectText("Difference/bg/bg/sub_title", none);
}

TEST_P(ChallengeJourney, TheCoinLinesResultAddsUpToTheCoinsWon) {
    openHub();
    player.tap("list/#0/group/bg/des");
    player.expectScene("ExerciseScene").wait(1);
    player.tap("btn_goto").expectShown("Difference").wait(0.5);
    const auto coins = sandbox.amountOwned(kVeteran, ConfigMsg_pb::REWARD_TYPE_MONEY);
    player.tap("difference5").tap("Difference/btn_start").expectShown("PassSelect").tap("PassSelect/btn_challenge");
    player.winBattle(3).expectShown("pn_jinbi").wait(2);
    snapshot("exercise-result");
    const auto won = sandbox.amountOwned(kVeteran, ConfigMsg_pb::REWARD_TYPE_MONEY) - coins;
    // The hardest difficulty of the coin line that the veteran's level reaches pays its coins and drops as many again.
    const auto stage = csv<EnemyTeamRow>(challenge::baseTeam(1) + 4);
    ASSERT_GT(stage->money(), 0);
    EXPECT_EQ(won, 2 * stage->money());
    const auto sheet = std::string("pn_jinbi/");
    player.expectText(sheet + "txt_jichu", std::to_string(stage->money()));
    player.expectText(sheet + "txt_diaoluo", std::to_string(stage->money()));
    player.expectText(sheet + "txt_shadi", "0").expectText(sheet + "txt_keji", "0");
    player.expectText(sheet + "txt_zongji", std::to_string(won));
    player.tap("btn_ok");
    player.expectScene("ExerciseScene");
}

}  // namespace
}  // namespace korvane
