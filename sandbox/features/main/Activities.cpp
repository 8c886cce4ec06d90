// Which activities are on for a role. Its client hears of them when it enters the city, and of each change after that.

#include "sandbox/features/main/Activities.h"

#include "app/csv/rows/ActivitiesRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

const Record<Int32Array> kAnnounced{"activities"};
const Record<Int32IDValueArray> kExceptions{"activity_exceptions"};

struct Opening {
    ActivityType activity;
    int level;
    /// The row of `activities` in whose hours it is running; 0 for none.
    int hours_row = 0;
    /// From this minute of each of those hours to the hour's end, on every day of the week whatever days the row
    /// names; below 0, for the row's days and hours whole.
    int rounds_from = -1;
};

// They come by degrees, so that a new player's screen is not crowded.
constexpr Opening kOpenings[] = {
    {Activity_7Day, 1},
    {Activity_FirstPay, 1},
    {Activity_OneYuanBuy, 6},
    {Activity_CashShop, 6},
    {Activity_LimitShop, 6},
    {Activity_ProMultiTreasure, 12},
    {Activity_ProScoreTreasure, 16},
    {Activity_Lottery, 18},
    {Activity_FriendGift, 20},
    {Activity_ArmyBattle, 20},
    {Activity_WorldBoss2, 22, 4},
    {Activity_TalentLottery, 30},
    {Activity_Tour, 34, 5},
    // The war is fought here every afternoon, in rounds from twenty past each hour, so that it can be tried on any day
    // and the start of each hour leaves the city's battle button to the world boss.
    {Activity_RemoteArena, 45, 6, 20},
};

bool isInHours(const ActivitiesRow& row, const std::tm& now, int rounds_from) {
    if (rounds_from >= 0 && now.tm_min < rounds_from) return false;
    const auto days = rounds_from >= 0 ? std::vector<int>{} : row->week_day();
    const int weekday = now.tm_wday == 0 ? 7 : now.tm_wday;
    if (!days.empty() && std::ranges::count(days, weekday) == 0) return false;
    const auto start = row->everyday_time();
    const int minutes_in = (now.tm_hour - start.hour) * 60 + now.tm_min - start.minute;
    return minutes_in >= 0 && minutes_in < row->keep_time();
}

/// Seconds from `now` to the end of the hours in which the row runs, or nothing when it is not running.
std::optional<int> secondsLeftInHours(const ActivitiesRow& row, const std::tm& now, int rounds_from) {
    if (!isInHours(row, now, rounds_from)) return std::nullopt;
    const auto start = row->everyday_time();
    const int into_hours = ((now.tm_hour - start.hour) * 60 + now.tm_min - start.minute) * 60 + now.tm_sec;
    int left = row->keep_time() * 60 - into_hours;
    // A round ends with its hour.
    if (rounds_from >= 0) left = std::min(left, 3600 - (now.tm_min * 60 + now.tm_sec));
    return left;
}

Int32Array statesOf(Role& role) {
    Int32Array states;
    states.mutable_array()->Resize(ActivityType_MAX, static_cast<int>(ActivityState::Closed));
    for (const auto& [activity, level, hours_row, rounds_from] : kOpenings) {
        if (role.player().level() < level) continue;
        const auto hours = csv<ActivitiesRow>(hours_row);
        const bool running = hours && isInHours(hours, role.world.calendar(), rounds_from);
        states.set_array(activity - 1, static_cast<int>(running ? ActivityState::Running : ActivityState::Open));
    }
    for (const auto& exception : role.get(kExceptions).array()) states.set_array(exception.id() - 1, exception.value());
    return states;
}

void keepUp(Role& role) {
    if (!role.get(kAnnounced).array().empty()) role.get(kAnnounced) = statesOf(role);
}

}  // namespace

void setActivity(Role& role, ActivityType activity, ActivityState state) {
    auto& exceptions = *role.get(kExceptions).mutable_array();
    removeIf(exceptions, [activity](const auto& exception) { return exception.id() == activity; });
    *exceptions.Add() = PROTO<Int32IDValue>(activity, static_cast<int>(state));
}

int promotionEnd(const World& world) {
    constexpr int kDay = 24 * 60 * 60;
    const int weekday = world.calendar().tm_wday == 0 ? 7 : world.calendar().tm_wday;
    return world.dayStart() + (8 - weekday) * kDay;
}

std::optional<int> secondsLeftOf(Role& role, ActivityType activity) {
    for (const auto& opening : kOpenings) {
        if (opening.activity != activity || opening.hours_row == 0) continue;
        if (role.player().level() < opening.level) return std::nullopt;
        const auto hours = csv<ActivitiesRow>(opening.hours_row);
        if (!hours) return std::nullopt;
        return secondsLeftInHours(hours, role.world.calendar(), opening.rounds_from);
    }
    return std::nullopt;
}

void requireActivity(Role& role, ActivityType activity) {
    require(statesOf(role).array(activity - 1) != static_cast<int>(ActivityState::Closed), ERROR_ACTIVE_CLOSED);
}

void addActivities(Rules& rules) {
    rules.on_login.push_back([](Role& role) {
        role.get(kAnnounced) = statesOf(role);
        if (!role.changed(kAnnounced)) role.push(ACTIVE_BTN_NOTIFY, role.get(kAnnounced));
    });
    rules.on_request.push_back(keepUp);
    rules.on_refresh.push_back(keepUp);
    rules.onChange(kAnnounced, [](Role& role, const Int32Array&, const Int32Array& states) {
        if (!states.array().empty()) role.push(ACTIVE_BTN_NOTIFY, states);
    });
}

}  // namespace sandbox
