/*
 * Holds the event's main layer, the room view laid over it and the top bar, and switches between
 * them. The main layer calls openRoom once it has a team room, and the room view gets goBack and
 * setBackEnabled as handlers. Whether team_layer is set decides what the back button does.
 */
#include "app/module/indiana/IndianaScene.h"

#include "app/comm/TeamRooms.h"
#include "app/component/TeamRoom.h"
#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/indiana/IndianaMainLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"

namespace korvane {
namespace {

// The room view lies above the main layer and below the top bar, so the back button stays in reach
// while a room is open.
constexpr int kTopBarZ = 99;
constexpr int kRoomZ = 10;
/// The event's screen sits a little below the origin.
constexpr double kMainOffset = -15;

}  // namespace

IndianaScene::IndianaScene(IndianaArgs) {
    const auto backdrop = make<Image>("ui/asset/hero_bg.jpg");
    backdrop->size(screenSize()).anchor(kCenter).pos(screenSize().at({0.5, 0.5}));
    addChild(backdrop, -1);
    main_layer = add<IndianaMainLayer>(handler(this, &IndianaScene::openRoom));
    main_layer->pos({0, kMainOffset});
    top_bar = make<TopBar>(handler(this, &IndianaScene::goBack));
    addChild(top_bar, kTopBarZ);
}

void IndianaScene::openRoom(const LogicMsg_pb::TableTeamInfo& room) {
    // A room view still up is taken down first, so there is at most one.
    if (team_layer) team_layer->removeFromParent();
    const auto view = make<TeamRoom>(TeamRoomArgs{.seats = team_rooms::kApartSeats,
                                                  .start = RoomStart::AtCountdown,
                                                  .return_scene = IndianaArgs::kScreen,
                                                  .go_back = handler(this, &IndianaScene::goBack),
                                                  .back_enabled = handler(this, &IndianaScene::setBackEnabled)},
                                     room);
    // The room view, not the scene, is registered as the listener for the room's notices.
    for (const int cmd : {GameCmd_pb::TABLE_JOIN_NOTIFY, GameCmd_pb::TABLE_LEAVE_NOTIFY, GameCmd_pb::TABLE_KICK}) {
        hear<LogicMsg_pb::TableTeamInfo>(cmd, view.get(), &TeamRoom::onRecord);
    }
    // The leader's own answer and the server's word to the others alike.
    hear<Base_pb::Int32Value>(GameCmd_pb::TABLE_START_GAME, view.get(), &TeamRoom::onStart);
    team_layer = view;
    team_layer->name(kRoomName);
    addChild(team_layer, kRoomZ);
    // The room takes the raid's place, whose ribbon and help would peek out around it.
    main_layer->hide();
}

void IndianaScene::goBack() {
    if (!team_layer) return static_cast<void>(Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade}));
    // The room view leaves the room as it goes.
    team_layer->removeFromParent();
    // Clearing the reference makes the next press of back lead to the city. The button is enabled
    // again last, as a full room may have closed it.
    team_layer = {};
    main_layer->show();
    setBackEnabled(true);
}

// Greys the button and blocks its touch together, so it never looks closed while still answering.
void IndianaScene::setBackEnabled(bool enabled) {
    const auto back = top_bar->main_node->child<Widget>("btn_back");
    gray(back, !enabled, {.touch = enabled});
}

}  // namespace korvane
