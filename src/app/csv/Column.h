#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kMaxKeyColumns = 3;

/// What a column's cells hold; res/tables/README.md shows the form of each.
enum class ColumnKind {
    Int,
    Quality,
    Number,
    Text,
    OptionalInt,
    Ints,
    Rewards,
    SemicolonRewards,
    Drops,
    Prizes,
    Abundance,
    Chances,
    IdPairs,
    Weekdays,
    Slots,
    Dialogue,
    Point,
    Time,
};

/// The kinds as line 1 of a table writes them, in the order of `ColumnKind`.
inline constexpr std::string_view kKindNames[] = {
    "int",    "quality",   "number",  "text",     "int?",     "ints",  "rewards",  "rewards;", "drops",
    "prizes", "abundance", "chances", "id_pairs", "weekdays", "slots", "dialogue", "point",    "time",
};

struct Column {
    std::string_view name;
    ColumnKind kind = ColumnKind::Int;
    /// Filled by the store, and no part of the file.
    bool derived = false;

    constexpr std::string_view kindName() const { return kKindNames[static_cast<std::size_t>(kind)]; }
    constexpr bool holdsInt() const { return kind == ColumnKind::Int || kind == ColumnKind::Quality; }
};

}  // namespace korvane
