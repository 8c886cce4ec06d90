#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// What the pages and sheets of carriers and pets show alike: stars, a power and a figure.
namespace korvane::helper::unit {

inline constexpr int kStars = 5;

/// Lights the children "star1" to "star5" up to `star`, the others dark; from the right in the right-to-left edition.
void fillStars(Ref<Node> row, int star);
/// The caption and the number of a power as one centred row, the number first in the right-to-left edition.
void linkPower(Ref<Node> caption, Ref<Node> number, double gap = 2);
/// The figure of an `armature` row, looping the movement; empty when there is no such figure.
Ref<Node> figure(std::string_view resource_name, std::string_view movement = "stand_090_01");
/// The same, its files read in a later frame so that the screen opens first; `place` puts it where it goes, unless
/// `owner` has gone by then. Nothing comes for a name without a figure.
void figureLater(Owner owner, std::string_view resource_name, std::function<void(Ref<Node>)> place,
                 std::string_view movement = "stand_090_01");

}  // namespace korvane::helper::unit
