#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "app/csv/Column.h"
#include "app/csv/RowKey.h"

namespace korvane {

inline constexpr int kNoRow = -1;

/// Finds a table's rows by keys of whole numbers: open addressing over slots of which at least half are free.
/// A slot holds as many key parts as the table's key has, and the row: small slots leave more of the cache to
/// the cells that a reader goes on to read.
class RowIndex {
public:
    /// Parts that a table's key lacks are 0.
    using Key = std::array<std::int64_t, kMaxKeyColumns>;

    RowIndex() : RowIndex(0, 0) {}
    RowIndex(std::size_t rows, std::size_t parts)
        : stride(parts + 1),
          mask(std::bit_ceil(2 * rows + 2) - 1),
          shift(std::countl_zero<std::uint64_t>(mask)),
          slots((mask + 1) * stride, kNoRow) {}

    /// `parts` is the number of the table's key columns; a reader that knows it at compile time saves the loops.
    /// An index of another shape, as a table whose key is text has, finds nothing.
    int find(const Key& key, std::size_t parts) const {
        if (parts + 1 != stride) [[unlikely]]
            return kNoRow;
        return slots[slotOf(key, parts + 1) + parts];
    }

    /// Where the row of a key made of `int` cells is kept; it holds `kNoRow` at first.
    int& entry(const Key& key) {
        const auto slot = slotOf(key, stride);
        for (std::size_t part = 0; part + 1 < stride; ++part) slots[slot + part] = static_cast<int>(key[part]);
        return slots[slot + stride - 1];
    }

private:
    /// Where the slot begins that holds the key, or the free one where it would go.
    std::size_t slotOf(const Key& key, std::size_t stride) const {
        // The fractions of the golden ratio, of the root of 2 and of the root of 3 spread runs of ids evenly.
        const auto hash =
            key[0] * 0x9E3779B97F4A7C15ULL + key[1] * 0x6A09E667F3BCC909ULL + key[2] * 0xBB67AE8584CAA73BULL;
        for (std::size_t index = hash >> shift;; index = (index + 1) & mask) {
            const int* const slot = &slots[index * stride];
            if (slot[stride - 1] == kNoRow || matches(slot, key, stride)) return index * stride;
        }
    }

    static bool matches(const int* slot, const Key& key, std::size_t stride) {
        for (std::size_t part = 0; part + 1 < stride; ++part) {
            if (slot[part] != key[part]) return false;
        }
        return true;
    }

    std::size_t stride;
    std::size_t mask;
    int shift;
    /// The key parts of each slot, then its row.
    std::vector<int> slots;
};

}  // namespace korvane
