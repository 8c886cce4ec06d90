/*
 * Asks for a new name, has the player confirm the cost, and sends the name to the server. The
 * constructor prefills the present name, and showPrice settles both the price label and the text
 * of the confirmation. OK turns away a blank or unchanged name, then opens the alert, whose
 * consent sends the request. The reply updates the player record and closes the pop-up.
 */
#include "app/module/avator/ChangeNameLayer.h"

#include "app/comm/Renaming.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/base/Strings.h"

namespace korvane {

ChangeNameLayer::ChangeNameLayer() : PopupLayer({.closable = true}) {
    name("ChangeNameLayer");
    const auto root = Layouts::loadJson(*this, "ChangeName.csb");
    input_name = EditBox::convertTextField(root->child<TextField>("img_bg/input_name"), {}, Align::Center);
    input_name->setString(state::player().name());
    root->child<Widget>("img_bg/btn_ok")->onTouch(ClickServices::commClickHandler(this, &ChangeNameLayer::onBtnOk));
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
    showPrice(root);
    helper::action::scalePop(root);
}

void ChangeNameLayer::showPrice(Ref<Node> root) {
    const auto label_price = root->child<Text>("img_bg/label_price");
    const auto card = csv<ItemRow>(kRenameCard);
    // A held rename card takes precedence over diamonds. The label and the confirmation are set in
    // the same branch, so that they name the same cost.
    if (card && state::item().getItemNum(kRenameCard) > 0) {
        label_price->setRich(LANG("AVATOR_NAME_PRICE_ITEM", {{"name", card->name()}}));
        confirmation = LANG("AVATOR_NAME_COST_ITEM", {{"name", card->name()}});
    } else {
        label_price->setRich(LANG("AVATOR_NAME_PRICE_DIAMOND", {{"num", kRenameDiamonds}}));
        confirmation = LANG("AVATOR_NAME_COST_DIAMOND", {{"num", kRenameDiamonds}});
    }
}

void ChangeNameLayer::onBtnOk(Ref<Widget> button) {
    // Trimming serves the blank check alone: three spaces are turned away, while the present name
    // with a space added counts as a new one.
    const auto name = input_name->getString();
    // The name's rules are the server's, which says what it refuses; it goes as it was typed.
    if (trim(name).empty() || name == state::player().name()) {
        helper::pop::message(LANG("AVATOR_CHANGE_NAME_HINT"));
        return;
    }
    // The name is captured by value, so what is sent is the text as it stood when OK was tapped.
    const auto send = [this, name, button] { change_name.send(PROTO<Base_pb::StringKey>(name), {}, button); };
    helper::pop::alert(confirmation, {owned(this, send)}, {});
}

void ChangeNameLayer::onChangeNameResp(const Base_pb::StringKey& accepted) {
    // Takes the name from the reply and not from the input, so the record holds what the server
    // accepted. It announces the change, which redraws a player panel beneath.
    state::player().rename(accepted.key());
    helper::sdk::onLog(AppEvent::LOGIN);
    helper::pop::message(LANG("AVATOR_CHANGE_NAME_SUCCESS"));
    removeFromParent();
}

}  // namespace korvane
