#pragma once

#include <set>

#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {

/// The missions that the player holds, and the ids of those that are finished for good.
class MissionManager {
public:
    /// Raised after a push has been merged into the accepted and finished missions.
    Changed changed;

    using Mission = LogicMsg_pb::MissionInfo;

    /// Whether its first condition is met. A mission without a condition is not complete.
    static bool isComplete(const Mission& mission);

    void setAcceptedData(const LogicMsg_pb::MissionInfoList& list) { accepted_mission_list.replace(list); }
    void setFinishedData(const Base_pb::Int32Array& ids) { finished_id_map = {ids.array().begin(), ids.array().end()}; }

    Record<Mission> getMissionInfoById(int mission_id) const { return accepted_mission_list.find(mission_id); }
    Records<Mission> getCompleteMission(int type) const;
    Records<Mission> getUnCompleteMission() const;
    /// The daily missions, then the achievements; within each, complete ones first and then by id.
    Records<Mission> getAllMission() const;
    int getDailyMissionNum() const;
    /// Complete ones first, otherwise in the server's order.
    Records<Mission> getMissionByType(int type) const;

    /// Pushes edit it with `update`, `put` and `erase`.
    RecordList<Mission, &Mission::mission_id> accepted_mission_list;
    std::set<int> finished_id_map;
};

namespace state {

/// The session's missions. Throws before the first login.
MissionManager& mission();

}  // namespace state

}  // namespace korvane
