/*
 * Builds the pop-up from a layout that must have `label_name`, `panel` and `btn_close`. The panel
 * is swapped for a property view, to which the push methods forward.
 */
#include "app/component/CommProperty.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/widget/Button.h"

namespace korvane {

CommProperty::CommProperty(const std::string& title, const CommPropertyOptions& options)
    : PopupLayer({.closable = true}) {
    name("CommProperty");
    const auto root = Layouts::loadJson(*this, options.layout + ".csb");
    const auto label = root->child<Text>("label_name");
    stroke(label);
    // Without a colour in the options, the label keeps the layout's own.
    if (options.title_color) label->color(*options.title_color);
    label->setRich(title);
    // Has to be set before anything is pushed, since the push methods use it unchecked.
    listview = PropertyView::replace(root->child("panel"));
    stroke(root->child<Button>("btn_close")->onTouch(ClickServices::commCloseHandler(this)));
    helper::action::scalePop(root);
}

Ref<CommProperty> CommProperty::open(const std::string& title, const CommPropertyOptions& options) {
    return Router::openPopup<CommProperty>(title, options);
}

}  // namespace korvane
