#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

/// The evening's schedule, in seconds from the start of its hours in `activities`.
inline constexpr int kTourNoticeSeconds = 120;
inline constexpr int kTourQualifySeconds = 900;
inline constexpr int kTourGuessSeconds = 300;
inline constexpr int kTourMatchSeconds = 120;
inline constexpr int kTourRestSeconds = 60;
inline constexpr int kTourSeats = 36;
/// A bot acts this often while seats can be taken.
inline constexpr double kTourBotSeconds = 15;

/// Held, the bots take and challenge no seats by themselves.
void holdTournamentBots(World& world, bool held);
/// Bot `number` takes seat `pos` while seats can be taken, from its holder if there is one, with the pushes that go
/// with it. A bot that holds a seat already stays where it is.
void moveTournamentBot(World& world, int number, int pos);
/// The role takes seat `pos` of tonight's evening, from its holder if there is one, as a take would while seats can be
/// taken.
void seatInTournament(Role& role, int pos);

}  // namespace sandbox
