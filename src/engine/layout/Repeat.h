#pragma once

#include "engine/layout/Element.h"

namespace engine::layout {

/// Replaces every descendant that has a `repeat` attribute by its numbered copies.
void expandRepeats(Element& parent);

}  // namespace engine::layout
