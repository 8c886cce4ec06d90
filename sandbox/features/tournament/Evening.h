#pragma once

// The tournament's evening as the sandbox keeps it: its clock, its seats and their holders, its bracket and the bots
// that play it, for the tournament's handlers.

#include <cstdint>
#include <vector>

#include "sandbox/Feature.h"
#include "sandbox/features/tournament/Tournament.h"
#include "sandbox/features/tournament/Tournament.pb.h"

namespace sandbox::tour {

inline const Record<TourEvening> kEvening{"tour_evening"};

inline constexpr int kStages = 4;
inline constexpr int kMatchesBegin = kTourNoticeSeconds + kTourQualifySeconds + kTourGuessSeconds;
inline constexpr int kStageSeconds = kTourMatchSeconds + kTourRestSeconds;
inline constexpr int kEveningSeconds = kMatchesBegin + kStages * kStageSeconds;

struct Phase {
    TourPhases phase = TOURMENT_PHASE_NULL;
    int ends = 0;
    /// Of the bracket, from 0, in the match and rest phases.
    int stage = 0;
    /// The evening that it belongs to: the last one begun for phase 0.
    int day = 0;
};

/// When the evening of `day` begins.
int startOf(const World& world, int day);
Phase phaseAt(const World& world);

bool hasHero(const BattleHeros& line_up);
/// A bot that never set a tournament line-up fights with its common one.
BattleListTypes lineUpType(Role& role);
int powerOf(Role& role);

/// Pushes the message to every role that watches the seats.
void tellWatchers(World& world, int cmd, const Message& message);
/// Once the qualifying is over, every seat is held to its end, and paid once.
void payHoldersAtClose(World& world, TourEvening& evening);

/// The evening of `day`, laid anew with bots on some seats the first time that it is asked for.
TourEvening& eveningOf(World& world, int day);
TourPlayerInfo* seatOf(TourEvening& evening, std::int64_t account_id);
/// Seat `pos` changes hands; its old holder is paid for the holding and hears of it, if a client plays it.
void takeSeat(World& world, TourEvening& evening, Role& taker, int pos);
/// The role watches the seats, and the bots play while someone does.
void watch(Role& role);

/// The strongest holder of each group; an empty group sends a bot.
void freezeBracket(World& world, TourEvening& evening);
/// The entries of a stage of the bracket: the winners of the stage before, the stronger of each pair.
std::vector<TourPlayerInfo> entriesOf(const TourEvening& evening, int stage, std::vector<TourPlayerInfo>* fallen = {});
/// The last finished evening; before the first one, an evening that the bots fought among themselves.
TourPast& pastOf(World& world, const Phase& now);

}  // namespace sandbox::tour
