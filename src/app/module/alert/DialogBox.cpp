/*
 * Loads a box's layout, keeps its panel and gives the derived boxes a common way to wire buttons
 * and to close with an answer.
 */
#include "app/module/alert/DialogBox.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/Shortcuts.h"

namespace korvane {

DialogBox::DialogBox(std::string_view layout, PopupOptions options, bool pops)
    : PopupLayer(options), panel(Layouts::loadJson(*this, layout)->child("img_bg")) {
    if (pops) helper::action::scalePop(panel, 0.2, 0.8);
}

Ref<Button> DialogBox::setUpButton(std::string_view name, const std::string& title, std::function<void()> on_click) {
    const auto button = panel->child<Button>(name);
    if (!title.empty()) button->title(title);
    button->onTouch(ClickServices::commClickHandler(this, std::move(on_click)));
    stroke(button);
    return button;
}

// The box leaves first, so whatever the answer opens comes after it has been removed from its
// parent.
void DialogBox::closeAndCall(const Answer<void()>& answer) {
    removeFromParent();
    answer();
}

}  // namespace korvane
