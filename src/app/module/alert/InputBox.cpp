/*
 * Shows a text field with a default text and hands its content to the handler of whichever button
 * is pressed, cancel included.
 */
#include "app/module/alert/InputBox.h"

#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace korvane {

InputBox::InputBox(const std::string& text, InputButton ok, InputButton cancel, std::string_view default_text)
    : DialogBox("InputBox.csb") {
    name("InputBox");
    panel->child<Text>("label_content")->setRich(text);
    const auto field = panel->child<TextField>("img_input_bg/textField");
    field->text(default_text);
    for (const auto& [button, answer] : {std::pair("btn_1", std::move(ok)), std::pair("btn_2", std::move(cancel))}) {
        setUpButton(button, answer.title, [this, field, handler = answer.handler] {
            // The handler may be empty. It gets the text as it stands, unchecked, before the box
            // is removed.
            if (handler) handler(field->text());
            removeFromParent();
        });
    }
}

}  // namespace korvane
