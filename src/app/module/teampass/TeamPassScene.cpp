#include "app/module/teampass/TeamPassScene.h"

#include "app/component/TopBar.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/teampass/TeamPassMainLayer.h"
#include "app/module/teampass/TeamPassMyTeamLayer.h"
#include "app/module/teampass/TeamPassTeamLayer.h"
#include "app/system/Router.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 99;

}  // namespace

TeamPassScene::TeamPassScene(TeamPassArgs args) : target_table_team_info(std::move(args.room)) {
    const auto backdrop = make<Image>("ui/asset/team_pass_bg.jpg");
    backdrop->size(screenSize()).anchor(kCenter).pos(screenSize().at({0.5, 0.5}));
    addChild(backdrop, -1);
    const std::optional<int> stage =
        target_table_team_info ? std::optional(target_table_team_info->enemy_team_id()) : args.stage;
    main_layer = add<TeamPassMainLayer>(Ref<TeamPassScene>(this), stage);
    top_bar = make<TopBar>([this] { goBack(); });
    addChild(top_bar, kTopBarZ);
}

void TeamPassScene::onEnter() {
    Layer::onEnter();
    if (target_table_team_info) openRoom(*std::exchange(target_table_team_info, nullptr));
}

void TeamPassScene::showRoomScreen(Ref<Node> screen) {
    if (team_layer) team_layer->removeFromParent();
    team_layer = screen;
    addChild(screen, kRoomZ);
}

void TeamPassScene::openRoomList(int stage) {
    target_enemy_team_id = stage;
    is_need_leave_team = false;
    showRoomScreen(make<TeamPassTeamLayer>(Ref<TeamPassScene>(this), stage));
}

void TeamPassScene::openRoom(const LogicMsg_pb::TableTeamInfo& room) {
    target_enemy_team_id = room.enemy_team_id();
    is_need_leave_team = true;
    showRoomScreen(make<TeamPassMyTeamLayer>(Ref<TeamPassScene>(this), room));
}

void TeamPassScene::goBack() {
    if (!team_layer) return static_cast<void>(Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade}));
    // Leaving a room view sends the leave, as the view goes.
    if (std::exchange(is_need_leave_team, false)) return openRoomList(target_enemy_team_id);
    team_layer->removeFromParent();
    team_layer = {};
}

}  // namespace korvane
