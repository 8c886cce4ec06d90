#pragma once

// The pieces that the workshop of a slot draws on each of its panels.

#include <cstdint>
#include <string>

#include "engine/widget/Image.h"

namespace korvane::workshop {

/// The markup colour of an item's quality, as "<tag>".
std::string qualityTag(int item_id);
std::string nameOf(int item_id);
/// A cost icon, its count green when the owned number reaches it.
Ref<Image> costIcon(int item_id, std::int64_t owned, std::int64_t needed, bool animate);
/// Greys a button and lets it take no touch, or brings it back.
void enable(Ref<Node> button, bool on);

}  // namespace korvane::workshop
