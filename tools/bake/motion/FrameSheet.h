#pragma once

#include "tools/bake/art/ArtLibrary.h"
#include "tools/bake/art/Painter.h"
#include "tools/bake/art/Sheet.h"

namespace bake {

/// The frames of an <Animation>: one picture, painted at several moments.
Sheet frameSheet(const Element& animation, const ArtLibrary& art, const Painter& painter);

}  // namespace bake
