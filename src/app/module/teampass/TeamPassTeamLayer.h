#pragma once

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The rooms of one co-op stage, asked for again every second while the list is open: join one, asking its password
/// where it has one, fast join, or open a room of one's own. The room joined or created goes to `open_room`, whose
/// view takes the list's place.
class TeamPassTeamLayer : public Layer {
public:
    using OpenRoom = Answer<void(const LogicMsg_pb::TableTeamInfo& room)>;

    TeamPassTeamLayer(OpenRoom open_room, int stage);

protected:
    void onEnter() override;

private:
    using Rows = RecordView<LogicMsg_pb::TableSimpleInfo>;

    void fillRow(Widget& row, const LogicMsg_pb::TableSimpleInfo& room) const;
    void onRow(const LogicMsg_pb::TableSimpleInfo& room);
    void join(int table_id, const std::string& password, Ref<Widget> button = {});
    void onRoom(const LogicMsg_pb::TableTeamInfo& room);

    OpenRoom open_room;
    int stage;
    Ref<Widget> root;
    Ref<Rows> rows;
    Timer poll;
    Request<LogicMsg_pb::TableSimpleInfoList> list;
    Request<LogicMsg_pb::TableTeamInfo> joining;
    Request<LogicMsg_pb::TableTeamInfo> create;
};

}  // namespace korvane
