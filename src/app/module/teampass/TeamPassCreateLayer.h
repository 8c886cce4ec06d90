#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/widget/TextField.h"

namespace korvane {

/// Opens a co-op room of one stage, with a password and a lowest power for those who join, or neither. It sends
/// through the room list's request, which opens the room, and closes on the good reply.
class TeamPassCreateLayer : public PopupLayer {
public:
    TeamPassCreateLayer(int stage, SendThrough<LogicMsg_pb::TableTeamInfo> create);

protected:
    void onEnter() override;

private:
    void onBtnYes(Ref<Widget> button);

    int stage;
    SendThrough<LogicMsg_pb::TableTeamInfo> create;
    Ref<Widget> root;
    Ref<TextField> password;
    Ref<TextField> power;
};

}  // namespace korvane
