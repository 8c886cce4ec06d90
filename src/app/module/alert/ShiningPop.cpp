/*
 * Loads the given layout into a dark closable layer, wires its close button, and starts the
 * turning light and the scaling entrance.
 */
#include "app/module/alert/ShiningPop.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/action/Actions.h"

namespace korvane {

ShiningPop::ShiningPop(std::string_view layout)
    : PopupLayer({.opacity = 220, .closable = true, .result = true}), main_node(Layouts::loadJson(*this, layout)) {
    // onBtnClose is virtual, so a derived class's override answers the button although the base
    // binds it here.
    stroke(
        main_node->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, &ShiningPop::onBtnClose)));
    main_node->child("back_light")->run(act::forever(act::rotateBy(3, 360)));
    helper::action::scalePop(main_node, 0.2, 0.8);
}

}  // namespace korvane
