/*
 * Collects a password and a lowest power, and sends them with the stage as a request for a new
 * room. The sender belongs to whoever opened the form, so the form listens for the TABLE_CREATE
 * message itself and removes itself when it comes. A power that cannot be read stops the request
 * and leaves the form open.
 */
#include "app/module/teampass/TeamPassCreateLayer.h"

#include "app/comm/TeamRooms.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace korvane {
namespace {

// The carousel and the room view check this same step number, so the three must change together.
constexpr int kGuideStep = 159;
constexpr double kGuideDelay = 0.1;

}  // namespace

TeamPassCreateLayer::TeamPassCreateLayer(int stage, SendThrough<LogicMsg_pb::TableTeamInfo> create)
    : stage(stage), create(std::move(create)) {
    name("TeamPassCreateLayer");
    root = Layouts::loadJson(*this, "TeamPassCreateLayer.csb");
    helper::action::scalePop(root->child("img_bg"));
    // The label is rich text, so the player's name goes through literal to be shown as it is
    // written.
    root->child<Text>("img_bg/text_1/label")
        ->setRich(LANG("TEAM_PASS_TEAM_NAME", {{"name", literal(state::player().name())}}));
    password = root->child<TextField>("img_bg/text_2/input");
    power = root->child<TextField>("img_bg/text_3/input");
    root->child<Widget>("img_bg/btn_yes")
        ->onTouch(ClickServices::commClickHandler(this, &TeamPassCreateLayer::onBtnYes));
    root->child<Widget>("img_bg/btn_no")->onTouch(ClickServices::commCloseHandler(this));
    hear<LogicMsg_pb::TableTeamInfo>(GameCmd_pb::TABLE_CREATE, this, [this](const auto&) { removeFromParent(); });
}

void TeamPassCreateLayer::onEnter() {
    PopupLayer::onEnter();
    if (state::guide().checkGuide({kGuideStep}) == kGuideStep) {
        state::guide().makeMask(*this, root->child("img_bg/btn_yes"), {.delay = kGuideDelay});
    }
}

void TeamPassCreateLayer::onBtnYes(Ref<Widget> button) {
    // The power is parsed before the request is built, so a wrong entry sends nothing; the
    // password goes out as typed, even when empty.
    const auto min_power = team_rooms::parseMinPower(power->text());
    if (!min_power) return helper::pop::message(LANG("TEAM_PASS_POWER_WRONG"));
    LogicMsg_pb::TableCreate request;
    request.set_table_type(LogicMsg_pb::TABLE_TYPE_GROUP_HERO);
    request.set_enemy_team_id(stage);
    request.set_password(password->text());
    request.set_min_power(*min_power);
    create.send(request, {}, button);
}

}  // namespace korvane
