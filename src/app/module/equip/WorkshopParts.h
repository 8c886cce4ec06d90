#pragma once

// The pieces that the workshop of a slot draws on each of its panels.

#include <cstdint>
#include <string>

#include "engine/widget/Image.h"

namespace korvane {
class PropertyView;
}

namespace korvane::workshop {

/// The markup colour of an item's quality, as "<tag>".
std::string qualityTag(int item_id);
std::string nameOf(int item_id);
/// A cost icon, its count green when the owned number reaches it.
Ref<Image> costIcon(int item_id, std::int64_t owned, std::int64_t needed, bool animate);
/// Puts the piece's icon and its name in its quality's colour on a card of a panel.
void showPiece(Ref<Widget> card, const std::string& tag, int item_id);
/// The card's attribute list, made anew where its placeholder "panel" stands; a hidden copy of the placeholder stays
/// for the next drawing.
Ref<PropertyView> freshList(Ref<Widget> card, bool right);
/// Greys a button and lets it take no touch, or brings it back.
void enable(Ref<Node> button, bool on);

}  // namespace korvane::workshop
