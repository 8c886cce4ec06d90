#pragma once

#include <array>
#include <optional>

#include "app/comm/RAMapHelper.h"
#include "app/face/Request.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/protobuf/logic/RemoteArena.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The cross-server war's map: 21 positions joined by roads, each flying its holder's flag, in colour where the
/// player's side reaches, and the markers of the player's two teams. A tap on a position asks the server about the
/// roads the teams would take there; a tap on the own home opens the teams.
class CitadelScene : public Layer {
public:
    explicit CitadelScene(CitadelArgs args = {});

    int side() const { return group; }
    const std::optional<RAMapHelper::Holders>& holders() const { return simplePosList; }
    /// The last record of team 1 or 2, empty until the player's state names it.
    const LogicMsg_pb::RemoteArenaTeam& team(int no) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBtnBuildingClick(int pos);
    void onBtnSupremeClick(int pos);
    void onGroupRoadCheck(int pos);
    void onPlayerInfo(const LogicMsg_pb::RemoteArenaPlayerInfo& info);
    void onPosList(const LogicMsg_pb::RemoteArenaPosSimpleList& list);
    void onPosSimple(const LogicMsg_pb::RemoteArenaPosSimple& pos);
    void onRoadChecked(const LogicMsg_pb::RemoteArenaPosCheckList& reply);
    void onBack();
    /// The position detail has closed: the teams may have moved.
    void remoteArenaFactoryLayerOutCallBack();

    void SetArenaPlayerInfo(const LogicMsg_pb::RemoteArenaPlayerInfo& info);
    void setArmyFlag();
    void placeArmy(Ref<Node> marker, Ref<Node> build, double offset);
    void reflashBuild(const LogicMsg_pb::RemoteArenaPosSimple& pos);
    void showReachable();
    void updateSupremeGray();
    Ref<Node> build(int pos) const;

    CitadelArgs args;
    Ref<Panel> root;
    int group = LogicMsg_pb::RA_GROUP_GRAY;
    std::optional<RAMapHelper::Holders> simplePosList;
    std::array<std::optional<LogicMsg_pb::RemoteArenaTeam>, 2> groupInfo;
    bool first = true;

    Request<LogicMsg_pb::RemoteArenaPlayerInfo> player_info;
    Request<LogicMsg_pb::RemoteArenaPosSimpleList> pos_list;
    Request<LogicMsg_pb::RemoteArenaPosCheckList> check_road;
};

}  // namespace korvane
