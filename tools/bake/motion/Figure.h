#pragma once

#include "tools/bake/art/ArtLibrary.h"
#include "tools/bake/art/Painter.h"
#include "tools/bake/core/Plan.h"

namespace bake {

/// Plans "<name>.ExportJson" for a <Figure> and, in a folder of that name, a picture for each bone that shows one.
/// Every part is painted on the rig's whole canvas and then cut down to what it covers.
void planFigure(const Element& figure, const ArtLibrary& art, const Painter& painter, Plan& plan);

}  // namespace bake
