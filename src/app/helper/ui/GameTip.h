#pragma once

#include <string>

namespace korvane::helper::logic {

/// A random loading tip as rich text; empty when the text table has none.
std::string getGameTip();

}  // namespace korvane::helper::logic
