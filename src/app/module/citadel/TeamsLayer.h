#pragma once

#include <array>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/module/citadel/MarchItem.h"
#include "app/protobuf/logic/RemoteArena.pb.h"

namespace korvane {

/// What the team panel and the march pop-up share: the rows of the two teams, their line-ups changed slot by slot,
/// the player's war state asked for after each change, and the speed-up and the end of a recovery.
class TeamsLayer : public PopupLayer {
protected:
    explicit TeamsLayer(PopupOptions options);

    /// Builds the row of a team with the shared callbacks and those given; the caller places it.
    Ref<MarchItem> makeRow(int no, MarchItem::Callbacks extra);
    /// Reads both line-ups again, then asks for the war state.
    void battleAllListInfo();
    /// Each good war state, from whichever request.
    virtual void onState(const LogicMsg_pb::RemoteArenaPlayerInfo& info) = 0;
    /// A good reply to this layer's own speed-up; drawn as any war state unless a layer does more.
    virtual void onSpeedUp(const LogicMsg_pb::RemoteArenaPlayerInfo& info) { onState(info); }

    std::array<Ref<MarchItem>, 2> rows;
    Request<LogicMsg_pb::RemoteArenaPlayerInfo> player_info;
    Request<LogicMsg_pb::RemoteArenaPlayerInfo> speed_up;
    Request<LogicMsg_pb::RemoteArenaPlayerInfo> clean_cd;

private:
    void place(int type, int kind, std::int64_t id, int slot);

    Request<> change;
};

}  // namespace korvane
