/*
 * Asks for a confirmation and keeps the tick of its check box directly in the game settings, with
 * no copy of its own. Entering clears the flag, and each touch of the box inverts it.
 */
#include "app/module/alert/EquipOnce.h"

#include "app/config/Config.h"
#include "app/face/Click.h"
#include "engine/widget/Text.h"

namespace korvane {

EquipOnce::EquipOnce(const std::string& title, const std::string& title2, OnceKey key, Answer<void()> on_ok,
                     Answer<void()> on_cancel)
    // It stands at once, without the other boxes' pop.
    : DialogBox("EquipOnce.csb", {.opacity = 100}, false), key(key) {
    name("EquipOnce");
    panel->child<Text>("Text")->setRich(title);
    panel->child<Text>("Text_2")->setRich(title2);
    setUpButton("bt_1", "", [this, on_ok] { closeAndCall(on_ok); });
    setUpButton("bt_2", "", [this, on_cancel] { closeAndCall(on_cancel); });
    panel->child<Widget>("check_box")->onTouch(ClickServices::tintClickHandler(this, &EquipOnce::onAuto));
}

// Returns a reference so that checkBox() can write through it. Any key other than DIAMOND_ONCE
// ends up at EQUIP_SPECIAL_ONCE, so a new key needs its own case.
bool& EquipOnce::flag() const {
    auto& flags = config().game.ONCE_SURE;
    return key == OnceKey::DIAMOND_ONCE ? flags.DIAMOND_ONCE : flags.EQUIP_SPECIAL_ONCE;
}

void EquipOnce::checkBox(bool check) {
    flag() = check;
    panel->child("check_box/img")->visible(check);
}

}  // namespace korvane
