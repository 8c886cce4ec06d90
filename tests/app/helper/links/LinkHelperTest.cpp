/*
 * Tests the functions that lead the player to a screen or a battle, and the refusals they give
 * when a condition is not met. Since no screen is registered, a request surfaces through the
 * missed signal, which stores the name in asked; an empty asked means that nothing was opened.
 * Refusals are checked as text shown to the player.
 */
#include <functional>

#include "app/face/MyApp.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/system/Screens.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/kit/Languages.h"

namespace korvane::helper::links {
namespace {

using namespace LogicMsg_pb;

/// No screen is registered here, so what an opener asks for shows as a miss.
class LinksTest : public support::KitTest {
protected:
    explicit LinksTest(std::vector<std::string> overrides = {}) : KitTest(std::move(overrides)) {
        screens().misses_expected = true;
        screens().missed.connect(&app(), [this](std::string_view name) { asked = name; });
    }

    GlobalObj state;
    std::string asked;
};

TEST_F(LinksTest, AnOpenerReachesItsScreenOnlyWhenItsChecksPass) {
    auto& me = state.player();
    const auto info = [&](auto edit) { me.editPlayerInfo(edit); };
    const auto level_up = [&] { info([](auto& record) { record.set_level(100); }); };
    const auto join = [&] { info([](auto& record) { record.set_league_id(1); }); };
    struct Case {
        std::function<void()> open;
        /// Empty for a refusal without a word.
        std::string refusal;
        // Changes just enough state for the second call to pass, so the refusal is tied to that
        // condition.
        std::function<void()> remedy;
        std::string screen;
    };
    me.editPlayerFlag([](auto& flags) { flags.set_once_reward_flag(1); });
    config.game.CAN_PAY = false;
    // The league boss needs both a level and a league, and the missing league is the refusal told.
    // The first-payment case is refused silently, so an empty asked is its sole evidence.
    const Case cases[]{
        {toSport, "level", level_up, "SportScene"},
        {[] { toMission(1); }, LANG("MODULE_NOT_OPEN"), level_up, "MissionScene"},
        {toLeagueBoss, LANG("NOT_IN_LEAGUE"), [&] { level_up(), join(); }, "LeagueActivityScene"},
        {toWorldBoss, LANG("RESOURCSE_NOT_TIME"),
         [&] { level_up(), state.comm().setActiveButton(Activity_WorldBoss2, 2); }, "WorldBossScene"},
        {toMonthTicket, LANG("PAY_NOT_OPEN"), [&] { config.game.CAN_PAY = true; }, "ChargeMainLayer"},
        {[] { toFirstPay({}, true); }, "",
         [&] { me.editPlayerFlag([](auto& flags) { flags.set_once_reward_flag(2); }); }, "FristChargeLayer"},
    };
    for (const auto& [open, refusal, remedy, screen] : cases) {
        SCOPED_TRACE(screen);
        // A fresh layer keeps a refusal of the case before from satisfying the text check of this
        // one. Level and league are reset for the same reason, as all cases share one player.
        app().createNotifyLayer();
        info([](auto& record) {
            record.set_level(1);
            record.set_league_id(0);
        });
        open();
        EXPECT_EQ(asked, "");
        if (!refusal.empty()) player.expectText(refusal);
        remedy();
        open();
        // Reading the name also empties it, so the next case starts with nothing asked.
        EXPECT_EQ(std::exchange(asked, ""), screen);
    }
}

TEST_F(LinksTest, TheReviewBuildOpensNoOffers) {
    config.game.VERSION_VERIFY = true;
    toSignIn();
    toPayMent();
    EXPECT_FALSE(toGetResourceWays("no_money", ""));
    EXPECT_EQ(asked, "");
}

TEST_F(LinksTest, ABattleIsQuestionedDuringTheTournamentAndRefusedInItsFights) {
    auto& me = state.player();
    // Runs if the battle gets past the checks, and fails the test there.
    const BattleOptions never{.before = +[] { FAIL() << "the battle was started"; }};
    me.editPlayerFlag([](auto& flags) { flags.set_is_on_tour(1); });
    toBattle(1001, never);
    player.expectText(LANG("CANNOT_BATTLE_SOON"));
    // The tour flag is still set, so this also shows that the refusal outranks the question.
    me.editPlayerFlag([](auto& flags) { flags.set_is_in_tour_challenge(1); });
    toBattle(1001, never);
    player.expectText(LANG("CANNOT_BATTLE"));
}

// Hands the language to the base class as an override, so the app is built in that language from
// the start.
struct LinksInEachEdition : LinksTest, testing::WithParamInterface<const char*> {
    LinksInEachEdition() : LinksTest({fmt::format("language={}", GetParam())}) {}
};
INSTANTIATE_TEST_SUITE_P(, LinksInEachEdition, support::kBothLanguages, support::languageName);

/// Two refusals are the router's own words, the same in every edition.
TEST_P(LinksInEachEdition, AStageWithoutItsTeamAndAnHonourBattleOffTheNetworkAreRefusedInTheRoutersOwnWords) {
    // The texts are spelled out instead of looked up through LANG, because they must not vary with
    // the language.
    const std::pair<std::function<void()>, std::string> cases[]{
        {[] { toBattle(999'999); }, "Pass config not exists!"},
        {toHonor, "Network not connect!"},
    };
    for (const auto& [open, refusal] : cases) {
        SCOPED_TRACE(refusal);
        app().createNotifyLayer();
        open();
        player.expectText(refusal);
        EXPECT_EQ(asked, "");
    }
}

}  // namespace
}  // namespace korvane::helper::links
