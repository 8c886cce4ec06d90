#pragma once

// What the sheets of carriers and pets show alike: the name, the power and the stars at the top, and attributes two to
// a line below.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace korvane {

class PropertyView;

namespace unit_sheet {

struct Heading {
    std::string name;
    int quality = 0;
    /// An owned unit's; absent for one shown as it is first made, which shows neither power nor stars.
    std::optional<int> level;
    double power = 0;
    int star = 0;
};

/// Fills the sheet's "panel_power" and its stars "star1" to "star5".
void showHeading(Node& root, const Heading& heading);
/// Lines of two attributes each, "<colour>name : <g>value", the names by their text keys.
void pushPairs(PropertyView& view, std::string_view colour, const std::vector<std::pair<const char*, double>>& values);
std::string upper(std::string text);

}  // namespace unit_sheet
}  // namespace korvane
