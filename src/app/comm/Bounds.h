#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace korvane {

/// Counts that come from the server may make no sense; sums and products of them are worked out wider and stop at
/// the bounds of an int, rather than wrap.
template <std::integral Whole>
constexpr int clampToInt(Whole value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int clampToInt(double value) {
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The count after one that the server sent, and the one before it, within the bounds of an int: a garbled count at
/// a bound has none beyond it.
constexpr int nextOf(int count) {
    return clampToInt(std::int64_t{count} + 1);
}

constexpr int previousOf(int count) {
    return clampToInt(std::int64_t{count} - 1);
}

/// What is left of `most` once `used` is spent, as the server counts both: never below nothing.
constexpr int timesLeft(std::int64_t most, std::int64_t used) {
    return clampToInt(std::max<std::int64_t>(most - used, 0));
}

}  // namespace korvane
