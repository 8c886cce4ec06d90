#pragma once

#include <cstdint>
#include <functional>

namespace korvane {

/// How many of an item a player has; the currencies are items too. The client passes `state::item().holdings()`.
using Holdings = std::function<std::int64_t(int item_id)>;

}  // namespace korvane
