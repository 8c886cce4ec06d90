/*
 * Keeps the accepted missions in a list keyed by id and the finished ones as a set of ids, and
 * answers the queries by filtering the list. Completion is not stored: each query works it out
 * from the mission's counters, so an update alone can move a mission from the incomplete to the
 * complete ones.
 */
#include "app/global/MissionManager.h"

#include <algorithm>
#include <tuple>

namespace korvane {

using ConfigMsg_pb::MISSION_TYPE_ACHIEVEMENT;
using ConfigMsg_pb::MISSION_TYPE_DAILY;

bool MissionManager::isComplete(const Mission& mission) {
    const auto& conditions = mission.complete_list().list();
    // Only the first condition counts: 3 of 3 is complete, 2 of 3 is not. The test for an empty
    // list must come first, as it guards the index.
    return !conditions.empty() && conditions[0].current() >= conditions[0].num();
}

void MissionManager::setAcceptedData(const LogicMsg_pb::MissionInfoList& list) {
    accepted_mission_list.replace(list);
    changed.emit();
}

void MissionManager::setFinishedData(const Base_pb::Int32Array& ids) {
    finished_id_map = {ids.array().begin(), ids.array().end()};
    changed.emit();
}

void MissionManager::updateMission(const Mission& mission) {
    if (accepted_mission_list.update(mission)) changed.emit();
}

void MissionManager::putMissions(const LogicMsg_pb::MissionInfoList& missions) {
    for (const auto& mission : missions.list()) accepted_mission_list.put(mission);
    changed.emit();
}

void MissionManager::removeMissions(const Base_pb::Int32Array& ids) {
    int dropped = 0;
    for (const int id : ids.array()) dropped += accepted_mission_list.erase(id) ? 1 : 0;
    if (dropped > 0) changed.emit();
}

bool MissionManager::finishMission(int mission_id, bool for_good) {
    // The erase decides: an id that is not held never enters the finished set, even with
    // `for_good`.
    if (!accepted_mission_list.erase(mission_id)) return false;
    if (for_good) finished_id_map.insert(mission_id);
    changed.emit();
    return true;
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
        // Tuples compare from left to right and false sorts before true, hence the negation that
        // puts complete missions first within their type.
        return std::tuple(mission->mission_type(), !isComplete(*mission), mission->mission_id());
    });
    return missions;
}

int MissionManager::getDailyMissionNum() const {
    return std::ssize(getMissionByType(MISSION_TYPE_DAILY));
}

Records<MissionManager::Mission> MissionManager::getMissionByType(int type) const {
    // Two passes, complete then incomplete, each keep the list's order, so no sort is needed.
    auto missions = getCompleteMission(type);
    for (const auto& mission : getUnCompleteMission()) {
        if (mission->mission_type() == type) missions.push_back(mission);
    }
    return missions;
}

}  // namespace korvane
