#pragma once

#include <optional>
#include <utility>

#include "app/helper/ui/PopHelper.h"
#include "app/module/alert/DialogBox.h"

namespace korvane {

/// A message with one or two buttons.
class Alert : public DialogBox {
public:
    Alert(const std::string& text, AlertButton ok, std::optional<BoxButton<>> cancel);

    /// The second is empty when there is only one.
    std::pair<Ref<Button>, Ref<Button>> getButtons() const { return {first, second}; }

private:
    Ref<Button> first;
    Ref<Button> second;
};

}  // namespace korvane
