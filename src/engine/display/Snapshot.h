#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// The stage as it is now, drawn off-screen at one pixel to a point.
Bitmap captureStage();
/// Writes that picture as a PNG file.
void saveStage(const Path& file);

}  // namespace engine
