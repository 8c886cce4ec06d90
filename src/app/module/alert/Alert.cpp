/*
 * Fills the message box with a text and wires one or two buttons, each of which removes the box
 * before its answer runs, unless the first is told to keep it open.
 */
#include "app/module/alert/Alert.h"

#include "app/helper/ui/RichText.h"
#include "engine/widget/Text.h"

namespace korvane {

Alert::Alert(const std::string& text, AlertButton ok, std::optional<BoxButton<>> cancel) : DialogBox("MessageBox.csb") {
    name("Alert");
    panel->child<Text>("label_content")->setRich(text);
    first = setUpButton("btn_1", ok.title, [this, answer = ok.handler, keep_open = ok.keep_open] {
        if (!keep_open) removeFromParent();
        answer();
    });
    // The plain title must be cleared here, as setUpButton() leaves the layout's text when given
    // an empty one.
    if (!ok.rich_title.empty()) {
        first->title("");
        const auto label = make<RichText>(ok.rich_title, RichTextOptions{.font_size = ok.rich_size});
        label->anchor(kCenter).pos(first->size().center());
        first->addChild(label);
    }
    if (cancel) {
        second = setUpButton("btn_2", cancel->title, [this, answer = cancel->handler] { closeAndCall(answer); });
    } else {
        // Centres the lone button between both places, 200 and 400 giving 300, so btn_2 must still
        // be there to be measured.
        first->px((first->px() + panel->child("btn_2")->px()) / 2);
        panel->removeChild("btn_2");
    }
}

}  // namespace korvane
