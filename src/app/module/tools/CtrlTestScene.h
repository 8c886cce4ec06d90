#pragma once

#include <span>
#include <string_view>

#include "app/Ui.h"

namespace korvane {

/// An empty bench for trying the UI components: it has them at hand and builds none.
class CtrlTestScene : public Layer {
public:
    CtrlTestScene();

    /// The components at hand, by name.
    static std::span<const std::string_view> components();
};

}  // namespace korvane
