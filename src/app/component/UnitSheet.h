#pragma once

// What the sheets of carriers and pets show alike: the name, the power and the stars at the top, and attributes two to
// a line below.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/helper/links/HeroArgs.h"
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

/// A unit not owned yet shows as it is first made.
inline constexpr int kFirstStar = 1;
inline constexpr int kFirstQuality = 10;

/// The unit that a sheet shows: the owned one that `find(id, other)` gives, or its kind as it is first made.
template <class Info, class Find>
Info shownUnit(const UnitView& unit, Find find, void (Info::*set_kind)(std::int32_t)) {
    Info info;
    if (!unit.preview) {
        if (const auto found = find(unit.id, unit.other)) info = *found;
        return info;
    }
    (info.*set_kind)(static_cast<std::int32_t>(unit.id));
    info.set_star(kFirstStar);
    info.set_quality(kFirstQuality);
    return info;
}

struct Figure {
    std::string resource_name;
    double scale = 1;
    /// Where the figure's foot stands in the half-figure's panel of this size.
    std::function<Vec2(Size half)> at;
};

/// Shows the unit's figure in the sheet's "panel_half" once it is made, while `owner` lives, and its heading.
void showUnit(Owner owner, Node& root, const Figure& figure, const Heading& heading);
/// Fills the sheet's "panel_power" and its stars "star1" to "star5".
void showHeading(Node& root, const Heading& heading);
/// Lines of two attributes each, "<colour>name : <g>value", the names by their text keys.
void pushPairs(PropertyView& view, std::string_view colour, const std::vector<std::pair<const char*, double>>& values);

}  // namespace unit_sheet
}  // namespace korvane
