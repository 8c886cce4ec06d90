#pragma once

#include <set>

#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {

/// The missions that the player holds, and the ids of those that are finished for good.
class MissionManager {
public:
    /// Raised after every write to the accepted and finished missions: a login's lists, a push.
    Changed changed;

    /// Every write below raises `changed` itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    using Mission = LogicMsg_pb::MissionInfo;
    using Missions = RecordList<Mission, &Mission::mission_id>;

    /// Whether its first condition is met. A mission without a condition is not complete.
    static bool isComplete(const Mission& mission);

    void setAcceptedData(const LogicMsg_pb::MissionInfoList& list);
    void setFinishedData(const Base_pb::Int32Array& ids);
    /// Overwrites a held mission; one that is not held changes nothing and says nothing.
    void updateMission(const Mission& mission);
    /// Overwrites the held ones and appends the others.
    void putMissions(const LogicMsg_pb::MissionInfoList& missions);
    /// Drops the held ones among them.
    void removeMissions(const Base_pb::Int32Array& ids);
    /// Drops a held mission that was claimed, and keeps it as finished for good when it cannot be repeated. False,
    /// with nothing changed, when it is not held.
    bool finishMission(int mission_id, bool for_good);

    const Missions& acceptedMissions() const { return accepted_mission_list; }
    const std::set<int>& finishedIds() const { return finished_id_map; }

    Record<Mission> getMissionInfoById(int mission_id) const { return accepted_mission_list.find(mission_id); }
    Records<Mission> getCompleteMission(int type) const;
    Records<Mission> getUnCompleteMission() const;
    /// The daily missions, then the achievements; within each, complete ones first and then by id.
    Records<Mission> getAllMission() const;
    int getDailyMissionNum() const;
    /// Complete ones first, otherwise in the server's order.
    Records<Mission> getMissionByType(int type) const;

private:
    Missions accepted_mission_list;
    std::set<int> finished_id_map;
};

namespace state {

/// The session's missions. Throws before the first login.
MissionManager& mission();

}  // namespace state

}  // namespace korvane
