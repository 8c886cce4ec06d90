// The tournament's rules on screen: grouping, clocks, the quick challenge's pick, the stake check, the arrows and
// the views that a change of phase takes away.

#include <gmock/gmock.h>

#include "app/comm/PicturePaths.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/arena/ArenaQuiz.h"
#include "app/module/arena/ArenaScene.h"
#include "app/module/arena/TournamentRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/tournament/Tournament.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;
using Seat = tournament::Seat;

constexpr int kQualifyAt = sandbox::kTourNoticeSeconds + 60;
constexpr int kGuessAt = sandbox::kTourNoticeSeconds + sandbox::kTourQualifySeconds;
constexpr int kMatchAt = kGuessAt + sandbox::kTourGuessSeconds;
constexpr int kRestAt = kMatchAt + sandbox::kTourMatchSeconds;

Seat seat(std::int64_t account, int power) {
    Seat made;
    made.set_account_id(account);
    made.set_power(power);
    return made;
}

LogicMsg_pb::TourPlayerInfoList listOf(int count) {
    LogicMsg_pb::TourPlayerInfoList list;
    for (int i = 0; i < count; ++i) *list.add_list() = seat(100 + i, 0);
    return list;
}

struct TournamentRules : Journey {
    TournamentRules() : Journey({.check_layouts = true}) {}
};

TEST_F(TournamentRules, SeatsGroupByFourAndEntriesPairByTwo) {
    const auto groups = tournament::groupSeats(listOf(10));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2].size(), 2u);
    EXPECT_EQ(groups[2][1].pos(), 10);
    EXPECT_EQ(groups[1][3].pos(), 8);
    const auto pairings = tournament::pairEntries(listOf(9));
    ASSERT_EQ(pairings.size(), 5u);
    EXPECT_EQ(pairings[4].size(), 1u);
    EXPECT_EQ(tournament::longClock(3725), "01/02/05");
    EXPECT_EQ(tournament::shortClock(3725), "62/05");
}

TEST_F(TournamentRules, TheQuickChallengeGoesForTheWeakestEmptySeatElseAnyHeldOne) {
    auto groups = tournament::groupSeats(listOf(8));
    groups[0][2] = seat(0, 0);
    groups[0][2].set_pos(3);
    groups[1][2] = seat(0, 0);
    groups[1][2].set_pos(7);
    EXPECT_EQ(tournament::pickSeat(groups)->pos(), 3);
    const auto held = tournament::groupSeats(listOf(8));
    EXPECT_NE(tournament::pickSeat(held)->account_id(), 0);
    EXPECT_FALSE(tournament::pickSeat({}));
}

TEST_F(TournamentRules, AStakeIsCheckedAsAWhole) {
    struct Case {
        std::string typed;
        std::int64_t coins;
        std::vector<std::string> messages;
        std::string field;
        std::optional<std::int64_t> stake;
    };
    const auto error3 = LANG("ARENA_INPUT_ERROR3", {{"num", 350000}});
    const Case cases[] = {
        {"40000", 500000, {}, "40000", 40000},
        {"45000", 500000, {LANG("ARENA_INPUT_TIPS")}, "40000", {}},
        {"360000", 500000, {error3}, "", {}},
        {"9000", 500000, {LANG("ARENA_INPUT_ERROR2")}, "", {}},
        {"4", 500000, {LANG("ARENA_INPUT_ERROR2")}, "", {}},
        {"30000", 25000, {LANG("ARENA_INPUT_ERROR5")}, "", {}},
        {"35000", 25000, {LANG("ARENA_INPUT_TIPS"), LANG("ARENA_INPUT_ERROR5")}, "", {}},
        {"4e4", 500000, {LANG("ARENA_INPUT_ERROR")}, "", {}},
        {"99999999999999999999", 500000, {error3}, "", {}},
    };
    for (const auto& [typed, coins, messages, field, stake] : cases) {
        const auto check = checkStake(typed, 35, coins);
        EXPECT_THAT(check.messages, testing::ElementsAreArray(messages)) << typed;
        EXPECT_EQ(check.field, field) << typed;
        EXPECT_EQ(check.stake, stake) << typed;
    }
}

class TournamentScreen : public Journey {
protected:
    TournamentScreen() : Journey({.check_layouts = true}) {}

    int evening() {
        int start = 0;
        sandbox.edit(kVeteran, [&](Role& role) {
            start = role.world.dayStart() + 20 * 3600 + 30 * 60;
            sandbox::holdTournamentBots(role.world, true);
        });
        return start;
    }

    void enter(int moment) {
        sandbox.setTime(moment);
        player.logIn(kVeteran).expectScene("MainScene").wait(2);
        player.tap("img_battle_activity").expectShown("ArenaScene").wait(1);
    }

    /// Lets the clocks run into the next phase, which the scene asks for once its own has run out.
    void runInto(int moment) {
        sandbox.setTime(moment);
        player.wait(2);
    }
};

TEST_F(TournamentScreen, APhaseWhoseEndTheClockHasPassedIsAskedForAgainOnlyAsTheClockGoes) {
    enter(evening());
    // Every end that the server gives now lies in the client's past, and each reply would ask again at once.
    auto& comm = state::comm();
    comm.updateServerTime(comm.serverTime() + 24 * 3600);
    const auto before = sandbox.requests(GameCmd_pb::TOURNAMENT_PHASE).size();
    player.wait(6);
    EXPECT_LE(sandbox.requests(GameCmd_pb::TOURNAMENT_PHASE).size() - before, 3U);
}

TEST_F(TournamentScreen, AGoodStakeGoesAsTyped) {
    const int start = evening();
    enter(start + kGuessAt + 10);
    player.tap("group_list/#0").expectShown("seat_list").wait(1);
    player.tap("seat_list/bg/choose/xia2").expectShown("ArenaQuiz");
    player.type("ArenaQuiz/inpute_money", "40000");
    player.expectText("ArenaQuiz/inpute_money", "40000");
    player.tap("ArenaQuiz/btn_normal").expectGone("ArenaQuiz");
    EXPECT_EQ(sandbox.requests(TOURNAMENT_GUESS).size(), 1u);
}

TEST_F(TournamentScreen, AStakeIsCutWhenTypedAndCheckedAgainBeforeSending) {
    const int start = evening();
    enter(start + kGuessAt + 10);
    player.tap("group_list/#0").expectShown("seat_list").wait(1);
    player.tap("seat_list/bg/choose/xia2").expectShown("ArenaQuiz");
    player.type("ArenaQuiz/inpute_money", "45000");
    player.expectText("ArenaQuiz/inpute_money", "40000");
    // The coins are spent elsewhere before the bet goes.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_money(30000); });
    player.waitFor("the coins", [] { return state::player().money() == 30000; });
    player.tap("ArenaQuiz/btn_normal").wait(1);
    player.expectShown("ArenaQuiz");
    EXPECT_EQ(sandbox.requests(TOURNAMENT_GUESS).size(), 0u);
}

TEST_F(TournamentScreen, TheArrowsPageByOneGroupTillTheLast) {
    const int start = evening();
    enter(start + kQualifyAt);
    player.expectShown("group_list/#0");
    // Nine groups, four in view: five steps bring the last into view, and no arrow points further.
    for (int step = 0; step < 4; ++step) player.tap("_page_arrow_/arrow2").wait(0.5);
    EXPECT_TRUE(player.sees("_page_arrow_/arrow2"));
    player.tap("_page_arrow_/arrow2").wait(0.5);
    EXPECT_FALSE(player.sees("_page_arrow_/arrow2"));
    EXPECT_TRUE(player.sees("_page_arrow_/arrow1"));
}

// The seat that the player takes reads his name in green, with no take button on any row while he holds it, and no
// strip over it: the notice below says that he holds it.
TEST_F(TournamentScreen, TheOwnSeatIsToldByItsGreenNameAlone) {
    enter(evening() + kQualifyAt);
    player.tap("battle").expectShown("ArenaSelect").wait(1);
    player.tap("ArenaSelect/btn_challenge").expectGone("ArenaSelect").wait(1);
    const auto taken = sandbox.requests(TOURNAMENT_TAKE_POS);
    ASSERT_FALSE(taken.empty());
    const int seat = RESP<Base_pb::Int32ID>(taken.back().body).id();
    player.tap(fmt::format("group_list/#{}", (seat - 1) / 4)).expectShown("seat_list").wait(1);
    const auto row = fmt::format("seat_list/#{}/bg", (seat - 1) % 4);
    EXPECT_EQ(player.find<Text>(row + "/name")->color(), COLOR_GREEN);
    EXPECT_FALSE(player.sees(row + "/Panel_19"));
    for (int place = 0; place < 4; ++place) EXPECT_FALSE(player.sees(fmt::format("seat_list/#{}/bg/btn", place)));
}

// Every seat row's button takes the seat, held or empty; and a seat that the player takes anywhere puts away the take
// buttons of the group on show, wherever that group stands.
TEST_F(TournamentScreen, TheTakeButtonsOfTheGroupOnShowFollowTheSeatHeldAnywhere) {
    enter(evening() + kQualifyAt);
    sandbox.edit(kVeteran, [](Role& role) { sandbox::moveTournamentBot(role.world, 20, 6); });
    player.tap("group_list/#1").expectShown("seat_list").wait(1);
    ASSERT_NE(player.find<Text>("seat_list/#1/bg/name")->text(), LANG("ARENA_EMPTY"));
    for (int place = 0; place < 4; ++place) {
        const auto button = fmt::format("seat_list/#{}/bg/btn", place);
        ASSERT_TRUE(player.sees(button)) << place;
        EXPECT_EQ(player.find<Button>(button)->title(), LANG("ARENA_BTN_SIGN")) << place;
    }
    sandbox.edit(kVeteran, [](Role& role) { sandbox::seatInTournament(role, 1); });
    player.wait(1);
    for (int place = 0; place < 4; ++place) EXPECT_FALSE(player.sees(fmt::format("seat_list/#{}/bg/btn", place)));
}

// The groups' figures go round eight heroes; the right-to-left edition shows a hero of its own in the fifth place.
TEST_F(TournamentScreen, TheFifthGroupsFigureIsTheEditionsOwn) {
    const int start = evening();
    const auto figure = [&](int place) {
        return player.find<Image>(fmt::format("group_list/#{}/bg/panel/half", place))->picture().name;
    };
    enter(start + kQualifyAt);
    player.expectShown("group_list/#3");
    EXPECT_EQ(figure(3), helper::logic::getHeroHalf(1501));
    const auto fourth = figure(2);
    player.tap("btn_back");
    player.expectScene("MainScene").wait(1);
    config().game.STRING_ORDER = "right";
    player.tap("img_battle_activity").expectShown("ArenaScene").wait(1);
    player.expectShown("group_list/#3");
    EXPECT_EQ(figure(3), helper::logic::getHeroHalf(1001));
    EXPECT_EQ(figure(2), fourth);
}

TEST_F(TournamentScreen, APhaseChangeTakesTheViewsOfThePhaseBefore) {
    const int start = evening();
    enter(start + kGuessAt - 3);
    player.tap("group_list/#0").expectShown("seat_list");
    // From seat-taking into betting the open seats stay, now to be bet on.
    runInto(start + kGuessAt + 1);
    player.expectShown("seat_list/bg/choose");
    // Into the bracket they go, and no bet can be opened from them.
    runInto(start + kMatchAt + 1);
    player.expectGone("seat_list").expectShown("group_list/#0");
    player.tap("group_list/#0").expectShown("VsNode");
    runInto(start + kRestAt + 1);
    player.expectGone("VsNode").expectShown("group_list/#0");
}

TEST_F(TournamentScreen, TheChampionMakesWayForTheNextEvening) {
    const int start = evening();
    // After the evening, still in the tournament's hours.
    enter(start + kRestAt + 4 * 180);
    player.expectShown("ArenaChampion/btn_rank");
    runInto(start + 24 * 3600 + sandbox::kTourNoticeSeconds + 1);
    player.expectGone("ArenaChampion").expectShown("group_list/#0");
}

}  // namespace
}  // namespace korvane
