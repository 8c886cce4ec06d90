#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace korvane {

/// One value of a row's key: a whole number of any width or an enumerator, but neither a fraction nor a flag.
struct RowKey {
    template <class Whole>
    RowKey(Whole whole) requires(std::is_enum_v<Whole> || (std::integral<Whole> && !std::same_as<Whole, bool>))
        : value(static_cast<std::int64_t>(whole)) {}
    /// An absent value finds no row.
    RowKey(std::optional<int> whole) : value(whole ? *whole : kAbsent) {}
    RowKey(std::floating_point auto) = delete;
    RowKey(bool) = delete;

    static constexpr std::int64_t kAbsent = std::numeric_limits<std::int64_t>::min();

    std::int64_t value;
};

}  // namespace korvane
