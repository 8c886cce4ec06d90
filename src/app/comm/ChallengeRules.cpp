/*
 * Judges the hub's activity rows and answers for the resource lines from one fixed table, without
 * state of its own. `isGreyed` settles a row's look when the list is made, and that result goes
 * into `entryRefusal` on a tap, which names the reason. The resource lines are looked up through
 * `lineAt`, which counts them from 1.
 */
#include "app/comm/ChallengeRules.h"

#include <algorithm>
#include <array>

#include "app/Prelude.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane::challenge {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr double kIconWidth = 70;
constexpr double kIconGap = 8;
constexpr double kWidestList = 230;

using Flags = LogicMsg_pb::PlayerFlag;

// One resource line; `used` points to the accessor of its own counter, so `attemptsLeft` needs no
// branch per line.
struct Line {
    int base_team;
    int reward_item;
    int activity;
    std::int32_t (Flags::*used)() const;
};

constexpr std::array kLineTable{
    Line{3011, 1, LogicMsg_pb::Activity_MultiDropMoney1, &Flags::pass_money},
    Line{3031, 10000, LogicMsg_pb::Activity_MultiDropMoney2, &Flags::pass_money_2},
    Line{3021, 50, LogicMsg_pb::Activity_MultiDropMoney3, &Flags::pass_money_3},
};

const Line& lineAt(int line) {
    return checkedAt(kLineTable, line - 1);
}

}  // namespace

Window windowOf(cells::TimeOfDay begin, int keep_minutes) {
    cells::TimeOfDay end{begin.hour + keep_minutes / kMinutesPerHour, begin.minute + keep_minutes % kMinutesPerHour};
    // One carry is enough as long as `begin.minute` is below 60: 23:30 kept for 90 minutes gives
    // 24:60, then 25:00.
    if (end.minute >= kMinutesPerHour) {
        end.minute -= kMinutesPerHour;
        ++end.hour;
    }
    return {begin, end};
}

int zoneAgeDays(std::int64_t now, std::int64_t open_time) {
    // Plain division truncates towards zero, which would put the last second before the opening on
    // day 1; here it comes out as -1 + 1, day 0.
    const auto since = now - open_time;
    // Rounded down, also before the opening.
    return static_cast<int>((since >= 0 ? since / kSecondsPerDay : -((-since + kSecondsPerDay - 1) / kSecondsPerDay)) +
                            1);
}

bool isGreyed(const RowState& row, int place, const Moment& moment) {
    if (!cells::isWindowOpen(row.begin, row.keep_minutes, moment.now)) return true;
    if (moment.level < row.player_lv) return true;
    // A place, not a row: the arena's own row is refused on its tap instead.
    return place == kYoungZoneGreyPlace && moment.zone_age <= kArenaLockDays;
}

std::optional<std::string_view> entryRefusal(const RowState& row, const Moment& moment, bool greyed) {
    if (row.scene == "CitadelScene" && moment.zone_age <= kCitadelLockDays) return "CHALLENGE_ERROR5";
    if (row.scene == "ArenaScene" && moment.zone_age <= kArenaLockDays) return "CHALLENGE_ERROR4";
    if (moment.level < row.player_lv) return "CHALLENGE_OPEN_LVLOCK";
    // The general reason comes after the level and zone-age ones, which may be why the row is
    // grey, so the player is told the more precise cause.
    if (greyed) return "CHALLENGE_ERROR3";
    if (row.scene.empty()) return "CHALLENGE_ERROR2";
    return std::nullopt;
}

double rewardListWidth(int icons) {
    if (icons <= 0) return 0;
    // Three icons take 3 * 70 + 2 * 8 = 226; a fourth would need 304 and is held at 230.
    return std::min(kWidestList, kIconWidth * icons + kIconGap * (icons - 1));
}

int baseTeam(int line) {
    return lineAt(line).base_team;
}

int rewardItem(int line) {
    return lineAt(line).reward_item;
}

int multiDropActivity(int line) {
    return lineAt(line).activity;
}

int attemptsLeft(const Flags& flags, int line) {
    const int left = flags.pass_money_max() - (flags.*lineAt(line).used)();
    // More left than the maximum means a negative counter, which yields no attempts rather than
    // extra ones.
    return left <= 0 || left > flags.pass_money_max() ? 0 : left;
}

std::optional<int> difficultyTeam(int line, int d) {
    if (d < 0 || d >= kMostDifficulties) return std::nullopt;
    return baseTeam(line) + d;
}

std::string numeral(int position) {
    constexpr std::array<std::string_view, kDifficultiesPerPage> kNumerals{"I", "II", "III", "IV", "V", "VI"};
    if (position < 1 || position > kDifficultiesPerPage) return {};
    return std::string(kNumerals[position - 1]);
}

std::string rewardFactor(int d) {
    // Halves only, so one decimal is exact.
    const int tenths = d * 5 + 10;
    // Difficulty 1 makes 15 tenths, written "1.5"; difficulty 2 makes 20, written "2".
    return tenths % 10 == 0 ? fmt::format("{}", tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

}  // namespace korvane::challenge
