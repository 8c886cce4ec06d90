/*
 * Plays the campaign's map, stage pop-ups, sweeps, star boxes and tutorial steps through the
 * client, against a sandbox that holds the player's record. A test usually writes stars into the
 * sandbox role with setProgress(), enters the map with openMap() or the Router, then taps and
 * compares what is shown with the client's state and the sandbox's amounts. The two sides are
 * separate: sandbox.edit() changes the role behind the client, while state::pass() is the client's
 * own copy, which some tests change alone to set the two at odds. Stage ids run from 1001 with
 * five to a chapter, so 1006 is stage 2-1.
 */
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/LoginAccount.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SquadArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/hints/guide/GuideLayer.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/pass/PassMain.h"
#include "app/protobuf/GameCmd.pb.h"
#include "sandbox/Feature.h"
#include "tests/journeys/pass/LitStars.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::Role;

// Currencies are counted by amountOwned() under their reward type, as items are under their ids.
constexpr int kDiamonds = ConfigMsg_pb::REWARD_TYPE_POINT;

/// Leaves the veteran with these stars on the story's first stages, and nothing else won.
void setProgress(support::Game& game, const std::vector<int>& stars) {
    game.sandbox.edit("veteran", [&](Role& role) {
        for (auto& stage : role.stages()) {
            // The index is unsigned, so an id below 1001 wraps to a huge place and counts as
            // locked, like the ids past the list's end. Elite stage 2006 gets place 1005 and is
            // locked too, so a test that needs it open must open it after this call.
            const auto place = static_cast<std::size_t>(stage.enemy_team_id() - 1001);
            stage.set_score(place < stars.size() ? stars[place] : sandbox::kStageLocked);
            // One low bit for each star: 3 stars give 7, 2 give 3 and 1 gives 1.
            stage.set_score_status(place < stars.size() ? (1 << stars[place]) - 1 : 0);
        }
    });
}

// Progress that the map should open with has to be set before this call, since the chapter shown
// first depends on it.
void openMap(support::Game& game) {
    game.player.enterCity("veteran").tap("img_pass");
    game.player.expectScene("PassScene").wait(1);
}

struct Campaign : Journey {
    Campaign() : Journey({.check_layouts = true}) {}
};
// The same journey on a 960 by 640 screen, so that the layout check also sees the map and the
// squad at that size.
struct NarrowCampaign : Journey {
    NarrowCampaign() : Journey({.size = {960, 640}, .check_layouts = true}) {}
};
struct CampaignPictures : BilingualJourney {
    CampaignPictures() : BilingualJourney({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, CampaignPictures, support::kBothLanguages, support::languageName);

/// The stage's pop-up and its sweep are pop-ups of the scene, over the map and its bar: each carries the scene's back,
/// which closes it and leaves the map to be played again.
TEST_P(CampaignPictures, TheStageAndItsSweepStandOverTheMapAndBackLeavesTheMapOpen) {
    setProgress(*this, {3, 2, 1});
    openMap(*this);
    const auto scene = player.find<Node>("PassScene");
    // The parent is compared as well as the order: a pop-up hung among the map's layers could look
    // right and still fail here.
    const auto expectOverTheMap = [&](std::string_view popup) {
        const auto shown = player.find<Node>(popup);
        EXPECT_EQ(shown->parent(), scene) << popup << " stands on the scene, not among the map's layers";
        EXPECT_GE(shown->zOrder(), kPopupLevelZ) << popup;
    };
    player.tap("chapter_101/pass_2").expectShown("PassOne");
    expectOverTheMap("PassOne");
    player.tap("btn_back").expectGone("PassOne").expectShown("pass_main");
    // Stage 1 has the three stars that a sweep asks for; stage 2, with two, would be refused. The
    // sweep takes the stage's place, so one tap on back returns to the map.
    player.tap("chapter_101/pass_1").expectShown("PassOne").tap("btn_saodang").expectShown("WipeLayer");
    player.expectGone("PassOne");
    expectOverTheMap("WipeLayer");
    player.tap("btn_back").expectGone("WipeLayer").expectShown("pass_main");
    player.tap("chapter_101/pass_3").expectTextContaining("PassOne/title", "1-3");
    player.tap("btn_back").expectGone("PassOne");
    player.tap("btn_back").expectGone("PassScene");
}

TEST_P(CampaignPictures, FromTheCityToAStageAndBack) {
    setProgress(*this, {3, 2, 1});
    openMap(*this);
    snapshot("pass-map");
    // Stage 2 has been won, so its usual reward is named; stage 4, still unwon, names the reward
    // of a first win.
    player.tap("chapter_101/pass_2").expectText("PassOne/label_reward", LANG("PASS_REWARD_NORMAL"));
    snapshot("pass-stage");
    player.tap("btn_saodang").expectText(LANG("PASS_NO_ENOUGH_STAR")).tap("btn_back").expectGone("PassOne");
    player.tap("chapter_101/pass_4").expectText("PassOne/label_reward", LANG("PASS_REWARD_FIRST")).tap("btn_back");

    player.wait(3).tap("pass_reward/panel_3");
    snapshot("pass-box");
    // The third box asks for 15 stars and the chapter has 3 + 2 + 1 = 6. The client refuses by
    // itself, which the empty list of requests below proves.
    player.tap("btn_ok").expectText(LANG("PASS_REWARD_NOT_GOOD", {{"num", 15}})).tap("PassRewardSub/btn_close");
    EXPECT_TRUE(sandbox.requests(PASS_STAR_REWARD_GET).empty());
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(CampaignPictures, EliteNightmareAndWeakHeroes) {
    sandbox.edit("veteran", [](Role& role) { role.stage(21060).set_first_pass_reward(1); });
    openMap(*this);
    player.tap("btn_elite").tap("arrow1").wait(1);
    snapshot("pass-elite");
    player.tap("btn_emeng").wait(1);
    snapshot("pass-nightmare");
    player.tap("chapter_312/pass_5").expectShown("icon_normal").expectGone("icon_good").expectGone("btn_saodang");
    snapshot("pass-nightmare-stage");
    player.tap("btn_back");

    int fights = 0;
    bool closed = false;
    // The pop-up below takes the first two unlocked heroes, so the veteran must own at least two.
    const auto heroes = state::hero().getHeroList().filter([](const auto& hero) { return hero.unlock() == 1; });
    // Both callbacks hold references to this test's locals, so the pop-up has to be closed before
    // the test returns.
    Router::openPopup(PassNeedArgs{{{heroes.at(0), 1}, {heroes.at(1), 3}},
                                   owned(applicationOwner(), [&] { ++fights; }),
                                   owned(applicationOwner(), [&] { closed = true; })});
    player.tap("panel_infor2/bg").expectShown("panel_infor2/choosw_bg").expectGone("panel_infor1/choosw_bg");
    snapshot("pass-need");
    // The second tap on the button must not start a second fight, hence the count of one.
    player.tap("btn_open").tap("btn_open").tap("PassNeed/btn_close").expectGone("PassNeed");
    EXPECT_EQ(fights, 1);
    EXPECT_TRUE(closed);
}

TEST_F(Campaign, AWinShowsItsStarsAndOpensTheNextStageAndChapter) {
    setProgress(*this, {3, 2, 1});
    openMap(*this);
    player.expectShown("pass_4/indicator").tap("btn_elite").expectText(LANG("PASS_ELITE_NOT_OPEN"));
    EXPECT_EQ(litStars(player, "pass_2"), 2);
    EXPECT_EQ(litStars(player, "pass_4"), 0);
    EXPECT_FALSE(player.find("pass_5")->touchable());
    // The next chapter can be looked at while it is closed; it names the last stage of the first,
    // 1005, as what to clear.
    player.tap("arrow2").expectText("Clear Story-" + csv<EnemyTeamRow>(1005)->name());

    // The win is written while the map stands open, so the stars and the fifth stage must follow
    // without a new entry.
    setProgress(*this, {3, 2, 1, 3});
    player.wait(1).tap("pass_5").tap("btn_back");
    EXPECT_EQ(litStars(player, "pass_4"), 3);

    // The map opens one page short of a new chapter, and only until that has been seen.
    player.tap("btn_back");
    player.expectScene("MainScene");
    setProgress(*this, {3, 2, 1, 3, 3});
    player.tap("img_pass").expectText("label_title", "Daybreak Coast").tap("arrow2");
    player.waitFor("the chapter's flag", [] { return state::player().getPassChapter(PassKind::Story) == 2; });
    player.tap("btn_back").tap("img_pass").expectShown("chapter_102/pass_1/indicator").tap("chapter_102/pass_1");
    // The second entry opens on chapter 2 straight away, and the flag, being set already, is not
    // sent again.
    EXPECT_EQ(sandbox.requests(PLAYER_SET_PASS_CHAPTER).size(), 1);
}

TEST_F(Campaign, ThePagesOnScreenShowEachChapterThatTheyAreTurnedTo) {
    // Fifteen stages are three full chapters, which makes 4-1 the next stage and gives the story
    // four pages.
    setProgress(*this, std::vector<int>(15, 3));
    openMap(*this);
    const auto pages = player.find<PassMain::Pages>("pageview_story");
    ASSERT_EQ(pages->count(), 4);
    // One page short of the new chapter, whose first stage is chosen.
    player.expectText("label_title", "Silent Town").expectGone("chapter_104");

    pages->scrollToPage(0);
    player.wait(1).expectText("label_title", "Daybreak Coast").expectGone("chapter_104");
    EXPECT_EQ(litStars(player, "chapter_101/pass_3"), 3);
    // Chapter 1 is won throughout, so a page that is filled anew must drop the indicator of what
    // it showed before.
    player.expectGone("chapter_101/pass_1/indicator");

    pages->scrollToPage(3);
    player.wait(1).expectShown("chapter_104/pass_1/indicator").expectGone("chapter_101");
    EXPECT_FALSE(player.find("chapter_104/pass_2")->touchable());
    // Two cells at most serve the four pages, so a jump from the first to the last has to refill a
    // cell, not make another.
    EXPECT_LE(pages->cellsMade(), 2);
    player.tap("chapter_104/pass_1").expectTextContaining("PassOne/title", "4-1");
}

TEST_F(Campaign, ASpoiltRecordOfStageZeroNamesNoPrerequisite) {
    setProgress(*this, {3, 2, 1});
    // Stage 0 is where a stage without a second prerequisite looks.
    sandbox.edit("veteran", [](Role& role) {
        // This is a copy, so changing its id leaves the true record of the first stage as it was.
        auto spoilt = role.stages()[0];
        spoilt.set_enemy_team_id(0);
        spoilt.set_score(sandbox::kStageLocked);
        *role.stages().Add() = spoilt;
    });
    openMap(*this);
    player.tap("arrow2").expectText("Clear Story-" + csv<EnemyTeamRow>(1005)->name());
}

TEST_F(Campaign, ABoxIsClaimedOnceAndMarkedOnTheChapterThatWasAskedFor) {
    // Chapter 1 has 3 + 3 + 3 + 1 + 1 = 11 stars and chapter 2 has 6, enough for the first box of
    // both.
    setProgress(*this, {3, 3, 3, 1, 1, 3, 3});
    openMap(*this);
    const auto diamonds = sandbox.amountOwned("veteran", kDiamonds);
    player.tap("arrow1").wait(1).tap("pass_reward/panel_2").tap("btn_ok").tap("ItemPop/btn_close");
    EXPECT_FALSE(player.find("pass_reward/panel_2")->touchable());
    player.expectText("pass_reward/panel_2", "Claimed");

    // The answer is held back for three seconds, so that the page can be turned while the claim is
    // still on its way.
    sandbox.disturb(PASS_STAR_REWARD_GET, {.delay = 3});
    player.tap("pass_reward/panel_1").tap("btn_ok");
    player.find<PassMain::Pages>("pageview_story")->scrollToPage(1);
    player.tap("ItemPop/btn_close").expectShown("pass_reward/panel_1/sparkle");
    // The field reads 1 while a box waits to be claimed and 2 once it has been. Stage 1006 keeps
    // it for chapter 2, which must not take the claim made for chapter 1.
    EXPECT_EQ(state::pass().getScore(1006)->star_reward_1(), 1);
    player.tap("arrow1").expectText("pass_reward/panel_1", "Claimed").snapshot("pass-claimed");

    // A client that has missed the claim is refused, and its pop-up stays. The write redraws the map as a push does,
    // which shows the newest chapter again.
    LogicMsg_pb::MapBattleScoreList missed;
    missed.add_list()->set_enemy_team_id(1001);
    missed.mutable_list(0)->set_star_reward_1(1);
    state::pass().changeData(missed);
    player.tap("arrow1").tap("pass_reward/panel_1").tap("btn_ok").expectText("This reward");
    player.expectShown("PassRewardSub");
    // Two claims have paid, 20 and 40 together; the refused third one adds nothing.
    EXPECT_EQ(sandbox.amountOwned("veteran", kDiamonds), diamonds + 20 + 40);
}

// The chapter's boxes follow the record: a claim marked in it while the map stands open shows at once.
TEST_F(Campaign, TheBoxesShowAClaimThatTheRecordTakes) {
    setProgress(*this, {3, 3, 3, 3, 3});
    openMap(*this);
    const auto pages = player.find<PassMain::Pages>("pageview_story");
    // A chapter's boxes are recorded on its first stage, so that stage's id is what claimBox()
    // needs.
    const int first = pages->records().at(pages->page()).firstScore()->enemy_team_id();
    player.expectShown("pass_reward/panel_3/sparkle");
    state::pass().claimBox(first, 3);
    player.expectText("pass_reward/panel_3", "Claimed").expectGone("pass_reward/panel_3/sparkle");
    EXPECT_FALSE(player.find("pass_reward/panel_3")->touchable());
}

TEST_F(Campaign, AnEliteResetCostsMoreEachTimeUntilNoneIsLeft) {
    // Three wins today leave no attempts, so the challenge button offers a reset, priced by the
    // resets already made.
    const auto use_up = [this](int resets) {
        sandbox.edit("veteran", [resets](Role& role) {
            role.stage(2006).set_today_won(3);
            role.stage(2006).set_reset_times(resets);
        });
    };
    player.enterCity("veteran");
    use_up(1);
    const auto diamonds = sandbox.amountOwned("veteran", kDiamonds);
    player.wait(1);
    Router::enterScene(PassArgs{.stage = 2006});
    player.expectText("label_times_remain", "0").tap("btn_challenge").expectText("for 40 diamonds");
    // One reset used and two left make three a day, which is why three used up below leave none.
    player.expectText("Resets left today: 2").snapshot("pass-reset").tap("Alert/OK");
    player.expectText("label_times_remain", "3").expectGone("btn_add_energy");
    EXPECT_EQ(sandbox.amountOwned("veteran", kDiamonds), diamonds - 40);

    use_up(3);
    player.wait(1).tap("btn_saodang").expectText(LANG("PASS_RESET_OVER"));
}

TEST_F(Campaign, AsAnOverlayItOpensItsStageAndClosesThroughItsCallback) {
    player.enterCity("veteran");
    bool closed = false;
    // Stage 1007 is the second of chapter 2, hence the title 2-2. The first back closes that stage
    // alone; the callback waits until the map itself closes.
    Router::openPopup(PassArgs{.stage = 1007, .on_close = owned(applicationOwner(), [&] { closed = true; })});
    player.expectTextContaining("PassOne/title", "2-2").tap("btn_back").expectGone("PassOne");
    EXPECT_FALSE(closed);
    player.tap("btn_back").expectGone("PassScene");
    EXPECT_TRUE(closed);
}

TEST_F(NarrowCampaign, AChallengeNeedsEnergyAndTheSquadsBackButtonShowsTheMapAgain) {
    setProgress(*this, {3, 3, 3, 3, 3, 2});
    openMap(*this);
    player.tap("arrow2").wait(4).snapshot("pass-narrow");
    sandbox.edit("veteran", [](Role& role) { role.flags().set_energy(0); });
    // Stage 2-1 has only two stars, too few for a sweep, yet the message is about energy: that
    // check comes first.
    player.tap("chapter_102/pass_1").tap("btn_saodang").expectText(LANG("PASS_NO_ENERGY"));
    EXPECT_EQ(player.find("label_cost_value")->color(), COLOR_RED);

    player.tap("btn_use").waitFor("the cost to turn white",
                                  [this] { return player.find("label_cost_value")->color() == COLOR_WHITE; });
    player.tap("btn_close").tap("btn_challenge").expectGone("pass_main");
    player.tap("PassSelect/btn_back").expectShown("pass_main").expectGone("PassOne").tap("btn_back");
    player.expectScene("MainScene");
}

TEST_F(Campaign, TheTutorialLeadsANewPlayerToTheFirstStage) {
    sandbox.createRole("ann");
    // A newcomer without a name would be asked for one before the tutorial goes on.
    sandbox.edit("ann", [](Role& role) { role.player().set_name("Ann"); });
    player.enterCity("ann").followTutorial("the squad", [this] { return player.sees("PassSelect"); });
    EXPECT_EQ(state::guide().curGuide(), 102);
}

/// A spotlight on a tab waits only while the tabs come in.
TEST_F(Campaign, TheFirstBoxsStepCallsThePlayerBackFromTheEliteToTheStoryTabAtOnce) {
    setProgress(*this, std::vector(5, 3));
    sandbox.edit("veteran", [](Role& role) {
        role.flags().set_skip_guide(0);
        for (auto& stage : role.stages()) {
            // setProgress() has just locked this elite stage; it is reopened here so that the
            // elite tab can be entered.
            if (stage.enemy_team_id() == 2006) stage.set_score(-1);
        }
    });
    player.enterCity("veteran");
    state::guide().sendGuide(130, GuideStatusCode::UnOpen);
    Router::enterScene(PassArgs{});
    player.expectScene("PassScene").wait(2);
    player.snapshot("campaign-first-box-step");
    // The wait is kept this short on purpose: a spotlight that sat out the tabs' entrance again
    // would not have moved yet.
    player.tap("panel_tab/btn_elite").wait(0.1);
    EXPECT_EQ(player.find<GuideLayer>("guide_layer")->spotlit()->path(), player.find("panel_tab/btn_story")->path());
}

// A tutorial step that leads to a box, the stages won before it starts, and the title of the stage
// that it leads on to.
struct ChestStep {
    int step;
    int stages_won;
    const char* next_stage;
};
struct CampaignChest : Journey, testing::WithParamInterface<ChestStep> {
    CampaignChest() : Journey({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, CampaignChest, testing::Values(ChestStep{130, 5, "2-1"}, ChestStep{156, 10, "3-1"}),
                         [](const auto& info) { return std::to_string(info.param.step); });

TEST_P(CampaignChest, TheTutorialLeadsToTheBoxAndOnToTheNextChapter) {
    const auto [step, stages_won, next_stage] = GetParam();
    setProgress(*this, std::vector(stages_won, 3));
    sandbox.edit("veteran", [](Role& role) { role.flags().set_skip_guide(0); });
    player.enterCity("veteran");
    state::guide().sendGuide(step, GuideStatusCode::UnOpen);
    Router::enterScene(PassArgs{});
    player.followTutorial("the next stage", [this] { return player.sees("PassOne"); });
    player.expectTextContaining("PassOne/title", next_stage);
    player.tapSpotlit();
    EXPECT_TRUE(state::guide().isGuideEndById(step));
    // The box belongs to the chapter just finished: 5 wins give stage 1001 and 10 give 1006, the
    // first stage of that chapter.
    EXPECT_EQ(state::pass().getScore(1001 + stages_won - 5)->star_reward_1(), 2);
}

}  // namespace
}  // namespace korvane
