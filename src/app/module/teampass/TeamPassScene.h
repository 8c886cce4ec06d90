#pragma once

#include <memory>

#include "app/helper/links/StageArgs.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TopBar;
class TeamPassMainLayer;

/// The co-op team stages: the carousel of stages, and over it at most one room screen, the room list of a stage or
/// the room view. Back leads from a room view to its stage's room list, from there to the carousel, and on to the city.
class TeamPassScene : public Layer {
public:
    explicit TeamPassScene(TeamPassArgs args);

    static constexpr int kRoomZ = 10;
    static constexpr auto kRoomName = "TeamPassMyTeamLayer";

    /// In place of the room screen that is open.
    void openRoomList(int stage);
    void openRoom(const LogicMsg_pb::TableTeamInfo& room);
    void goBack();

protected:
    void onEnter() override;

private:
    void showRoomScreen(Ref<Node> screen);

    Ref<TopBar> top_bar;
    Ref<TeamPassMainLayer> main_layer;
    /// The room list or the room view, if one is open.
    Ref<Node> team_layer;
    /// Set while a room view is open, and so the back button returns to the room list.
    bool is_need_leave_team = false;
    int target_enemy_team_id = 0;
    std::shared_ptr<const LogicMsg_pb::TableTeamInfo> target_table_team_info;
};

}  // namespace korvane
