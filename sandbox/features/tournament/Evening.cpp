/*
 * Runs a daily tournament whose phase is worked out from the world's clock at each call and not
 * stored. One shared evening record holds the seats, watchers and bracket; asking for another
 * day's evening settles and wipes it. During qualifying, taking a seat pays the holder who loses
 * it and tells the watchers, while a timer lets bots attack. Afterwards the seats are frozen into
 * a bracket whose matches are decided by power alone, so any stage can be recomputed from it. The
 * final ranking is then copied to a second record, which outlives the evening.
 */
#include "sandbox/features/tournament/Evening.h"

#include <algorithm>

#include "app/csv/rows/ActivitiesRow.h"

namespace sandbox::tour {
namespace {

const Record<TourPast> kPast{"tour_past"};

/// The row of `activities` whose hours the tournament keeps.
constexpr int kHoursRow = 5;
constexpr int kSeatsPerGroup = 4;
/// Bots hold this many seats when the seats open.
constexpr int kEarlyBots = 12;
constexpr int kDay = 24 * 60 * 60;
constexpr int kSecondsPerShell = 10;
constexpr int kCoinsPerSecond = 100;

// A snapshot: power is measured at the moment of seating, and the bracket later compares this
// stored number, so a line-up changed afterwards does not count.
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

// Account 0 marks a seat as empty in all the checks here, while the position stays filled in.
TourPlayerInfo emptySeat(int pos) {
    TourPlayerInfo seat;
    seat.set_account_id(0);
    seat.set_pos(pos);
    return seat;
}

/// A name as it stands inside the markup of a notice: it can open no tag.
std::string plain(std::string name) {
    std::string out;
    // Working byte by byte is sound for UTF-8, where the byte of '<' never occurs inside a longer
    // character.
    for (const char byte : name) out += byte == '<' ? std::string("\xef\xbc\x9c") : std::string(1, byte);
    return out;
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
    // A seat can be taken after the moment up to which it is paid; the time held is then 0, not
    // negative.
    const int held = std::max(0, until - seat.take_time());
    // 25 seconds held make 2 shells and 2500 coins; the 5 seconds over earn no shell.
    const Earnings earned{held / kSecondsPerShell, held * kCoinsPerSecond};
    if (earned.shells > 0) grant(holder, REWARD_TYPE_BULLET_SHELL, earned.shells);
    if (earned.coins > 0) grant(holder, REWARD_TYPE_MONEY, earned.coins);
    return earned;
}

/// Makes the champion and the ranking of a finished evening, once.
void finish(World& world, TourEvening& evening) {
    if (evening.finished()) return;
    // The bracket may not have been asked for during the evening, so it is made here before the
    // matches are played out.
    freezeBracket(world, evening);
    evening.set_finished(true);
    std::vector<TourPlayerInfo> fallen;
    auto last = entriesOf(evening, kStages + 1, &fallen);
    auto& past = world.get(kPast);
    past.Clear();
    past.set_day(evening.day());
    if (!last.empty()) *past.mutable_champion() = last.front();
    for (const auto& entry : last) *past.add_ranking() = entry;
    // Losers were collected from the first round on, so reversing puts the late ones higher.
    // Powers 40, 30, 20, 10 lose in the order 30, 10, 20 and rank as 40, 20, 10, 30.
    std::reverse(fallen.begin(), fallen.end());
    for (const auto& entry : fallen) *past.add_ranking() = entry;
}

// Does nothing outside qualifying, when the bot already has a seat, or when the seat is in battle.
// With `sure` the draw against the holder is skipped, but these three conditions still hold.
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
        // Powers 299 and 99 give 300 / 400 = 0.75, so a draw above 750 fails and the holder keeps
        // the seat with one more battle counted. The added 1 and 2 avoid a division by zero when
        // both powers are 0.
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
    // A tick whose number is no longer the current one belongs to a chain that a later watch
    // replaced. Returning here schedules nothing, so that chain ends.
    if (evening.chain() != chain || evening.held() || phaseAt(world).phase != TOURMENT_PHASE_QUALIFY) return;
    if (evening.watchers().empty()) return;
    botMove(world, world.random().between(1, kBotCount), world.random().between(1, kTourSeats), false);
    world.after(kTourBotSeconds, [chain](World& later) { botTick(later, chain); });
}

}  // namespace

// `day` is the timestamp at which a day starts. Without a table row the evening begins at 20:30,
// which is day + 73800.
int startOf(const World&, int day) {
    const auto row = csv<ActivitiesRow>(kHoursRow);
    const auto time = row ? row->everyday_time() : cells::TimeOfDay{20, 30};
    return day + time.hour * 3600 + time.minute * 60;
}

// Gives the phase, the time it ends, the stage and the day of the evening concerned. A phase
// includes its first second and excludes its last boundary.
Phase phaseAt(const World& world) {
    const int now = world.now();
    const int today = world.dayStart();
    const int start = startOf(world, today);
    // Until tonight's start the day is still yesterday's, which keeps last evening's record and
    // results within reach.
    if (now < start) return {TOURMENT_PHASE_NULL, start, 0, today - kDay};
    const int in = now - start;
    if (in >= kEveningSeconds) return {TOURMENT_PHASE_NULL, startOf(world, today + kDay), 0, today};
    if (in < kTourNoticeSeconds) return {TOURMENT_PHASE_NOTICE, start + kTourNoticeSeconds, 0, today};
    if (in < kTourNoticeSeconds + kTourQualifySeconds) {
        return {TOURMENT_PHASE_QUALIFY, start + kTourNoticeSeconds + kTourQualifySeconds, 0, today};
    }
    if (in < kMatchesBegin) return {TOURMENT_PHASE_GUESS, start + kMatchesBegin, 0, today};
    // Stages count from 0; each opens with its match, and the rest fills what remains of the
    // stage.
    const int stage = (in - kMatchesBegin) / kStageSeconds;
    const int stage_start = start + kMatchesBegin + stage * kStageSeconds;
    if (now < stage_start + kTourMatchSeconds)
        return {TOURMENT_PHASE_MATCH, stage_start + kTourMatchSeconds, stage, today};
    return {TOURMENT_PHASE_MATCH_REST, stage_start + kStageSeconds, stage, today};
}

bool hasHero(const BattleHeros& line_up) {
    return std::ranges::any_of(line_up.id_heros().array(), [](std::int64_t id) { return id != 0; });
}

// Falls back to the common line-up when the tournament one holds no hero.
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

void tellWatchers(World& world, int cmd, const Message& message) {
    for (const auto id : world.get(kEvening).watchers()) world.role(id).push(cmd, message);
}

// Pays up to the closing time, not to now, so a late call pays the same amount. The flag makes it
// happen once per evening, and a record without a day has no seats to pay.
void payHoldersAtClose(World& world, TourEvening& evening) {
    if (evening.holders_paid() || !evening.has_day()) return;
    const int close = startOf(world, evening.day()) + kTourNoticeSeconds + kTourQualifySeconds;
    if (world.now() < close) return;
    evening.set_holders_paid(true);
    for (const auto& seat : evening.seats()) payHolding(world, seat, close);
}

TourEvening& eveningOf(World& world, int day) {
    auto& evening = world.get(kEvening);
    if (evening.day() == day) return evening;
    // Must come before the record is cleared, or the last holders would lose their pay.
    payHoldersAtClose(world, evening);
    // Watchers and the hold on the bots are copied out to survive the clearing; the bracket, the
    // flags and the chain number start over.
    const auto watchers = evening.watchers();
    const bool held = evening.held();
    evening.Clear();
    evening.set_day(day);
    *evening.mutable_watchers() = watchers;
    evening.set_held(held);
    for (int pos = 1; pos <= kTourSeats; ++pos) *evening.add_seats() = emptySeat(pos);
    const int start = startOf(world, day) + kTourNoticeSeconds;
    for (int number = 1; number <= kEarlyBots; ++number) {
        // A taken seat sends the bot on to the next one, from the last seat round to the first.
        // This ends only because there are more seats than early bots.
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

// Turns each four seats into one entry, once; seats taken later do not change it. The seat count
// must be a multiple of four.
void freezeBracket(World& world, TourEvening& evening) {
    if (evening.bracket_size() > 0) return;
    int spare = kBotCount;
    for (int group = 0; group * kSeatsPerGroup < evening.seats_size(); ++group) {
        const TourPlayerInfo* best = nullptr;
        for (int slot = 0; slot < kSeatsPerGroup; ++slot) {
            const auto& seat = evening.seats(group * kSeatsPerGroup + slot);
            // The strict comparison gives equal powers to the lower seat.
            if (seat.account_id() != 0 && (!best || seat.power() > best->power())) best = &seat;
        }
        // A group with no holder is filled by a bot, numbered from the highest down, at the
        // group's first position: group 2 gets position 9.
        TourPlayerInfo entry = best ? *best : holderOf(bot(world, spare--), group * kSeatsPerGroup + 1, 0);
        entry.set_is_in_battle(false);
        *evening.add_bracket() = entry;
    }
}

// Replays the rounds on a copy of the bracket and returns who stands when `stage` begins; 0 gives
// the whole bracket. An odd last entry advances unopposed, and equal powers favour the earlier
// entry. `fallen` may be null.
std::vector<TourPlayerInfo> entriesOf(const TourEvening& evening, int stage, std::vector<TourPlayerInfo>* fallen) {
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

TourPast& pastOf(World& world, const Phase& now) {
    if (now.phase == TOURMENT_PHASE_NULL) {
        const bool over = world.now() >= startOf(world, now.day) + kEveningSeconds;
        // Reads the record directly, since eveningOf would wipe an evening of another day.
        if (over && world.get(kEvening).day() == now.day) finish(world, world.get(kEvening));
    }
    auto& past = world.get(kPast);
    if (past.has_day()) return past;
    // With no past yet, one is played out among even-numbered bots and stored, so later calls
    // return the same until a real evening replaces it.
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

void takeSeat(World& world, TourEvening& evening, Role& taker, int pos) {
    auto& seat = *evening.mutable_seats(pos - 1);
    // A copy, because the next line overwrites the seat while the old holder must still be paid
    // and told.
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

// Each call starts a new chain of bot ticks and so retires the pending one, even for a role
// already watching; two chains would double the bots' pace.
void watch(Role& role) {
    auto& evening = role.world.get(kEvening);
    const auto id = role.player().account_id();
    if (std::ranges::count(evening.watchers(), id) == 0) evening.add_watchers(id);
    evening.set_chain(evening.chain() + 1);
    role.world.after(kTourBotSeconds, [chain = evening.chain()](World& later) { botTick(later, chain); });
}

}  // namespace sandbox::tour

namespace sandbox {

// A hold is noticed at the next tick, which then ends its chain. Releasing it schedules nothing by
// itself; the next watch starts the bots again.
void holdTournamentBots(World& world, bool held) {
    world.get(tour::kEvening).set_held(held);
}

void moveTournamentBot(World& world, int number, int pos) {
    tour::botMove(world, number, pos, true);
}

// Goes straight to taking the seat, without a draw; a previous holder is paid and notified as
// usual.
void seatInTournament(Role& role, int pos) {
    tour::takeSeat(role.world, tour::eveningOf(role.world, tour::phaseAt(role.world).day), role, pos);
}

}  // namespace sandbox
