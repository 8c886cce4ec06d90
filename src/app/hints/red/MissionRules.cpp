#include <array>

#include "app/comm/Bits.h"
#include "app/config/Module.h"
#include "app/csv/rows/MissionRow.h"
#include "app/global/CommManager.h"
#include "app/global/MissionManager.h"
#include "app/hints/red/RuleTerms.h"

namespace korvane::red_rules {
namespace {

constexpr std::array kWeeklyMissions{40001, 40002, 40003};
constexpr int kEventDays = 7;
constexpr int kSevenTargets = 7;
constexpr int kSevenChallenges = 8;

constexpr double kSecondsPerDay = 86'400;

bool isEventDay(int day) {
    return day >= 1 && day <= kEventDays;
}

/// The login badge counts the days as the event's own screen does: a day begins at local midnight, the role's first
/// day at the midnight before it was made.
bool hasLoginDayBegun(int day) {
    return isEventDay(day) && day <= player().getLoginDays();
}

/// A day's own badges, and the targets' and challenges' badges, count whole 24-hour periods from the moment the role
/// was made, its first day being the first of them.
bool hasDayElapsed(int day) {
    const auto since = static_cast<double>(state::comm().serverTime() - player().create_time());
    return isEventDay(day) && day <= 1 + since / kSecondsPerDay;
}

bool isLoginRewardLeft(int day) {
    return !hasBit(player().flag_seven_day_reward_login(), day);
}

bool isMet(const ConfigMsg_pb::MissionCondition& condition) {
    return condition.has_num() && condition.has_current() && condition.num() <= condition.current();
}

bool hasSevenDayReward(int type, std::optional<int> only_day = {}) {
    return any_of(state::mission().acceptedMissions(), [&](const auto& mission) {
        const auto row = csv<MissionRow>(mission->mission_id());
        const int day = mission->mission_id() / 100 % 10;
        return row && row->mission_type() == type && day == only_day.value_or(day) && hasDayElapsed(day) &&
               any_of(mission->complete_list().list(), isMet);
    });
}

}  // namespace

bool MissionCheck(std::optional<int> type) {
    const auto is_done = [&](int wanted) {
        return type.value_or(wanted) == wanted && !state::mission().getCompleteMission(wanted).empty();
    };
    return is_done(ConfigMsg_pb::MISSION_TYPE_ACHIEVEMENT) ||
           (is_done(ConfigMsg_pb::MISSION_TYPE_DAILY) && isOpen(Module::MISSION_DAILY));
}

bool WeekRewardCheak() {
    return any_of(kWeeklyMissions, [](int id) {
        const auto mission = state::mission().getMissionInfoById(id);
        return mission && mission->status() == LogicMsg_pb::MISSION_STATUS_ACCEPTED &&
               MissionManager::isComplete(*mission);
    });
}

bool SevenCheck() {
    return SevenLoginCheck() || SevenTargetCheck() || SevenChallengeCheck();
}

bool SevenLoginCheck() {
    for (int day = 1; day <= kEventDays; ++day) {
        if (hasLoginDayBegun(day) && isLoginRewardLeft(day)) return true;
    }
    return false;
}

bool SevenTargetCheck() {
    return hasSevenDayReward(kSevenTargets);
}

bool SevenChallengeCheck() {
    return hasSevenDayReward(kSevenChallenges);
}

bool SevenLoginDayCheck(int day) {
    return hasDayElapsed(day) && isLoginRewardLeft(day);
}

bool SevenTargetDayCheck(int day) {
    return hasSevenDayReward(kSevenTargets, day);
}

bool SevenChallengeDayCheck(int day) {
    return hasSevenDayReward(kSevenChallenges, day);
}

}  // namespace korvane::red_rules
