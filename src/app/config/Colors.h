#pragma once

#include "app/Prelude.h"
#include "engine/base/Geometry.h"

namespace korvane {

/// The outline and shadow of labels.
inline constexpr Color COLOR_STROKE{34, 24, 15, 255};
inline constexpr Color COLOR_PURE_WHITE{255, 255, 255};
/// The game's white is a light grey.
inline constexpr Color COLOR_WHITE{231, 231, 231};
inline constexpr Color COLOR_BLACK{0, 0, 0};
inline constexpr Color COLOR_RED{255, 85, 85};
inline constexpr Color COLOR_GREEN{119, 255, 112};
inline constexpr Color COLOR_ORANGE{211, 137, 65};
inline constexpr Color COLOR_GOLDEN{255, 248, 142};
inline constexpr Color COLOR_BLUE{92, 172, 223};
inline constexpr Color COLOR_GRAY_BROWN{184, 165, 141};
/// As light as the purple quality's pictures, so that its words read on the dark panels.
inline constexpr Color COLOR_PURPLE{210, 131, 238};
inline constexpr Color COLOR_GRAY_ORANGE{214, 159, 97};
/// Words that are not in force yet: dimmed, yet still read on the game's dark panels.
inline constexpr Color COLOR_GRAY{150, 150, 150};

}  // namespace korvane
