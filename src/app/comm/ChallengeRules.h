#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/csv/Cells.h"

namespace LogicMsg_pb {
class PlayerFlag;
}

// The challenge hub's activity rows and the resource stages behind its first row, shared by the screens and the
// sandbox.
namespace korvane::challenge {

/// A daily window as shown: the end hour runs on past 24 rather than wrapping.
struct Window {
    cells::TimeOfDay begin;
    cells::TimeOfDay end;
    bool operator==(const Window&) const = default;
};
Window windowOf(cells::TimeOfDay begin, int keep_minutes);

/// Days since the zone opened; its first 24 hours are day 1.
int zoneAgeDays(std::int64_t now, std::int64_t open_time);

inline constexpr int kArenaLockDays = 7;
inline constexpr int kCitadelLockDays = 8;
/// The place in the hub's list, counted from 1, that stays grey while the arena is locked, whatever row stands there.
inline constexpr int kYoungZoneGreyPlace = 4;

/// What a row needs to be judged: its scene and gate, the player and the moment.
struct RowState {
    std::string scene;
    int player_lv = 0;
    cells::TimeOfDay begin;
    int keep_minutes = 0;
};
struct Moment {
    cells::TimeOfDay now;
    int level = 0;
    int zone_age = 0;
};
/// `place` is the row's place in the hub's list, counted from 1.
bool isGreyed(const RowState& row, int place, const Moment& moment);
/// The message key that a tap on the row shows instead of entering it; absent when it enters. `greyed` is the row's
/// state when the list was made. A closed module gate is the caller's to check first.
std::optional<std::string_view> entryRefusal(const RowState& row, const Moment& moment, bool greyed);

/// The width of a row's strip of reward icons.
double rewardListWidth(int icons);

// The resource stages: three lines, each a ladder of enemy teams.

inline constexpr int kLines = 3;
inline constexpr int kDifficultiesPerPage = 6;
inline constexpr int kMostDifficulties = 10;

int baseTeam(int line);
/// The item that the line's tile shows as its reward.
int rewardItem(int line);
int multiDropActivity(int line);
int attemptsLeft(const LogicMsg_pb::PlayerFlag& flags, int line);
/// Difficulty `d` counts from 0; absent past the line's last.
std::optional<int> difficultyTeam(int line, int d);
/// "I" to "VI"; empty from the seventh on.
std::string numeral(int position);
/// The reward factor of difficulty `d`, as written: "1", "1.5", "2".
std::string rewardFactor(int d);

}  // namespace korvane::challenge
