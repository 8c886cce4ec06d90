#pragma once

#include <array>

#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/system/Request.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TeamPassScene;

/// The co-op room that the player sits in: its three members, the stage's rewards and cost, and for the leader the
/// start and the kicks; invitations to the world and guild channels, and the chat. It leaves the room whenever it
/// goes, and asks the scene to go back once the player is no longer among the members.
class TeamPassMyTeamLayer : public Layer {
public:
    TeamPassMyTeamLayer(Ref<TeamPassScene> scene, LogicMsg_pb::TableTeamInfo room);

    static constexpr int kSlots = 3;

    const LogicMsg_pb::TableTeamInfo& room() const { return record; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onRecord(const LogicMsg_pb::TableTeamInfo& room);
    /// False, and the scene is asked to go back, when the player is no longer in the room.
    bool showMembers();
    void showRewards();
    void onSlot(int place);
    void onInvite(int channel, Ref<Widget> button);
    void onStartResp(const Base_pb::Int32Value& reply);

    Ref<TeamPassScene> scene;
    LogicMsg_pb::TableTeamInfo record;
    Ref<Widget> root;
    std::array<Ref<Widget>, kSlots> slots;
    bool left = false;
    Request<Base_pb::Int32Value> start;
    Request<LogicMsg_pb::TableTeamInfo> kick;
    /// By channel; each goes once while the view is open, and again after a refusal.
    Request<void, Ref<Widget>> invite;
};

}  // namespace korvane
