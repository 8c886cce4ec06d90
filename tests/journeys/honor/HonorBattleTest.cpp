// The honour hub: joining and cancelling, a wait that outlasts its display and is cancelled on leaving, a battle
// that raises the grade, and the score, rank and weekly pop-ups.

#include <limits>

#include <gmock/gmock.h>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/honor/Grades.h"
#include "app/module/honor/HonorBattleScene.h"
#include "app/net/MsgControl.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "sandbox/features/honor/Honor.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

class HonorPictures : public BilingualJourney {
protected:
    HonorPictures() : BilingualJourney({.check_layouts = true}) {}

    void enterHub() {
        player.logIn(kVeteran).expectScene("MainScene").wait(2);
        player.tap("img_trial").expectShown("SportChooseLayer").wait(1);
        player.tap("image_pvp_bg/btn_pvp").expectShown("HonorBattleScene/btn_apply").wait(1);
    }

    std::size_t cancels() { return sandbox.requests(HONOR_BATTLE_PART_CANCEL).size(); }

    HonorBattleScene::Queue queue() { return player.find<HonorBattleScene>("HonorBattleScene")->queue(); }

    /// The grade-up's shade keeps every tap from the hub while the celebration plays.
    void acceptCelebration() {
        for (const auto* button :
             {"btn_shop", "btn_week", "btn_rank", "btn_team", "btn_apply", "img_rank_bg/img_icon"}) {
            player.accept("grade_up_shade", button, "the hub takes no tap while its new grade is celebrated");
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, HonorPictures, support::kBothLanguages, support::languageName);

TEST_P(HonorPictures, AWaitIsCancelledEvenPastItsDisplayAndABattleRaisesTheGrade) {
    sandbox.edit(kVeteran, [](Role& role) {
        sandbox::holdHonorMatches(role.world, true);
        role.player().set_honorbattle_rank(3);
        role.player().set_honorbattle_score(140);
    });
    enterHub();
    snapshot("honor-hub");
    // The honour line-up, filled by itself.
    player.tap("btn_team").expectShown("HonorBattleTeam").wait(1);
    player.tap("HonorBattleTeam/btn_atuo_set").wait(1);
    snapshot("honor-team");
    player.tap("HonorBattleTeam/btn_yes").expectGone("HonorBattleTeam");
    player.tap("btn_apply").wait(1.5);
    EXPECT_EQ(queue(), HonorBattleScene::Queue::Waiting);
    player.expectShown("HonorBattleScene/panel");
    snapshot("honor-waiting");
    player.tap("btn_apply").wait(1);
    EXPECT_EQ(queue(), HonorBattleScene::Queue::Idle);
    player.expectGone("HonorBattleScene/panel");

    // Past the 30 s of the display the button still reads Cancel, and leaving cancels.
    player.tap("btn_apply").wait(32);
    player.expectGone("HonorBattleScene/panel");
    EXPECT_EQ(queue(), HonorBattleScene::Queue::WaitingWithoutDisplay);
    player.expectText("btn_apply", LANG("HONOR_CANCEL"));
    const auto before = cancels();
    player.tap("btn_back").expectGone("HonorBattleScene");
    EXPECT_EQ(cancels(), before + 1);

    // A match, a won battle and a grade up: the hub is built anew and celebrates.
    sandbox.edit(kVeteran, [](Role& role) { sandbox::holdHonorMatches(role.world, false); });
    helper::links::toHonor();
    player.expectShown("HonorBattleScene/btn_apply").wait(1).tap("btn_apply").wait(sandbox::kHonorMatchSeconds + 1);
    const auto killed = [&] {
        int kills = 0;
        sandbox.edit(kVeteran, [&](Role& role) { kills = role.flags().honor_battle_total_kill(); });
        return kills;
    };
    const int kills_before = killed();
    player.winBattle();
    player.waitFor("the hub again", [&] { return player.sees("HonorBattleScene") || player.sees("btn_ok"); });
    if (!player.sees("HonorBattleScene")) {
        // The player's own line tells the battle's kills and the points that it made.
        EXPECT_GT(killed(), kills_before);
        player.expectShown("win_against").expectText("win0/kill", std::to_string(killed() - kills_before));
        EXPECT_EQ(player.text("win0/jifenbianhua").substr(0, 1), "+");
        snapshot("honor-result");
        player.tap("btn_ok");
    }
    player.expectShown("HonorBattleScene/btn_apply");
    acceptCelebration();
    snapshot("honor-grade-up");
    player.wait(0.8);
    acceptCelebration();
    snapshot("honor-grade-up-lights");
    player.wait(4);
    // The lights have brought the new grade home, and its icon shows again.
    EXPECT_EQ(player.find("img_rank_bg/img_icon")->opacity(), 255);
    EXPECT_EQ(state::player().honorbattle_rank(), 4);

    // The new grade is offered to share; a tap beside the box closes it.
    if (player.sees("ShareBox")) player.tapAt({20, 20}).expectGone("ShareBox");
    player.tap("img_rank_bg/img_icon").expectShown("HonorBattleScore").wait(1);
    snapshot("honor-score");
    player.tap("HonorBattleScore/btn_back").expectGone("HonorBattleScore");
    player.tap("btn_rank").expectShown("HonorBattleRank").wait(1);
    snapshot("honor-rank-rewards");
    player.tap("HonorBattleRank/tab2").wait(1);
    snapshot("honor-rank-top");
    player.tap("HonorBattleRank/btn_back").expectGone("HonorBattleRank");

    // Two more battles complete the week's first mission, which is claimed once.
    sandbox.edit(kVeteran, [](Role& role) {
        role.report({"honor_battle_times", 0});
        role.report({"honor_battle_times", 0});
    });
    const auto shells = sandbox.amountOwned(kVeteran, 10);
    player.wait(1).tap("btn_week").expectShown("HonorBattleWeek").wait(1);
    snapshot("honor-week");
    player.tap("HonorBattleWeek/row_1/btn").expectShown("ItemPop");
    player.tap("ItemPop/btn_close").expectGone("ItemPop");
    player.expectText("HonorBattleWeek/row_1/btn", LANG("ACTIVITY_ALREADY_RECEIVE"));
    EXPECT_GT(sandbox.amountOwned(kVeteran, 10), shells);
    EXPECT_EQ(sandbox.requests(MISSION_COMPLETE).size(), 1u);
    player.tap("HonorBattleWeek/btn_back").expectGone("HonorBattleWeek");
}

// The line of days is centred as one, its mark 5 before its words in the reading's direction, and the grades'
// rewards end at the right in the right-to-left edition.
TEST_P(HonorPictures, TheRankingsDaysReadAsOneCentredLineAndItsRewardsFromTheRightInTheRightToLeftEdition) {
    enterHub();
    for (const bool left : {true, false}) {
        config().game.STRING_ORDER = left ? "left" : "right";
        player.tap("btn_rank").expectShown("HonorBattleRank/img_bottom").wait(1);
        const auto strip = player.find<Node>("HonorBattleRank/img_bottom");
        const auto mark = strip->child("img_mark")->box();
        const auto words = strip->child("label_time")->box();
        const auto& first = left ? mark : words;
        const auto& second = left ? words : mark;
        EXPECT_NEAR(second.x - first.right(), 5, 1) << left;
        EXPECT_NEAR((first.x + second.right()) / 2, strip->size().width / 2, 1) << left;
        if (!left) {
            const auto items = player.find<ListView>("HonorBattleRank/panel1/list/#0/list_items");
            // More than the row holds: it stands at its far end, and what it shows first is its first icon.
            ASSERT_GT(items->range().x, 0);
            EXPECT_NEAR(items->percent(), 100, 1);
            EXPECT_GE(items->items()[1]->box().x - items->offset().x, 0) << "the spacer, not an icon, is out of view";
        }
        snapshot(left ? "honor-rank" : "honor-rank-rtl");
        player.tap("HonorBattleRank/btn_back").expectGone("HonorBattleRank");
    }
}

// The box of the player's own grade follows the player's record: a grade that a push moves while the pop-up stands
// open shows its name and its rewards at once.
TEST_P(HonorPictures, TheRankingsOwnGradeFollowsThePlayersRecord) {
    enterHub();
    player.tap("btn_rank").expectShown("HonorBattleRank").wait(1);
    const auto next = csv<Grade3v3Row>(honor::gradeNumber(state::player().honorbattle_rank(), 2));
    ASSERT_TRUE(next);
    ASSERT_NE(player.text("HonorBattleRank/panel1/img_grade/label_name"), next->name());
    state::player().editPlayerInfo(
        [](LogicMsg_pb::PlayerInfo& info) { info.set_honorbattle_rank(info.honorbattle_rank() + 1); });
    player.wait(0.5);
    player.expectText("HonorBattleRank/panel1/img_grade/label_name", next->name());
    EXPECT_EQ(player.find<Node>("HonorBattleRank/panel1/img_grade/panel_rewards")->children().size(),
              next->reward_text().size());
    player.tap("HonorBattleRank/btn_back").expectGone("HonorBattleRank");
}

struct HonorQueueJourney : Journey {
    HonorQueueJourney() : Journey({.check_layouts = true}) {}
};

// The hub, its ranking and its grades' pop-up take any grade that the server names: the ranking's row shows no grade's
// name where no row has it, and the pop-up the highest grade of the table.
TEST_F(HonorQueueJourney, TheHubTakesAGradeOfNoRowUpToTheHighest) {
    sandbox.edit(kVeteran, [](Role& role) {
        role.flags().set_honor_battle_times(1);
        role.player().set_honorbattle_rank(std::numeric_limits<int>::max());
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toHonor();
    player.expectShown("HonorBattleScene/btn_rank").wait(1).tap("btn_rank").expectShown("HonorBattleRank").wait(1);
    player.tap("HonorBattleRank/tab2").wait(1);
    player.expectShown("HonorBattleRank/panel2/list/#0").expectText("HonorBattleRank/panel2/list/#0/label_grade", "");
    player.tap("HonorBattleRank/btn_back").expectGone("HonorBattleRank");
    player.tap("img_rank_bg/img_icon").expectShown("HonorBattleScore").wait(1);
    EXPECT_NE(player.text("HonorBattleScore/bg/img_cur_rank/label_rank"), "");
}

TEST_F(HonorQueueJourney, LeavingAtOnceCancelsOnceAndTheShopCancelsWhateverTheState) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::holdHonorMatches(role.world, true); });
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toHonor();
    player.expectShown("HonorBattleScene/btn_apply").wait(1).tap("btn_apply").wait(1);
    player.tap("btn_back").expectGone("HonorBattleScene").wait(1);
    EXPECT_EQ(sandbox.requests(HONOR_BATTLE_PART_CANCEL).size(), 1u);

    helper::links::toHonor();
    player.expectShown("HonorBattleScene/btn_shop").wait(1).tap("btn_shop").wait(1);
    EXPECT_EQ(sandbox.requests(HONOR_BATTLE_PART_CANCEL).size(), 2u) << "idle, and still sent";
}

// The hub's line-up badge follows the saved line-ups whichever way they are written, not only by the server's list.
TEST_F(HonorQueueJourney, TheLineUpBadgeFollowsTheSavedLineUps) {
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toHonor();
    player.expectShown("HonorBattleScene/btn_team").wait(1).tap("btn_team").expectShown("HonorBattleTeam").wait(1);
    player.tap("HonorBattleTeam/btn_atuo_set").wait(1);
    player.tap("HonorBattleTeam/btn_yes").expectGone("HonorBattleTeam").wait(1);
    player.expectGone("btn_team/RedPoint");

    LogicMsg_pb::BattleHerosList saved;
    LogicMsg_pb::BattleHerosList others;
    for (const auto& line_up : state::comm().battleHerosList()) {
        *saved.add_list() = *line_up;
        if (line_up->battle_list_type() != LogicMsg_pb::BATTLE_LIST_TYPE_HONOR_BATTLE) *others.add_list() = *line_up;
    }
    state::comm().setBattleHerosList(others);
    player.expectShown("btn_team/RedPoint");
    state::comm().setBattleHerosList(saved);
    player.expectGone("btn_team/RedPoint");
}

}  // namespace
}  // namespace korvane
