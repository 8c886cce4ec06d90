#pragma once

#include "app/Prelude.h"
#include "engine/widget/Image.h"

namespace korvane {

/// A bare list item. Like every node, it has enter and exit handlers to override.
using CommonItem = Image;

}  // namespace korvane
