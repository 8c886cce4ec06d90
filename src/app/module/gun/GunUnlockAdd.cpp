/*
 * Asks the server for the attribute totals of gun activation and lists them in a popup. The query
 * is tied to its command and to onActivationResp in the constructor, sent shortly after entering,
 * and its answer fills the panel.
 */
#include "app/module/gun/GunUnlockAdd.h"

#include "app/component/PropertyView.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {

GunUnlockAdd::GunUnlockAdd()
    : PopupLayer({.closable = true}), query(this, GameCmd_pb::GUN_ACTIVATION_ATTR, &GunUnlockAdd::onActivationResp) {
    name("GunUnlockAdd");
    root = Layouts::loadJson(*this, "GunUnlockAdd.csb");
    const auto bg = root->child("img_bg");
    bg->child<Text>("label_hint")->setRich(LANG("GUN_UNLOCK_ADD_HINT"));
    const auto ok = bg->child<Widget>("btn_ok");
    stroke(ok);
    ok->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(bg);
}

void GunUnlockAdd::onEnter() {
    perform([this] { query.send(); }, 0.2);
}

void GunUnlockAdd::onActivationResp(const Base_pb::AttributeAddList& totals) {
    const auto place = root->child("img_bg/bg");
    // Leaves a margin of 5 at the sides and 3 above and below: a panel of 400 by 300 holds a view
    // of 390 by 294 at (5, 3).
    const auto view = make<PropertyView>(Size(place->size().width - 10, place->size().height - 6));
    view->pos(5, 3);
    // Clears the panel first, so a repeated answer replaces the list instead of lying over it.
    place->removeAllChildren();
    place->addChild(view);
    int lines = 0;
    for (const auto& entry : totals.list()) {
        const auto name = helper::logic::attributeName(entry.type());
        // An attribute without a name is skipped before the count goes up, so the stripes still
        // fall on the second, fourth and sixth visible lines.
        if (name.empty()) continue;
        view->pushText({name, 20, COLOR_ORANGE},
                       {.value = RowText("<g>+" + std::to_string(entry.value())), .stripe = ++lines % 2 == 0});
    }
}

}  // namespace korvane
