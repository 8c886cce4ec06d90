#pragma once

#include <cstdint>

namespace korvane {

/// Whether a bit (from 0) of one of the server's masks is set. A bit outside the mask is not.
constexpr bool hasBit(std::int32_t mask, int bit) {
    return bit >= 0 && bit < 32 && (mask >> bit & 1) != 0;
}

}  // namespace korvane
