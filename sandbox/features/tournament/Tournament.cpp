// The evening tournament: seats in groups of four that players and bots take and challenge, bets on a holder, and a
// bracket of the nine group winners fought down to a final, all on the sandbox's clock.

#include "sandbox/features/tournament/Tournament.h"

#include <algorithm>

#include "app/csv/rows/ActivitiesRow.h"
#include "app/protobuf/logic/Table.pb.h"
#include "sandbox/Feature.h"
#include "sandbox/features/tournament/Tournament.pb.h"
#include "sandbox/rules/Battles.h"

namespace sandbox {
namespace {

const Record<TourEvening> kEvening{"tour_evening"};
const Record<TourPast> kPast{"tour_past"};
const Record<TourEntry> kEntry{"tour_entry"};

/// The row of `activities` whose hours the tournament keeps.
constexpr int kHoursRow = 5;
constexpr int kTourGround = 8004;
constexpr int kSeatsPerGroup = 4;
constexpr int kFreeChallenges = 5;
constexpr int kStages = 4;
constexpr int kStakeStep = 10000;
/// The value of a bet of diamonds, and what it costs.
constexpr int kDiamondBet = 100;
/// Bots hold this many seats when the seats open.
constexpr int kEarlyBots = 12;
constexpr int kDay = 24 * 60 * 60;
constexpr int kSecondsPerShell = 10;
constexpr int kCoinsPerSecond = 100;

struct Phase {
    TourPhases phase = TOURMENT_PHASE_NULL;
    int ends = 0;
    /// Of the bracket, from 0, in the match and rest phases.
    int stage = 0;
    /// The evening that it belongs to: the last one begun for phase 0.
    int day = 0;
};

int startOf(const World&, int day) {
    const auto row = csv<ActivitiesRow>(kHoursRow);
    const auto time = row ? row->everyday_time() : cells::TimeOfDay{20, 30};
    return day + time.hour * 3600 + time.minute * 60;
}

constexpr int kMatchesBegin = kTourNoticeSeconds + kTourQualifySeconds + kTourGuessSeconds;
constexpr int kStageSeconds = kTourMatchSeconds + kTourRestSeconds;
constexpr int kEveningSeconds = kMatchesBegin + kStages * kStageSeconds;

Phase phaseAt(const World& world) {
    const int now = world.now();
    const int today = world.dayStart();
    const int start = startOf(world, today);
    if (now < start) return {TOURMENT_PHASE_NULL, start, 0, today - kDay};
    const int in = now - start;
    if (in >= kEveningSeconds) return {TOURMENT_PHASE_NULL, startOf(world, today + kDay), 0, today};
    if (in < kTourNoticeSeconds) return {TOURMENT_PHASE_NOTICE, start + kTourNoticeSeconds, 0, today};
    if (in < kTourNoticeSeconds + kTourQualifySeconds) {
        return {TOURMENT_PHASE_QUALIFY, start + kTourNoticeSeconds + kTourQualifySeconds, 0, today};
    }
    if (in < kMatchesBegin) return {TOURMENT_PHASE_GUESS, start + kMatchesBegin, 0, today};
    const int stage = (in - kMatchesBegin) / kStageSeconds;
    const int stage_start = start + kMatchesBegin + stage * kStageSeconds;
    if (now < stage_start + kTourMatchSeconds)
        return {TOURMENT_PHASE_MATCH, stage_start + kTourMatchSeconds, stage, today};
    return {TOURMENT_PHASE_MATCH_REST, stage_start + kStageSeconds, stage, today};
}

bool hasHero(const BattleHeros& line_up) {
    return std::ranges::any_of(line_up.id_heros().array(), [](std::int64_t id) { return id != 0; });
}

/// A bot that never set a tournament line-up fights with its common one.
BattleListTypes lineUpType(Role& role) {
    return hasHero(role.lineUp(BATTLE_LIST_TYPE_TOURNAMENT)) ? BATTLE_LIST_TYPE_TOURNAMENT : BATTLE_LIST_TYPE_COMMON;
}

int powerOf(Role& role) {
    double power = 0;
    for (const auto id : role.lineUp(lineUpType(role)).id_heros().array()) {
        if (id != 0) power += role.hero(id).attrs().power();
    }
    return static_cast<int>(power);
}

TourPlayerInfo holderOf(Role& role, int pos, int take_time) {
    TourPlayerInfo seat;
    seat.set_account_id(role.player().account_id());
    seat.set_name(role.player().name());
    seat.set_hero_id(role.player().hero_id());
    seat.set_power(powerOf(role));
    seat.set_pos(pos);
    seat.set_take_time(take_time);
    return seat;
}

TourPlayerInfo emptySeat(int pos) {
    TourPlayerInfo seat;
    seat.set_account_id(0);
    seat.set_pos(pos);
    return seat;
}

/// A name as it stands inside the markup of a notice: it can open no tag.
std::string plain(std::string name) {
    std::string out;
    for (const char byte : name) out += byte == '<' ? std::string("\xef\xbc\x9c") : std::string(1, byte);
    return out;
}

void tellWatchers(World& world, int cmd, const Message& message) {
    for (const auto id : world.get(kEvening).watchers()) world.role(id).push(cmd, message);
}

struct Earnings {
    int shells = 0;
    int coins = 0;
};

/// Holding a seat earns a shell for every ten seconds and 100 coins a second, paid when the holding ends: when the
/// seat is lost, or when the qualifying closes on its holder. Bots are paid nothing.
Earnings payHolding(World& world, const TourPlayerInfo& seat, int until) {
    if (seat.account_id() == 0) return {};
    auto& holder = world.role(seat.account_id());
    if (isBot(holder.account)) return {};
    const int held = std::max(0, until - seat.take_time());
    const Earnings earned{held / kSecondsPerShell, held * kCoinsPerSecond};
    if (earned.shells > 0) grant(holder, REWARD_TYPE_BULLET_SHELL, earned.shells);
    if (earned.coins > 0) grant(holder, REWARD_TYPE_MONEY, earned.coins);
    return earned;
}

/// Once the qualifying is over, every seat is held to its end, and paid once.
void payHoldersAtClose(World& world, TourEvening& evening) {
    if (evening.holders_paid() || !evening.has_day()) return;
    const int close = startOf(world, evening.day()) + kTourNoticeSeconds + kTourQualifySeconds;
    if (world.now() < close) return;
    evening.set_holders_paid(true);
    for (const auto& seat : evening.seats()) payHolding(world, seat, close);
}

/// The evening of `day`, laid anew with bots on some seats the first time that it is asked for.
TourEvening& eveningOf(World& world, int day) {
    auto& evening = world.get(kEvening);
    if (evening.day() == day) return evening;
    payHoldersAtClose(world, evening);
    const auto watchers = evening.watchers();
    const bool held = evening.held();
    evening.Clear();
    evening.set_day(day);
    *evening.mutable_watchers() = watchers;
    evening.set_held(held);
    for (int pos = 1; pos <= kTourSeats; ++pos) *evening.add_seats() = emptySeat(pos);
    const int start = startOf(world, day) + kTourNoticeSeconds;
    for (int number = 1; number <= kEarlyBots; ++number) {
        int pos = world.random().between(1, kTourSeats);
        while (evening.seats(pos - 1).account_id() != 0) pos = pos % kTourSeats + 1;
        *evening.mutable_seats(pos - 1) = holderOf(bot(world, number), pos, start);
    }
    return evening;
}

TourPlayerInfo* seatOf(TourEvening& evening, std::int64_t account_id) {
    for (auto& seat : *evening.mutable_seats()) {
        if (seat.account_id() == account_id) return &seat;
    }
    return nullptr;
}

/// The strongest holder of each group; an empty group sends a bot.
void freezeBracket(World& world, TourEvening& evening) {
    if (evening.bracket_size() > 0) return;
    int spare = kBotCount;
    for (int group = 0; group * kSeatsPerGroup < evening.seats_size(); ++group) {
        const TourPlayerInfo* best = nullptr;
        for (int slot = 0; slot < kSeatsPerGroup; ++slot) {
            const auto& seat = evening.seats(group * kSeatsPerGroup + slot);
            if (seat.account_id() != 0 && (!best || seat.power() > best->power())) best = &seat;
        }
        TourPlayerInfo entry = best ? *best : holderOf(bot(world, spare--), group * kSeatsPerGroup + 1, 0);
        entry.set_is_in_battle(false);
        *evening.add_bracket() = entry;
    }
}

/// The entries of a stage of the bracket: the winners of the stage before, the stronger of each pair.
std::vector<TourPlayerInfo> entriesOf(const TourEvening& evening, int stage, std::vector<TourPlayerInfo>* fallen = {}) {
    std::vector<TourPlayerInfo> entries(evening.bracket().begin(), evening.bracket().end());
    for (int at = 0; at < stage && entries.size() > 1; ++at) {
        std::vector<TourPlayerInfo> winners;
        for (std::size_t i = 0; i < entries.size(); i += 2) {
            if (i + 1 == entries.size()) {
                winners.push_back(entries[i]);
                continue;
            }
            const bool first = entries[i].power() >= entries[i + 1].power();
            winners.push_back(entries[first ? i : i + 1]);
            if (fallen) fallen->push_back(entries[first ? i + 1 : i]);
        }
        entries = std::move(winners);
    }
    return entries;
}

/// Makes the champion and the ranking of a finished evening, once.
void finish(World& world, TourEvening& evening) {
    if (evening.finished()) return;
    freezeBracket(world, evening);
    evening.set_finished(true);
    std::vector<TourPlayerInfo> fallen;
    auto last = entriesOf(evening, kStages + 1, &fallen);
    auto& past = world.get(kPast);
    past.Clear();
    past.set_day(evening.day());
    if (!last.empty()) *past.mutable_champion() = last.front();
    for (const auto& entry : last) *past.add_ranking() = entry;
    std::reverse(fallen.begin(), fallen.end());
    for (const auto& entry : fallen) *past.add_ranking() = entry;
}

/// The last finished evening; before the first one, an evening that the bots fought among themselves.
TourPast& pastOf(World& world, const Phase& now) {
    if (now.phase == TOURMENT_PHASE_NULL) {
        const bool over = world.now() >= startOf(world, now.day) + kEveningSeconds;
        if (over && world.get(kEvening).day() == now.day) finish(world, world.get(kEvening));
    }
    auto& past = world.get(kPast);
    if (past.has_day()) return past;
    TourEvening scratch;
    for (int number = 1; number <= kTourSeats / kSeatsPerGroup; ++number) {
        *scratch.add_bracket() = holderOf(bot(world, number * 2), number, 0);
    }
    std::vector<TourPlayerInfo> fallen;
    const auto last = entriesOf(scratch, kStages + 1, &fallen);
    past.set_day(now.day - kDay);
    *past.mutable_champion() = last.front();
    *past.add_ranking() = last.front();
    std::reverse(fallen.begin(), fallen.end());
    for (const auto& entry : fallen) *past.add_ranking() = entry;
    return past;
}

/// Seat `pos` changes hands; its old holder is paid for the holding and hears of it, if a client plays it.
void takeSeat(World& world, TourEvening& evening, Role& taker, int pos) {
    auto& seat = *evening.mutable_seats(pos - 1);
    const auto old = seat;
    seat = holderOf(taker, pos, world.now());
    seat.set_battle_times(old.account_id() != 0 ? old.battle_times() : 0);
    const auto earned = payHolding(world, old, world.now());
    tellWatchers(world, TOURNAMENT_PLAYER_CHANGE, seat);
    if (old.account_id() == 0 || isBot(world.role(old.account_id()).account)) return;
    auto& loser = world.role(old.account_id());
    const auto name = plain(taker.player().name());
    StringMsg notice;
    notice.set_msg(world.say(
        {fmt::format("<w>你的擂台被<y>{}<w>夺走了！获得<y>{}<w>弹壳、<y>{}<w>金币", name, earned.shells, earned.coins),
         fmt::format("<w>Your seat was taken by <y>{}<w>! Holding it earned you <y>{}<w> shells "
                     "and <y>{}<w> coins",
                     name, earned.shells, earned.coins)}));
    notice.set_level(pos);
    loser.push(TOURNAMENT_OCCUPIED_NOTIFY, notice);
}

void botMove(World& world, int number, int pos, bool sure) {
    const Phase now = phaseAt(world);
    if (now.phase != TOURMENT_PHASE_QUALIFY) return;
    auto& evening = eveningOf(world, now.day);
    auto& mover = bot(world, number);
    if (seatOf(evening, mover.player().account_id())) return;
    const auto& seat = evening.seats(pos - 1);
    if (seat.is_in_battle()) return;
    if (seat.account_id() != 0 && !sure) {
        auto& holder = world.role(seat.account_id());
        // The stronger is likelier to win, but never sure to.
        const double chance = 1.0 * (powerOf(mover) + 1) / (powerOf(mover) + powerOf(holder) + 2);
        if (world.random().between(1, 1000) > chance * 1000) {
            auto& kept = *evening.mutable_seats(pos - 1);
            kept.set_battle_times(kept.battle_times() + 1);
            tellWatchers(world, TOURNAMENT_PLAYER_CHANGE, kept);
            return;
        }
    }
    takeSeat(world, evening, mover, pos);
}

void botTick(World& world, int chain) {
    auto& evening = world.get(kEvening);
    if (evening.chain() != chain || evening.held() || phaseAt(world).phase != TOURMENT_PHASE_QUALIFY) return;
    if (evening.watchers().empty()) return;
    botMove(world, world.random().between(1, kBotCount), world.random().between(1, kTourSeats), false);
    world.after(kTourBotSeconds, [chain](World& later) { botTick(later, chain); });
}

void watch(Role& role) {
    auto& evening = role.world.get(kEvening);
    const auto id = role.player().account_id();
    if (std::ranges::count(evening.watchers(), id) == 0) evening.add_watchers(id);
    evening.set_chain(evening.chain() + 1);
    role.world.after(kTourBotSeconds, [chain = evening.chain()](World& later) { botTick(later, chain); });
}

Phase requirePhase(Role& role, TourPhases phase) {
    const Phase now = phaseAt(role.world);
    require(now.phase == phase, ERROR_TOURNAMENT_PHASE);
    return now;
}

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
    if (entry.day() == 0 || entry.settled_day() == entry.day()) return;
    const bool over = entry.day() < now.day || role.world.now() >= startOf(role.world, entry.day()) + kEveningSeconds;
    if (!over) return;
    const auto& past = pastOf(role.world, now);
    entry.set_settled_day(entry.day());
    if (past.day() == entry.day() && past.champion().account_id() == flags.tour_guess()) {
        if (entry.diamond()) {
            grant(role, REWARD_TYPE_POINT, 2 * kDiamondBet);
        } else {
            grant(role, REWARD_TYPE_MONEY, static_cast<int>(2 * entry.stake()));
        }
    }
}

Int32IDValue phase(Role& role) {
    watch(role);
    settleBet(role);
    const Phase now = phaseAt(role.world);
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

void requireReady(Role& role) {
    require(role.flags().is_in_tour_challenge() == 0, ERROR_TOURNAMENT_IN_CHALLENGE);
    require(hasHero(role.lineUp(BATTLE_LIST_TYPE_TOURNAMENT)), ERROR_BATTLE_LIST_EMPTY);
}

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
    entryOf(role, now.day).set_took_part_day(now.day);
    takeSeat(role.world, evening, role, pos);
}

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

    flags.set_tour_times(flags.tour_times() + 1);
    flags.set_is_in_tour_challenge(1);
    seat.set_is_in_battle(true);
    tellWatchers(role.world, TOURNAMENT_PLAYER_CHANGE, seat);
    auto& holder = role.world.role(seat.account_id());
    const int key = beginBattle(role, kTourGround, TABLE_TYPE_TOUR_1, seat.account_id());
    auto& entry = entryOf(role, now.day);
    entry.set_key(key);
    entry.set_target_pos(pos);
    entry.set_took_part_day(now.day);
    role.push(BATTLE_BEGIN_LOAD, tableOf(role, holder, key));
}

/// The challenge under way ends: a win takes the seat, a loss leaves it to its holder.
void endChallenge(Role& role, bool win) {
    auto& entry = role.get(kEntry);
    const int pos = entry.target_pos();
    entry.clear_key();
    entry.clear_target_pos();
    role.flags().set_is_in_tour_challenge(0);
    const Phase now = phaseAt(role.world);
    auto& evening = role.world.get(kEvening);
    if (pos == 0 || evening.day() != entry.day() || pos > evening.seats_size()) return;
    auto& seat = *evening.mutable_seats(pos - 1);
    seat.set_is_in_battle(false);
    seat.set_battle_times(seat.battle_times() + 1);
    if (win && now.phase == TOURMENT_PHASE_QUALIFY) return takeSeat(role.world, evening, role, pos);
    tellWatchers(role.world, TOURNAMENT_PLAYER_CHANGE, seat);
}

void settle(Role& role, const Battle& battle, BattleResult& result) {
    if (battle.table_type() != TABLE_TYPE_TOUR_1 || role.get(kEntry).key() != battle.key()) return;
    const bool win = battle.report().win() != 0;
    result.mutable_result_rows(0)->set_is_win(win);
    endChallenge(role, win);
}

/// Left to the server, the stronger line-up wins.
void autoResult(Role& role) {
    auto& entry = role.get(kEntry);
    if (entry.key() == 0) return;
    const auto& evening = role.world.get(kEvening);
    const int pos = entry.target_pos();
    const bool held = pos >= 1 && pos <= evening.seats_size() && evening.seats(pos - 1).account_id() != 0;
    const bool win = held && powerOf(role) >= powerOf(role.world.role(evening.seats(pos - 1).account_id()));
    endChallenge(role, win);
}

Int64IDValue guess(Role& role, const Int64IDValue& request) {
    const Phase now = requirePhase(role, TOURMENT_PHASE_GUESS);
    auto& flags = role.flags();
    require(flags.tour_guess() == 0, ERROR_REWARD_GOT);
    auto& evening = eveningOf(role.world, now.day);
    require(request.id() != 0 && seatOf(evening, request.id()), ERROR_TOURNAMENT_ERROR_POS);
    const bool diamond = request.value() == kDiamondBet;
    if (diamond) {
        pay(role, REWARD_TYPE_POINT, kDiamondBet);
    } else {
        const auto stake = request.value();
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
    require(flags.tour_times() > 0, ERROR_BUY_CHALLENGE_FULL);
    pay(role, REWARD_TYPE_POINT, 20 * (flags.tour_buy_times() + 1));
    flags.set_tour_buy_times(flags.tour_buy_times() + 1);
    flags.set_tour_times(flags.tour_times() - 1);
}

TourPlayerInfo champion(Role& role) {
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
    for (int i = watchers.size() - 1; i >= 0; --i) {
        if (watchers[i] == id) watchers.erase(watchers.begin() + i);
    }
}

}  // namespace

void holdTournamentBots(World& world, bool held) {
    world.get(kEvening).set_held(held);
}

void moveTournamentBot(World& world, int number, int pos) {
    botMove(world, number, pos, true);
}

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
    rules.on_new_day.push_back([](Role& role) {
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
