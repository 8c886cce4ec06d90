#pragma once

#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/module/citadel/CitadelRules.h"
#include "app/protobuf/Base.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

class PropertyView;

/// A team standing at a position: its side's frame and colour, its player's name and power, and the mark of its
/// number when it is one of the player's own.
class FactoryItem : public Panel {
public:
    static constexpr Size kSize{205, 74};
    explicit FactoryItem(const LogicMsg_pb::RemoteArenaTeam& team);
};

/// A position of the war in detail: who holds it and what it yields, each side's score there, the teams that stand
/// there, its report lines, and what the player's teams can do about it: march there, hurry on the way, or fight.
class FactoryLayer : public PopupLayer {
public:
    explicit FactoryLayer(CitadelPosArgs args);

protected:
    void onEnter() override;
    void onPopClose() override;

private:
    void onPosInfo(const LogicMsg_pb::RemoteArenaPosInfo& info);
    void onPlayerInfo(const LogicMsg_pb::RemoteArenaPlayerInfo& info);
    void onTeamChange(const LogicMsg_pb::RemoteArenaTeamChange& change);
    void onScoreChange(const LogicMsg_pb::RemoteArenaPosInfo& info);
    void onPosMsg(const Base_pb::Int32IDString& line);
    void SetRemoteArenaSourceInfo(const LogicMsg_pb::RemoteArenaPosInfo& info);
    void SetRemoteArenaPlayerInfo(const LogicMsg_pb::RemoteArenaPosInfo& info);
    void addRow(const LogicMsg_pb::RemoteArenaTeam& team);
    /// A word in place of a side's teams while none stand here.
    void sayWhereEmpty();
    void SetRemoteArenaMarch(const LogicMsg_pb::RemoteArenaPlayerInfo& info);
    /// Which of the player's teams the action panel stands for, then the part that shows for it.
    void CheckMarchState(const LogicMsg_pb::RemoteArenaPlayerInfo& info);
    void MarchResult();
    void showPart(citadel::ActionPart part);
    void paintMarch();
    void onFastButtonClick();
    void onRunButtonClick();
    bool ownSide(const LogicMsg_pb::RemoteArenaTeam& team) const { return team.group() == args.group; }

    CitadelPosArgs args;
    Ref<Panel> root;
    Ref<Node> bg;
    Ref<ListView> list1;
    Ref<ListView> list2;
    std::vector<citadel::Occupant> rows1;
    std::vector<citadel::Occupant> rows2;
    Ref<PropertyView> feed;
    bool first = true;
    int marchStatus = 0;
    std::optional<LogicMsg_pb::RemoteArenaTeam> arenaTeam;
    Timer march_timer;

    Request<LogicMsg_pb::RemoteArenaPosInfo> pos_info;
    Request<LogicMsg_pb::RemoteArenaPlayerInfo> player_info;
    Request<LogicMsg_pb::RemoteArenaPlayerInfo> speed_up;
};

}  // namespace korvane
