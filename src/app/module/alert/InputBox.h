#pragma once

#include "app/helper/ui/PopHelper.h"
#include "app/module/alert/DialogBox.h"

namespace korvane {

/// Asks for a line of text.
class InputBox : public DialogBox {
public:
    InputBox(const std::string& text, InputButton ok, InputButton cancel, std::string_view default_text);
};

}  // namespace korvane
