/*
 * Drives the navigation with two pieces of state: team_layer holds the open screen, and
 * is_need_leave_team tells a room view from a room list. openRoomList and openRoom set the flag
 * and the stage, then hand their view to showRoomScreen, which swaps it in for the previous one.
 * The carousel gets openRoomList as its callback and the room list gets openRoom, so a change of
 * screen comes back here, and goBack reads the state to choose the next step.
 */
#include "app/module/teampass/TeamPassScene.h"

#include "app/comm/TeamRooms.h"
#include "app/component/TeamRoom.h"
#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/teampass/TeamPassMainLayer.h"
#include "app/module/teampass/TeamPassTeamLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 99;
// Shared with the room list, whose mask for this step points at the create button; the mask here
// is marked as the last.
constexpr int kGuideStep = 159;
constexpr double kGuideDelay = 0.1;

}  // namespace

TeamPassScene::TeamPassScene(TeamPassArgs args) : target_table_team_info(std::move(args.room)) {
    const auto backdrop = make<Image>("ui/asset/team_pass_bg.jpg");
    backdrop->size(screenSize()).anchor(kCenter).pos(screenSize().at({0.5, 0.5}));
    addChild(backdrop, -1);
    // A given room decides the stage, even when args.stage is set as well. args.room has been
    // moved from by now, so the member is asked.
    const std::optional<int> stage =
        target_table_team_info ? std::optional(target_table_team_info->enemy_team_id()) : args.stage;
    main_layer = add<TeamPassMainLayer>(handler(this, &TeamPassScene::openRoomList), stage);
    top_bar = make<TopBar>(handler(this, &TeamPassScene::goBack));
    addChild(top_bar, kTopBarZ);
}

void TeamPassScene::onEnter() {
    Layer::onEnter();
    // The exchange clears the field, so entering again opens nothing, while the returned pointer
    // keeps the room alive until openRoom is done.
    if (target_table_team_info) openRoom(*std::exchange(target_table_team_info, nullptr));
}

void TeamPassScene::showRoomScreen(Ref<Node> screen) {
    if (team_layer) team_layer->removeFromParent();
    team_layer = screen;
    addChild(screen, kRoomZ);
    // The rooms take the stages' place, whose ribbon, arrows and counts would peek out around them.
    main_layer->hide();
}

void TeamPassScene::openRoomList(int stage) {
    target_enemy_team_id = stage;
    is_need_leave_team = false;
    showRoomScreen(make<TeamPassTeamLayer>(handler(this, &TeamPassScene::openRoom), stage));
}

void TeamPassScene::openRoom(const LogicMsg_pb::TableTeamInfo& room) {
    target_enemy_team_id = room.enemy_team_id();
    is_need_leave_team = true;
    const auto view = make<TeamRoom>(TeamRoomArgs{.seats = team_rooms::kCoopSeats,
                                                  .start = RoomStart::ByLeader,
                                                  .return_scene = TeamPassArgs::kScreen,
                                                  .list_type = LogicMsg_pb::BATTLE_LIST_TYPE_NIGHTMARE,
                                                  .go_back = handler(this, &TeamPassScene::goBack)},
                                     room);
    view->name(kRoomName);
    for (const int cmd : {GameCmd_pb::TABLE_JOIN_NOTIFY, GameCmd_pb::TABLE_LEAVE_NOTIFY}) {
        hear<LogicMsg_pb::TableTeamInfo>(cmd, view.get(), &TeamRoom::onRecord);
    }
    showRoomScreen(view);
    // The step ends on the start, which only the leader can touch.
    if (team_rooms::isLeader(view->room(), state::player().account_id()) &&
        state::guide().checkGuide({kGuideStep}) == kGuideStep) {
        state::guide().makeMask(*view, view->startButton(), {.delay = kGuideDelay, .is_last = true});
    }
}

// From a room of stage 5, the first call clears the flag and opens the list of stage 5, the second
// removes that list and shows the carousel, and the third finds team_layer empty and enters the
// city.
void TeamPassScene::goBack() {
    if (!team_layer) return static_cast<void>(Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade}));
    // Leaving a room view sends the leave, as the view goes.
    if (std::exchange(is_need_leave_team, false)) return openRoomList(target_enemy_team_id);
    team_layer->removeFromParent();
    team_layer = {};
    main_layer->show();
}

}  // namespace korvane
