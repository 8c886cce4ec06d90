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
class RowIndex {
public:
    /// Parts that a table's key lacks are 0.
    using Key = std::array<std::int64_t, kMaxKeyColumns>;

    explicit RowIndex(std::size_t rows = 0)
        : slots(std::bit_ceil(2 * rows + 2)), shift(std::countl_zero<std::uint64_t>(slots.size() - 1)) {}

    int find(const Key& key) const { return slots[slotOf(key)].row; }

    /// Where the row of a key made of `int` cells is kept; it holds `kNoRow` at first.
    int& entry(const Key& key) {
        auto& slot = slots[slotOf(key)];
        for (std::size_t part = 0; part < kMaxKeyColumns; ++part) slot.key[part] = static_cast<int>(key[part]);
        return slot.row;
    }

private:
    struct Slot {
        std::array<int, kMaxKeyColumns> key{};
        int row = kNoRow;
    };

    /// The slot that holds the key, or the free one where it would go.
    std::size_t slotOf(const Key& key) const {
        // The fractions of the golden ratio, of the root of 2 and of the root of 3 spread runs of ids evenly.
        const auto hash =
            key[0] * 0x9E3779B97F4A7C15ULL + key[1] * 0x6A09E667F3BCC909ULL + key[2] * 0xBB67AE8584CAA73BULL;
        for (std::size_t index = hash >> shift;; index = (index + 1) & (slots.size() - 1)) {
            const auto& slot = slots[index];
            if (slot.key[0] == key[0] && slot.key[1] == key[1] && slot.key[2] == key[2]) return index;
            if (slot.row == kNoRow) return index;
        }
    }

    std::vector<Slot> slots;
    int shift;
};

}  // namespace korvane
