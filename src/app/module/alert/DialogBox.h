#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/face/PopupLayer.h"
#include "engine/widget/Button.h"

namespace korvane {

/// The base of the shared boxes: a layout whose "img_bg" pops open.
class DialogBox : public PopupLayer {
protected:
    /// The box comes in with a pop of its scale unless `pops` is false.
    explicit DialogBox(std::string_view layout, PopupOptions options = {}, bool pops = true);

    /// Wires a button of the panel. An empty title keeps the layout's.
    Ref<Button> setUpButton(std::string_view name, const std::string& title, std::function<void()> on_click);
    void closeAndCall(const Answer<void()>& answer);

    Ref<Node> panel;
};

}  // namespace korvane
