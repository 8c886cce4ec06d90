#pragma once

#include <array>

#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/system/Request.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace korvane {

class IndianaScene;

/// The apart-group room that the player waits in: four members in a row, and a countdown to the room's start time,
/// at which the leader's device asks for the start. Each member's device starts the battle on the good answer. While
/// the room is full the way back is closed, and it opens again when the countdown ends without a start.
class IndianaMyTeamLayer : public Layer {
public:
    IndianaMyTeamLayer(Ref<IndianaScene> scene, LogicMsg_pb::TableTeamInfo room);

    static constexpr int kSlots = 4;

    const LogicMsg_pb::TableTeamInfo& room() const { return record; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onRecord(const LogicMsg_pb::TableTeamInfo& room);
    bool showMembers();
    void countDown(int members);
    void tick(int members);
    void stopCountdown();
    void onStart(const Base_pb::Int32Value& reply);

    Ref<IndianaScene> scene;
    LogicMsg_pb::TableTeamInfo record;
    Ref<Widget> root;
    std::array<Ref<Widget>, kSlots> slots;
    Timer ticker;
    int ticks = 0;
    bool left = false;
    Request<Base_pb::Int32Value> start;
};

}  // namespace korvane
