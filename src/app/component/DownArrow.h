#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "engine/widget/ScrollView.h"

namespace korvane {

inline constexpr int kDownArrowTag = 1234;

/// If the list has more below and no such arrow yet, pins a bobbing one to its bottom, until the list bounces there.
/// `rotation` turns the picture downwards.
void pinDownArrow(ScrollView& list, std::string_view picture, double rotation);

}  // namespace korvane
