/*
 * Opens the common small pop-up with the help text for the given kind, either main scene or gift
 * choice.
 */
#include "app/module/gift/GiftHelpLayer.h"

#include "app/component/CommProperty.h"
#include "app/config/Lang.h"

namespace korvane {

void GiftHelpLayer::open(Kind kind) {
    CommProperty::open(LANG("HELP"), {.layout = "CommPropertySmall"})
        ->pushText(LANG(kind == Kind::Main ? "GIFTSYSTEM_MAIN_HELP" : "GIFTSYSTEM_SELECT_HELP"));
}

}  // namespace korvane
