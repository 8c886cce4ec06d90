#pragma once

#include <string>
#include <vector>

#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// How a team room comes to its battle.
enum class RoomStart {
    /// The leader touches the start, and may kick members and invite others to the world and guild channels; the
    /// stage's cost shows.
    ByLeader,
    /// A countdown to the room's start time, at which the leader's device asks for the start. While the room is full
    /// the way back is closed, and it opens again when the countdown ends without a start.
    AtCountdown,
};

struct TeamRoomArgs {
    int seats = 0;
    RoomStart start = RoomStart::ByLeader;
    /// Where the chat and the battle come back to.
    std::string return_scene;
    LogicMsg_pb::BattleListTypes list_type = LogicMsg_pb::BATTLE_LIST_TYPE_COMMON;
    /// Asked once the player is no longer among the members.
    Answer<void()> go_back;
    /// Opens or closes the scene's way back; empty where the way back stays open.
    Answer<void(bool)> back_enabled;
};

/// The room view of a team battle that the player sits in: its members in their seats, the stage's name and rewards,
/// and the chat; it comes to the battle by its start rule. It leaves the room whenever it goes. Its opener feeds it
/// the room's record and the start's word as they come, with it as their owner.
class TeamRoom : public Layer {
public:
    TeamRoom(TeamRoomArgs args, LogicMsg_pb::TableTeamInfo room);

    const LogicMsg_pb::TableTeamInfo& room() const { return record; }
    Ref<Widget> startButton() const;
    /// A new record of any room: this one's shows.
    void onRecord(const LogicMsg_pb::TableTeamInfo& room);
    /// The leader's own answer or the server's word to the others.
    void onStart(const Base_pb::Int32Value& reply);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void placeSeats();
    void showRewards();
    void wireLeader();
    /// False, and the opener is asked to go back, when the player is no longer in the room.
    bool showMembers();
    void linePower(Widget& seat);
    void onSeat(int place);
    void onInvite(int channel, Ref<Widget> button);
    void countDown(int members);
    void tick(int members);
    void stopCountdown();
    void setBackEnabled(bool enabled) const;

    TeamRoomArgs args;
    LogicMsg_pb::TableTeamInfo record;
    Ref<Widget> root;
    std::vector<Ref<Widget>> seats;
    Timer ticker;
    int ticks = 0;
    bool left = false;
    Request<Base_pb::Int32Value> start;
    Request<LogicMsg_pb::TableTeamInfo> kick;
    /// By channel; each goes once while the view is open, and again after a refusal.
    Request<void, Ref<Widget>> invite;
};

}  // namespace korvane
