// The evening tournament: seats in groups of four that players and bots take and challenge, bets on a holder, and a
// bracket of the nine group winners fought down to a final, all on the sandbox's clock.

#include "sandbox/features/tournament/Tournament.h"

#include <algorithm>

#include "app/protobuf/logic/Table.pb.h"
#include "sandbox/features/tournament/Evening.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

using namespace tour;

// What a role did on one evening: the challenge under way, the stake, and the days settled and
// taken part in. The new day clears the role's flags but not this record, so a later gift or
// settlement can still read it.
const Record<TourEntry> kEntry{"tour_entry"};

constexpr int kTourGround = 8004;
constexpr int kFreeChallenges = 5;
// Coin stakes are multiples of this, up to one step for each level of the role: at level 25 the
// highest stake is 250000.
constexpr int kStakeStep = 10000;
/// The value of a bet of diamonds, and what it costs.
constexpr int kDiamondBet = 100;

// Hands back the phase it checked, so that a handler takes the day from the same reading of the
// clock.
Phase requirePhase(Role& role, TourPhases phase) {
    const Phase now = phaseAt(role.world);
    require(now.phase == phase, ERROR_TOURNAMENT_PHASE);
    return now;
}

// The role's record for `day`. The first call for another day wipes the stake, the challenge key
// and the target seat, and carries over only the two day marks: a record of day 5, settled on 5,
// becomes day 6 with settled still 5 and no stake.
TourEntry& entryOf(Role& role, int day) {
    auto& entry = role.get(kEntry);
    if (entry.day() != day) {
        const auto settled = entry.settled_day();
        const auto took_part = entry.took_part_day();
        entry.Clear();
        entry.set_day(day);
        entry.set_settled_day(settled);
        entry.set_took_part_day(took_part);
    }
    return entry;
}

/// A bet on the champion pays twice its stake, once the evening is over.
void settleBet(Role& role) {
    auto& flags = role.flags();
    if (flags.tour_guess() == 0) return;
    const Phase now = phaseAt(role.world);
    auto& entry = role.get(kEntry);
    // Day 0 means that nothing was ever recorded; equal days mean that this evening's bet has had
    // its outcome.
    if (entry.day() == 0 || entry.settled_day() == entry.day()) return;
    // An evening runs 120 + 900 + 300 + 4 * 180 = 2040 seconds, so its bet settles from that
    // second on, or as soon as the clock belongs to a later evening.
    const bool over = entry.day() < now.day || role.world.now() >= startOf(role.world, entry.day()) + kEveningSeconds;
    if (!over) return;
    const auto& past = pastOf(role.world, now);
    // Marked whatever the outcome, so a lost bet is closed too and a won one is not paid again by
    // the next call.
    entry.set_settled_day(entry.day());
    if (past.day() == entry.day() && past.champion().account_id() == flags.tour_guess()) {
        if (entry.diamond()) {
            grant(role, REWARD_TYPE_POINT, 2 * kDiamondBet);
        } else {
            grant(role, REWARD_TYPE_MONEY, static_cast<int>(2 * entry.stake()));
        }
    }
}

/// The role stands in tonight's tournament: on a seat until the bracket is drawn, in the bracket while its matches
/// last and it has not fallen.
void markEntrant(Role& role) {
    const Phase now = phaseAt(role.world);
    // Reads the stored evening as it is, without laying a new one; if it belongs to another day,
    // the role counts as not entered.
    auto& evening = role.world.get(kEvening);
    const auto id = role.player().account_id();
    bool entered = false;
    if (evening.day() == now.day) {
        switch (now.phase) {
            case TOURMENT_PHASE_QUALIFY:
            case TOURMENT_PHASE_GUESS: entered = seatOf(evening, id) != nullptr; break;
            case TOURMENT_PHASE_MATCH:
            case TOURMENT_PHASE_MATCH_REST:
                // The entries are worked out from the bracket, so it has to be drawn before they
                // are read.
                freezeBracket(role.world, evening);
                entered = std::ranges::any_of(entriesOf(evening, now.stage),
                                              [id](const TourPlayerInfo& entry) { return entry.account_id() == id; });
                break;
            default: break;
        }
    }
    // Written on each call, also when the answer is no, so the flag drops once the role loses its
    // seat or falls in the bracket.
    role.flags().set_is_on_tour(entered ? 1 : 0);
}

Int32IDValue phase(Role& role) {
    watch(role);
    settleBet(role);
    const Phase now = phaseAt(role.world);
    // Comes before `eveningOf`, which may lay a new evening over the stored one, whose holders are
    // still to be paid.
    payHoldersAtClose(role.world, role.world.get(kEvening));
    if (now.phase != TOURMENT_PHASE_NULL) eveningOf(role.world, now.day);
    return PROTO<Int32IDValue>(now.phase, now.ends);
}

TourPlayerInfoList seats(Role& role) {
    const Phase now = phaseAt(role.world);
    payHoldersAtClose(role.world, role.world.get(kEvening));
    require(now.phase == TOURMENT_PHASE_QUALIFY || now.phase == TOURMENT_PHASE_GUESS, ERROR_TOURNAMENT_PHASE);
    TourPlayerInfoList list;
    *list.mutable_list() = eveningOf(role.world, now.day).seats();
    return list;
}

TourPlayerInfoList draw(Role& role) {
    const Phase now = phaseAt(role.world);
    payHoldersAtClose(role.world, role.world.get(kEvening));
    require(now.phase == TOURMENT_PHASE_MATCH || now.phase == TOURMENT_PHASE_MATCH_REST, ERROR_TOURNAMENT_PHASE);
    auto& evening = eveningOf(role.world, now.day);
    freezeBracket(role.world, evening);
    TourPlayerInfoList list;
    for (auto& entry : entriesOf(evening, now.stage)) *list.add_list() = entry;
    return list;
}

// What taking and challenging have in common: no challenge of the role's own still open, and at
// least one hero in its tournament line-up.
void requireReady(Role& role) {
    require(role.flags().is_in_tour_challenge() == 0, ERROR_TOURNAMENT_IN_CHALLENGE);
    require(hasHero(role.lineUp(BATTLE_LIST_TYPE_TOURNAMENT)), ERROR_BATTLE_LIST_EMPTY);
}

// Requests count seats from 1 and the evening's list counts from 0, so callers use `pos - 1`: seat
// 36 is index 35.
int requirePos(int pos) {
    require(pos >= 1 && pos <= kTourSeats, ERROR_TOURNAMENT_ERROR_POS);
    return pos;
}

void takePos(Role& role, const Int32ID& request) {
    const Phase now = requirePhase(role, TOURMENT_PHASE_QUALIFY);
    const int pos = requirePos(request.id());
    requireReady(role);
    auto& evening = eveningOf(role.world, now.day);
    require(!seatOf(evening, role.player().account_id()), ERROR_TOURNAMENT_IN_POS);
    require(evening.seats(pos - 1).account_id() == 0, ERROR_TOURNAMENT_POS_TAKED);
    // `rewardGet` compares this day with that of the last evening, so losing the seat later does
    // not cost the role its gift.
    entryOf(role, now.day).set_took_part_day(now.day);
    takeSeat(role.world, evening, role, pos);
}

// The challenger is side 1 and the holder side 2; the key is the one by which `settle` later
// recognises the battle.
TableTeamInfo tableOf(Role& role, Role& holder, int key) {
    TableTeamInfo table;
    table.set_type(TABLE_TYPE_TOUR_1);
    table.set_enemy_team_id(kTourGround);
    table.set_key(key);
    table.set_max_players(2);
    table.set_create_time(role.world.now());
    *table.mutable_players()->add_list() = battleSide(role, BATTLE_LIST_TYPE_TOURNAMENT, 1);
    *table.mutable_players()->add_list() = battleSide(holder, lineUpType(holder), 2);
    return table;
}

void challenge(Role& role, const Int32ID& request) {
    const Phase now = requirePhase(role, TOURMENT_PHASE_QUALIFY);
    const int pos = requirePos(request.id());
    requireReady(role);
    auto& flags = role.flags();
    require(flags.tour_times() < kFreeChallenges, ERROR_CHALLENGES_TIMES);
    auto& evening = eveningOf(role.world, now.day);
    require(!seatOf(evening, role.player().account_id()), ERROR_TOURNAMENT_IN_POS);
    auto& seat = *evening.mutable_seats(pos - 1);
    require(seat.account_id() != 0, ERROR_TOURNAMENT_ERROR_POS);
    require(!seat.is_in_battle(), ERROR_TOURNAMENT_IN_BATTLE);

    // The attempt is spent when the battle begins, not when it ends, so a loss costs it as much as
    // a win.
    flags.set_tour_times(flags.tour_times() + 1);
    flags.set_is_in_tour_challenge(1);
    // Keeps other challengers off the seat until `endChallenge` clears the mark.
    seat.set_is_in_battle(true);
    tellWatchers(role.world, TOURNAMENT_PLAYER_CHANGE, seat);
    auto& holder = role.world.role(seat.account_id());
    const int key = beginBattle(role, kTourGround, TABLE_TYPE_TOUR_1, seat.account_id());
    auto& entry = entryOf(role, now.day);
    entry.set_key(key);
    // Stored counting from 1, so that 0 can mean that no seat is being challenged.
    entry.set_target_pos(pos);
    entry.set_took_part_day(now.day);
    role.push(BATTLE_BEGIN_LOAD, tableOf(role, holder, key));
}

/// The challenge under way ends: a win takes the seat, a loss leaves it to its holder.
void endChallenge(Role& role, bool win) {
    auto& entry = role.get(kEntry);
    // Read before the clearing below, which resets it to 0.
    const int pos = entry.target_pos();
    entry.clear_key();
    entry.clear_target_pos();
    // Done ahead of the early return, so the role can challenge again even when the seat it fought
    // for belongs to an evening that has been replaced.
    role.flags().set_is_in_tour_challenge(0);
    const Phase now = phaseAt(role.world);
    auto& evening = role.world.get(kEvening);
    if (pos == 0 || evening.day() != entry.day() || pos > evening.seats_size()) return;
    auto& seat = *evening.mutable_seats(pos - 1);
    seat.set_is_in_battle(false);
    seat.set_battle_times(seat.battle_times() + 1);
    // A win counts only while seats can still change hands. A challenge begun at second 1000 of
    // the evening and won at second 1030 is past the end of qualifying at 1020, and the holder
    // stays.
    if (win && now.phase == TOURMENT_PHASE_QUALIFY) return takeSeat(role.world, evening, role, pos);
    tellWatchers(role.world, TOURNAMENT_PLAYER_CHANGE, seat);
}

void settle(Role& role, const Battle& battle, BattleResult& result) {
    // This runs for other battles too, hence the check on the table type. The key check also drops
    // a late report of a challenge that `autoResult` has already ended, as its key was cleared
    // then.
    if (battle.table_type() != TABLE_TYPE_TOUR_1 || role.get(kEntry).key() != battle.key()) return;
    const bool win = battle.report().win() != 0;
    result.mutable_result_rows(0)->set_is_win(win);
    endChallenge(role, win);
}

/// Left to the server, the stronger line-up wins.
void autoResult(Role& role) {
    auto& entry = role.get(kEntry);
    // The client's load message is not the tournament's alone; without a challenge under way there
    // is nothing to decide.
    if (entry.key() == 0) return;
    const auto& evening = role.world.get(kEvening);
    const int pos = entry.target_pos();
    const bool held = pos >= 1 && pos <= evening.seats_size() && evening.seats(pos - 1).account_id() != 0;
    // Equal power goes to the challenger. `held` is tested first, since it guards both the index
    // and the lookup of the holder.
    const bool win = held && powerOf(role) >= powerOf(role.world.role(evening.seats(pos - 1).account_id()));
    endChallenge(role, win);
}

Int64IDValue guess(Role& role, const Int64IDValue& request) {
    const Phase now = requirePhase(role, TOURMENT_PHASE_GUESS);
    auto& flags = role.flags();
    require(flags.tour_guess() == 0, ERROR_REWARD_GOT);
    auto& evening = eveningOf(role.world, now.day);
    // Empty seats carry account 0, so a request for 0 must be refused before the search, which
    // could otherwise match one.
    require(request.id() != 0 && seatOf(evening, request.id()), ERROR_TOURNAMENT_ERROR_POS);
    // The value alone tells the currency: 100 is never a valid coin stake, as those start at
    // 10000.
    const bool diamond = request.value() == kDiamondBet;
    if (diamond) {
        pay(role, REWARD_TYPE_POINT, kDiamondBet);
    } else {
        const auto stake = request.value();
        // At level 3, stakes of 10000, 20000 and 30000 pass, while 15000 and 40000 are refused.
        require(stake >= kStakeStep && stake % kStakeStep == 0 && stake <= role.player().level() * kStakeStep,
                ERROR_REQUEST_PARAM_ERROR);
        pay(role, REWARD_TYPE_MONEY, stake);
    }
    flags.set_tour_guess(request.id());
    flags.set_tour_guess_num(static_cast<int>(request.value()));
    auto& entry = entryOf(role, now.day);
    entry.set_stake(request.value());
    entry.set_diamond(diamond);
    entry.set_took_part_day(now.day);
    return request;
}

/// A challenge used today comes back for diamonds, each dearer than the one before.
void buyTimes(Role& role) {
    auto& flags = role.flags();
    // Only a used challenge can be bought back, which keeps the count from going below 0 and the
    // role from holding more than five.
    require(flags.tour_times() > 0, ERROR_BUY_CHALLENGE_FULL);
    // The day's purchases cost 20, 40, 60 and so on; the new day starts again at 20.
    pay(role, REWARD_TYPE_POINT, 20 * (flags.tour_buy_times() + 1));
    flags.set_tour_buy_times(flags.tour_buy_times() + 1);
    flags.set_tour_times(flags.tour_times() - 1);
}

TourPlayerInfo champion(Role& role) {
    // Answers in any phase, as `pastOf` has an evening to show even before the first one is
    // played.
    return pastOf(role.world, phaseAt(role.world)).champion();
}

TourPlayerInfoList yesterday(Role& role) {
    TourPlayerInfoList list;
    *list.mutable_list() = pastOf(role.world, phaseAt(role.world)).ranking();
    return list;
}

/// Every role that held a seat or bet on the last evening has a gift, the champion a larger one, once.
MissionRewardList rewardGet(Role& role) {
    const auto& past = pastOf(role.world, phaseAt(role.world));
    auto& flags = role.flags();
    require(flags.tour_reward_got() == 0, ERROR_REWARD_GOT);
    const bool is_champion = past.champion().account_id() == role.player().account_id();
    // The champion passes without the check on taking part; others need the mark that a seat, a
    // challenge or a bet left for that very evening.
    if (!is_champion && role.get(kEntry).took_part_day() != past.day()) {
        refuse(ERROR_REWARD_CANNOT_GET,
               Words{"只有参加了上一届争霸赛才能领取", "Only those who took part in the last tournament have a gift"});
    }
    flags.set_tour_reward_got(1);
    auto rewards = grant(role, REWARD_TYPE_POINT, is_champion ? 500 : 100);
    rewards.MergeFrom(grant(role, REWARD_TYPE_MONEY, is_champion ? 500000 : 50000));
    return rewards;
}

void exitUi(Role& role) {
    auto& watchers = *role.world.get(kEvening).mutable_watchers();
    const auto id = role.player().account_id();
    // Runs from the end, so that erasing an element does not shift those still to be visited, and
    // removes the role however often it is listed.
    for (int i = watchers.size() - 1; i >= 0; --i) {
        if (watchers[i] == id) watchers.erase(watchers.begin() + i);
    }
}

}  // namespace

void addTournament(Rules& rules) {
    rules.on(TOURNAMENT_PHASE, phase);
    rules.on(TOURNAMENT_LIST, seats);
    rules.on(TOURNAMENT_DRAW, draw);
    rules.on<Int32ID>(TOURNAMENT_TAKE_POS, takePos);
    rules.on<Int32ID>(TOURNAMENT_BATTLE, challenge);
    rules.on<Int64IDValue>(TOURNAMENT_GUESS, guess);
    rules.on(TOURNAMENT_BUY_TIMES, buyTimes);
    rules.on(TOURNAMENT_CHAMPION, champion);
    rules.on(TOURNAMENT_YESTERDAY, yesterday);
    rules.on(TOURNAMENT_REWARD_GET, rewardGet);
    rules.on(TOURNAMENT_EXIT_UI, exitUi);
    rules.on(BATTLE_CLIENT_LOAD_OK, autoResult);
    rules.on_battle_end.push_back(settle);
    // Also before each request, as the evening's phases pass.
    rules.on_request.push_back(markEntrant);
    rules.on_refresh.push_back(markEntrant);
    rules.on_new_day.push_back([](Role& role) {
        // Has to come before the flags are cleared: with `tour_guess` at 0, `settleBet` returns at
        // once and a won bet would go unpaid.
        settleBet(role);
        auto& flags = role.flags();
        flags.set_tour_times(0);
        flags.set_tour_buy_times(0);
        flags.set_tour_guess(0);
        flags.set_tour_guess_num(0);
        flags.set_tour_reward_got(0);
    });
}

}  // namespace sandbox
