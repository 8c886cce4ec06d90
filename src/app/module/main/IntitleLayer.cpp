/*
 * Lets a new player type or roll a name and sends it to the server. The pop-up ends in finish,
 * reached either from an accepted reply or from a name that the player's record already holds. An
 * empty field sends nothing and leaves the pop-up open.
 */
#include "app/module/main/IntitleLayer.h"

#include "app/comm/RandomName.h"
#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/base/Runtime.h"

namespace korvane {

IntitleLayer::IntitleLayer(Answer<void(const std::string&)> ok_callback) : ok_callback(std::move(ok_callback)) {
    name("IntitleLayer");
    const auto root = Layouts::loadJson(*this, "IntitleLayer.csb");
    input_name = EditBox::convertTextField(root->child<TextField>("input_name"), {}, Align::Center);
    root->child<Widget>("img_dice")->onTouch(ClickServices::commClickHandler(this, &IntitleLayer::onBtnDice));
    root->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &IntitleLayer::onBtnOk));
    // Offers a first name at once; it writes to input_name, so it has to come after the edit box
    // has been made.
    onBtnDice();
    helper::action::scalePop(root);
}

void IntitleLayer::onBtnDice() {
    input_name->setString(RandomName_Client(nameLists(config().game.USE_LANG), runtime().random));
}

void IntitleLayer::onBtnOk(Ref<Widget> button) {
    // The server has taken an earlier try whose reply got lost, and would refuse every further one.
    if (const auto held = state::player().getPlayerInfo().name(); !held.empty()) return finish(held);
    const auto name = input_name->getString();
    // The record is still without a name here, so this is a first try or a repeat after a refusal.
    if (!name.empty()) set_name.send(PROTO<Base_pb::StringKey>(name), {}, button);
}

void IntitleLayer::onSetNameResp(const Base_pb::StringKey& accepted) {
    // A reply without a name names nothing; the record that the server pushed before it may.
    const auto name = accepted.key().empty() ? state::player().getPlayerInfo().name() : accepted.key();
    // With a name in neither the reply nor the record, the pop-up stays open for another try.
    if (!name.empty()) finish(name);
}

// Both callers pass a string of their own, so the name does not depend on the edit box, which
// leaves with the pop-up.
void IntitleLayer::finish(const std::string& name) {
    removeFromParent();
    ok_callback(name);
    helper::sdk::onLog(AppEvent::LOGIN);
    helper::sdk::onLog(AppEvent::REGISTER);
}

}  // namespace korvane
