#pragma once

#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// How a layout made for 960 × 640 points meets a wider screen. By default it is only centred.
struct LayoutFit {
    /// The root takes the screen's size and its children spread over it.
    bool spread = false;
    /// The paths of single nodes that move as if the layout were spread.
    std::vector<std::string_view> children;
};

/// The application's layouts, translated as they load: `Layouts::loadJson(*this, "MailLayer.csb")`.
class Layouts {
public:
    /// Loads and translates a layout, and adds it to the middle of `parent`, a node as large as the screen.
    static Ref<Panel> loadJson(Node& parent, std::string_view file, const LayoutFit& fit = {});
    /// Loads and translates a layout that the caller will place.
    static Ref<Panel> loadJson(std::string_view file);
};

}  // namespace korvane
