/*
 * Plays a tournament evening against the sandbox by setting its clock, sending requests as one
 * logged-in account and checking replies, pushes and account balances. The fixture computes the
 * evening's start once, and the tests express times as offsets from it. Seats are read back
 * through the list request, while bots are moved directly in the role's world to make the account
 * lose a seat. Steps within a test build on one another, since seats, bets and payments carry over
 * from one phase to the next.
 */
#include "sandbox/features/tournament/Tournament.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Offsets in seconds from the start, each ten past a boundary so that a test lands inside a phase
// and not on its edge. kGuess already holds that margin, so kGuess + kTourGuessSeconds is ten
// seconds into the first match. kAfter adds four rounds of match and rest.
constexpr int kQualify = kTourNoticeSeconds + 10;
constexpr int kGuess = kTourNoticeSeconds + kTourQualifySeconds + 10;
constexpr int kAfter = kGuess + kTourGuessSeconds + 4 * (kTourMatchSeconds + kTourRestSeconds) + 10;

class TournamentTest : public support::SandboxTest {
protected:
    // The start is 20 * 3600 + 30 * 60 = 73800 seconds after the world's day start, which is 20:30
    // when counted from midnight. It can be read only inside the edit, where the role is at hand,
    // so it is kept in a member for at().
    TournamentTest() {
        logIn("veteran");
        sandbox.edit("veteran", [this](Role& role) {
            start = role.world.dayStart() + 20 * 3600 + 30 * 60;
            holdTournamentBots(role.world, true);
        });
    }

    // Offsets count from the start and do not add up: at(10) after at(45) sets the clock back.
    void at(int offset) { sandbox.setTime(start + offset); }

    // Each call sends a new request, so the result is a snapshot that does not follow later moves.
    TourPlayerInfoList seats() { return ask<TourPlayerInfoList>(TOURNAMENT_LIST); }

    /// Both have come, the first one first.
    bool heardBefore(int first, int then) const {
        // Only the earliest hearing of each command counts, so clear the heard list first when
        // older pushes could match. A command that was not heard makes the result false.
        const auto told = heardCommands();
        const auto a = std::ranges::find(told, first);
        const auto b = std::ranges::find(told, then);
        return a != told.end() && b != told.end() && a < b;
    }

    // Gives the seat's position, which counts from 1, or 0 when no seat matches.
    int firstSeat(bool empty) {
        // The reply needs a name of its own: looping over seats().list() directly could leave the
        // loop reading a destroyed temporary.
        const auto all = seats();
        for (const auto& seat : all.list()) {
            // An account id of 0 marks an empty seat. Comparing the two booleans lets one test
            // serve both searches.
            if ((seat.account_id() == 0) == empty) return seat.pos();
        }
        return 0;
    }

    int start = 0;
};

TEST_F(TournamentTest, PhasesFollowTheClock) {
    struct Case {
        int offset;
        int phase;
    };
    const Case cases[] = {{-60, TOURMENT_PHASE_NULL},
                          {10, TOURMENT_PHASE_NOTICE},
                          {kQualify, TOURMENT_PHASE_QUALIFY},
                          {kGuess, TOURMENT_PHASE_GUESS},
                          {kGuess + kTourGuessSeconds, TOURMENT_PHASE_MATCH},
                          {kGuess + kTourGuessSeconds + kTourMatchSeconds, TOURMENT_PHASE_MATCH_REST},
                          {kAfter, TOURMENT_PHASE_NULL}};
    for (const auto& [offset, phase] : cases) {
        at(offset);
        const auto reply = ask<Int32IDValue>(TOURNAMENT_PHASE);
        EXPECT_EQ(reply.id(), phase) << offset;
        // The reply's value must be a moment still to come, even before the start and after the
        // last match.
        EXPECT_GT(reply.value(), start + offset) << offset;
    }
}

TEST_F(TournamentTest, ASeatIsTakenOnceAndAHolderIsChallengedWithinTheDaysChallenges) {
    at(kQualify);
    request(TOURNAMENT_PHASE);
    const int empty = firstSeat(true);
    const int held = firstSeat(false);
    ASSERT_GT(empty, 0);
    // Two different refusals: a seat with a holder cannot simply be taken, and 99 is no seat at
    // all.
    EXPECT_EQ(request(TOURNAMENT_TAKE_POS, PROTO<Int32ID>(held)).error, ERROR_TOURNAMENT_POS_TAKED);
    EXPECT_EQ(request(TOURNAMENT_TAKE_POS, PROTO<Int32ID>(99)).error, ERROR_TOURNAMENT_ERROR_POS);
    ASSERT_EQ(request(TOURNAMENT_TAKE_POS, PROTO<Int32ID>(empty)).error, 0);
    EXPECT_EQ(pushed<TourPlayerInfo>(TOURNAMENT_PLAYER_CHANGE).pos(), empty);
    // A role that sits on a seat cannot challenge another holder, so the seat has to be lost
    // before the battle below.
    EXPECT_EQ(request(TOURNAMENT_BATTLE, PROTO<Int32ID>(held)).error, ERROR_TOURNAMENT_IN_POS);

    // Lost to a bot, the seat is told of, and its holder can be challenged.
    sandbox.edit("veteran", [empty](Role& role) { moveTournamentBot(role.world, 20, empty); });
    sandbox.settle();
    // The notice carries the seat's position in its level field.
    EXPECT_EQ(pushed<StringMsg>(TOURNAMENT_OCCUPIED_NOTIFY).level(), empty);
    ASSERT_EQ(request(TOURNAMENT_BATTLE, PROTO<Int32ID>(empty)).error, 0);
    EXPECT_EQ(pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD).type(), TABLE_TYPE_TOUR_1);
    // The battle has begun but its loading is not yet confirmed, so a second challenge is refused.
    EXPECT_EQ(request(TOURNAMENT_BATTLE, PROTO<Int32ID>(held)).error, ERROR_TOURNAMENT_IN_CHALLENGE);
    request(BATTLE_CLIENT_LOAD_OK);
    // Positions count from 1 and the list from 0, hence empty - 1.
    EXPECT_EQ(sandbox.account("veteran").account_id(), seats().list(empty - 1).account_id()) << "the stronger wins";

    // Five a day, and one more for each purchase, at a rising price.
    sandbox.edit("veteran", [](Role& role) { role.flags().set_tour_times(5); });
    sandbox.edit("veteran", [empty](Role& role) { moveTournamentBot(role.world, 21, empty); });
    EXPECT_EQ(request(TOURNAMENT_BATTLE, PROTO<Int32ID>(empty)).error, ERROR_CHALLENGES_TIMES);
    const auto diamonds = sandbox.account("veteran").point();
    ASSERT_EQ(request(TOURNAMENT_BUY_TIMES).error, 0);
    ASSERT_EQ(request(TOURNAMENT_BUY_TIMES).error, 0);
    // The first purchase costs 20 and the second 40, so 60 diamonds are gone.
    EXPECT_EQ(sandbox.account("veteran").point(), diamonds - 20 - 40);
    EXPECT_EQ(request(TOURNAMENT_BATTLE, PROTO<Int32ID>(empty)).error, 0);
}

TEST_F(TournamentTest, TheEntrantsFlagHoldsWhileASeatOrAPlaceInTheBracketIsTheRoles) {
    // The request comes first so that the flag is read after the server has handled the current
    // time. Starting from -1 keeps an edit that did not run from passing as a cleared flag.
    const auto entered = [&] {
        request(TOURNAMENT_PHASE);
        int flag = -1;
        sandbox.edit("veteran", [&](Role& role) { flag = role.flags().is_on_tour(); });
        return flag;
    };
    at(kQualify);
    EXPECT_EQ(entered(), 0);
    const int empty = firstSeat(true);
    ASSERT_EQ(request(TOURNAMENT_TAKE_POS, PROTO<Int32ID>(empty)).error, 0);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).is_on_tour(), 1) << "told as the seat is taken";
    sandbox.edit("veteran", [empty](Role& role) { moveTournamentBot(role.world, 20, empty); });
    sandbox.settle();
    EXPECT_EQ(entered(), 0) << "the seat was lost";
    ASSERT_EQ(request(TOURNAMENT_TAKE_POS, PROTO<Int32ID>(firstSeat(true))).error, 0);
    at(kGuess);
    EXPECT_EQ(entered(), 1) << "held to the bracket";

    at(kGuess + kTourGuessSeconds);
    // Whether the role gets into the bracket is not fixed here, so the expected flag is taken from
    // the draw itself.
    const auto bracket = ask<TourPlayerInfoList>(TOURNAMENT_DRAW);
    const bool drawn = std::ranges::any_of(bracket.list(), [&](const TourPlayerInfo& entry) {
        return entry.account_id() == sandbox.account("veteran").account_id();
    });
    EXPECT_EQ(entered(), drawn ? 1 : 0);
    at(kAfter);
    EXPECT_EQ(entered(), 0) << "the evening is over";
}

TEST_F(TournamentTest, AHoldingIsPaidOnceWhenTheSeatIsLostAndWhenTheQualifyingCloses) {
    // The pair holds copies, so an earlier result can be compared with the account after it has
    // changed.
    const auto holdings = [this] {
        const auto& player = sandbox.account("veteran");
        return std::pair(player.bullet_shell(), player.money());
    };
    at(kQualify);
    request(TOURNAMENT_PHASE);
    const int first = firstSeat(true);
    ASSERT_EQ(request(TOURNAMENT_TAKE_POS, PROTO<Int32ID>(first)).error, 0);
    auto [shells, coins] = holdings();

    // 45 s held, lost: a shell for each ten seconds and 100 coins a second, and the notice says so.
    at(kQualify + 45);
    // Drops what was heard while the seat was taken, so the order check sees only the loss.
    heard.clear();
    sandbox.edit("veteran", [first](Role& role) { moveTournamentBot(role.world, 20, first); });
    sandbox.settle();
    // 45 / 10 gives 4 whole shells, the last five seconds earning none, and 45 * 100 gives 4500
    // coins.
    EXPECT_EQ(holdings(), std::pair(shells + 4, coins + 4500));
    EXPECT_TRUE(heardBefore(PLAYER_INFO_CHANGE_NOTIFY, TOURNAMENT_OCCUPIED_NOTIFY));
    EXPECT_THAT(pushed<StringMsg>(TOURNAMENT_OCCUPIED_NOTIFY).msg(), testing::HasSubstr("4500"));

    // Held to the end of the qualifying, 845 s are paid with the first request after it, and never again.
    const int second = firstSeat(true);
    ASSERT_EQ(request(TOURNAMENT_TAKE_POS, PROTO<Int32ID>(second)).error, 0);
    // Sets a new baseline after the first payment, so the sums below cover the second holding
    // alone.
    std::tie(shells, coins) = holdings();
    at(kGuess);
    request(TOURNAMENT_PHASE);
    // The seat was taken 55 seconds into the qualifying. The ten seconds by which kGuess lies past
    // its end are not paid: 845 s give 84 shells and 84500 coins.
    EXPECT_EQ(holdings(), std::pair(shells + 84, coins + 84500));
    EXPECT_TRUE(heardBefore(PLAYER_INFO_CHANGE_NOTIFY, TOURNAMENT_PHASE)) << "the pay is pushed before the reply";
    request(TOURNAMENT_LIST);
    at(kAfter);
    request(TOURNAMENT_PHASE);
    EXPECT_EQ(holdings(), std::pair(shells + 84, coins + 84500));
}

TEST_F(TournamentTest, ABetIsCheckedAndPaysDoubleOnTheChampionAndTheGiftComesOnce) {
    at(kGuess);
    const auto holders = seats();
    std::int64_t strongest = 0;
    // Starting below zero lets a holder with power 0 count. On equal power the first seat stays
    // chosen.
    int power = -1;
    for (const auto& seat : holders.list()) {
        if (seat.account_id() != 0 && seat.power() > power) {
            power = seat.power();
            strongest = seat.account_id();
        }
    }
    sandbox.edit("veteran", [](Role& role) { role.player().set_money(1000000); });
    // The purse covers both amounts, so it is the bet itself that is refused, not a lack of money.
    EXPECT_EQ(request(TOURNAMENT_GUESS, PROTO<Int64IDValue>(strongest, 45000)).error, ERROR_REQUEST_PARAM_ERROR);
    EXPECT_EQ(request(TOURNAMENT_GUESS, PROTO<Int64IDValue>(strongest, 810000)).error, ERROR_REQUEST_PARAM_ERROR);
    EXPECT_EQ(request(TOURNAMENT_GUESS, PROTO<Int64IDValue>(12345, 40000)).error, ERROR_TOURNAMENT_ERROR_POS);
    ASSERT_EQ(request(TOURNAMENT_GUESS, PROTO<Int64IDValue>(strongest, 40000)).error, 0);
    EXPECT_EQ(sandbox.account("veteran").money(), 1000000 - 40000);
    // One bet an evening: even the same bet again is refused.
    EXPECT_EQ(request(TOURNAMENT_GUESS, PROTO<Int64IDValue>(strongest, 40000)).error, ERROR_REWARD_GOT);

    at(kAfter);
    request(TOURNAMENT_PHASE);
    const auto champion = ask<TourPlayerInfo>(TOURNAMENT_CHAMPION);
    EXPECT_EQ(champion.account_id(), strongest) << "the bracket goes by power";
    // The stake left the purse when the bet was made, so double pay ends at 1040000, a gain of
    // 40000.
    EXPECT_EQ(sandbox.account("veteran").money(), 1000000 - 40000 + 80000);
    const auto ranking = ask<TourPlayerInfoList>(TOURNAMENT_YESTERDAY);
    ASSERT_EQ(ranking.list_size(), 9);
    EXPECT_EQ(ranking.list(0).account_id(), strongest);
    EXPECT_EQ(request(TOURNAMENT_REWARD_GET).error, 0);
    EXPECT_EQ(request(TOURNAMENT_REWARD_GET).error, ERROR_REWARD_GOT);
}

}  // namespace
}  // namespace sandbox
