#pragma once

#include "app/helper/links/StageArgs.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TopBar;
class IndianaMainLayer;

/// The apart-group team battle: the event's screen, and over it the room view while the player waits in a room.
/// Back closes the room view, or else leads to the city.
class IndianaScene : public Layer {
public:
    explicit IndianaScene(IndianaArgs args);

    static constexpr auto kRoomName = "IndianaMyTeamLayer";

    void openRoom(const LogicMsg_pb::TableTeamInfo& room);
    void goBack();
    /// The room view takes the way back away while the room is full and about to start.
    void setBackEnabled(bool enabled);

private:
    Ref<TopBar> top_bar;
    Ref<IndianaMainLayer> main_layer;
    Ref<Node> team_layer;
};

}  // namespace korvane
