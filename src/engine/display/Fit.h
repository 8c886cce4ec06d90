#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The stage's size in points for a first frame of that size. A frame that is wider than the design keeps the
/// design's height and widens the stage; any other shows just the design, with bands above and below.
Size fitScreen(Size frame, Size design);

/// The largest box of the screen's shape in the middle of a frame.
Rect letterbox(Size frame, Size screen);

/// From a window's pixels, from its top left, to the stage's points, from its bottom left, for a screen shown in the
/// window's letterbox.
Transform windowToStage(Size window, Size screen);

}  // namespace engine
