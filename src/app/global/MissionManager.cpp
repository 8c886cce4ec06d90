#include "app/global/MissionManager.h"

#include <algorithm>
#include <tuple>

namespace korvane {

using ConfigMsg_pb::MISSION_TYPE_ACHIEVEMENT;
using ConfigMsg_pb::MISSION_TYPE_DAILY;

bool MissionManager::isComplete(const Mission& mission) {
    const auto& conditions = mission.complete_list().list();
    return !conditions.empty() && conditions[0].current() >= conditions[0].num();
}

Records<MissionManager::Mission> MissionManager::getCompleteMission(int type) const {
    return accepted_mission_list.filter(
        [type](auto& mission) { return mission.mission_type() == type && isComplete(mission); });
}

Records<MissionManager::Mission> MissionManager::getUnCompleteMission() const {
    return accepted_mission_list.filter([](const Mission& mission) { return !isComplete(mission); });
}

Records<MissionManager::Mission> MissionManager::getAllMission() const {
    auto missions = accepted_mission_list.filter([](const Mission& mission) {
        return mission.mission_type() == MISSION_TYPE_DAILY || mission.mission_type() == MISSION_TYPE_ACHIEVEMENT;
    });
    std::ranges::sort(missions, {}, [](const auto& mission) {
        return std::tuple(mission->mission_type(), !isComplete(*mission), mission->mission_id());
    });
    return missions;
}

int MissionManager::getDailyMissionNum() const {
    return std::ssize(getMissionByType(MISSION_TYPE_DAILY));
}

Records<MissionManager::Mission> MissionManager::getMissionByType(int type) const {
    auto missions = getCompleteMission(type);
    for (const auto& mission : getUnCompleteMission()) {
        if (mission->mission_type() == type) missions.push_back(mission);
    }
    return missions;
}

}  // namespace korvane
