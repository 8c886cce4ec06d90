/*
 * Orders, values and compares equipment pieces, and works out the star, experience and feed
 * numbers shown beside them. A comparison gathers each piece into three groups of lines keyed by
 * attribute type, then walks both sides to set the candidate's differences. Regular slots fill the
 * second and third groups from the record's random attributes; slots above kRegularSlots use the
 * special columns of the table row and leave the second group empty. No state lasts between calls:
 * the sorts and the cell filling change the caller's vector in place, and the other public
 * functions return new values.
 */
#include "app/module/equip/EquipDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

#include <fmt/format.h>

#include "app/comm/EquipRules.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"

namespace korvane::equip_display {
namespace {

using LogicMsg_pb::ItemInfo;

// Percent values arrive as hundredths of a percent: 1250 stands for 12.5. The divisions below go
// through double, since integer division would drop the fraction.
constexpr int kPercentUnit = 100;
// Scanned from the front with the first match winning, so the upper levels must stay in ascending
// order.
constexpr std::array kLevelBands{std::pair{2, "<w>"}, std::pair{4, "<g>"}, std::pair{6, "<b>"}, std::pair{8, "<p>"}};
constexpr int kBandOfStars = 5;
constexpr int kGoldenBand = 4;

int qualityOf(const ItemInfo& piece) {
    return EquipRules::qualityOf(piece.item_id());
}

// Values of one type add up, but the level and kind of the last call win: 10 at level 3 and then 5
// at level 6 leave one line with 15 at level 6.
void add(CompareGroup& group, int type, double value, int lv, int kind) {
    auto& line = group[type];
    line.type = type;
    line.num += value;
    line.lv = lv;
    line.kind = kind;
}

void gather(CompareSide& side, const ItemInfo& piece, int slot, int slot_level) {
    for (const auto& attr : baseAttributes(piece, slot, slot_level)) add(side.groups[0], attr.type, attr.value, 0, 1);
    if (slot > EquipRules::kRegularSlots) {
        for (const auto& attr : specialAttributes(piece)) add(side.groups[2], attr.type, attr.value, 0, attr.kind);
        return;
    }
    for (const auto& attr : piece.equip_info().attrs().list())
        add(side.groups[1], attr.type(), attr.value(), attr.lv(), 2);
    for (const auto& attr : piece.equip_info().attrs_percent().list())
        add(side.groups[2], attr.type(), attr.value() / double{kPercentUnit}, attr.lv(), 3);
}

std::string number(double value) {
    if (value == std::floor(value)) return std::to_string(static_cast<std::int64_t>(value));
    // Two decimals, then the trailing zeros go: 2.5 is first "2.50" and then "2.5".
    auto text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    return text;
}

}  // namespace

std::vector<RowAttribute> baseAttributes(const ItemInfo& piece, int slot, int slot_level) {
    std::vector<RowAttribute> found;
    const auto row = csv<EquipRow>(piece.item_id());
    if (!row) return found;
    const int quality = qualityOf(piece);
    int place = 0;
    for (const auto& [type, value] : {std::pair{row->base_attr(), row->base_attr_value()},
                                      std::pair{row->base_attr_2(), row->base_attr_value_2()}}) {
        // Counted before the skip, so an attribute in the second column keeps place 2 even when
        // the first column is empty.
        ++place;
        if (type == 0) continue;
        const int bonus =
            slot <= EquipRules::kRegularSlots ? EquipRules::slotBonus(slot, slot_level, type, quality) : 0;
        found.push_back({.type = type, .value = static_cast<double>(value) + bonus, .kind = 1, .place = place});
    }
    return found;
}

std::vector<RowAttribute> specialAttributes(const ItemInfo& piece) {
    std::vector<RowAttribute> found;
    const auto row = csv<EquipRow>(piece.item_id());
    if (!row) return found;
    int place = 0;
    for (const auto& [type, value] : {std::pair{row->special_absolute_type1(), row->special_absolute_value1()},
                                      std::pair{row->special_absolute_type2(), row->special_absolute_value2()}}) {
        ++place;
        // Here the value decides whether a column is in use, not the type as for base attributes.
        if (value > 0) found.push_back({.type = type, .value = static_cast<double>(value), .kind = 2, .place = place});
    }
    // The percent columns count from 1 again, giving places 1 to 4 rather than 3 to 6.
    place = 0;
    for (const auto& [type, value] : {std::pair{row->special_type1(), row->special_value1()},
                                      std::pair{row->special_type2(), row->special_value2()},
                                      std::pair{row->special_type3(), row->special_value3()},
                                      std::pair{row->special_type4(), row->special_value4()}}) {
        ++place;
        if (value > 0)
            found.push_back({.type = type, .value = value / double{kPercentUnit}, .kind = 3, .place = place});
    }
    return found;
}

// Tuples compare from the left, so quality 30 at use level 1 beats quality 20 at use level 50. The
// strict comparison returns false for equal keys, which the sort requires.
bool betterPiece(const ItemInfo& a, const ItemInfo& b) {
    const auto key = [](const ItemInfo& piece) {
        return std::tuple(qualityOf(piece), piece.use_level(), piece.equip_info().score());
    };
    return key(a) > key(b);
}

void sortForSlot(std::vector<ItemInfo>& pieces, int slot) {
    if (slot > EquipRules::kRegularSlots) {
        std::ranges::stable_sort(pieces,
                                 [](const ItemInfo& a, const ItemInfo& b) { return qualityOf(a) > qualityOf(b); });
    } else {
        // Use level leads here, unlike in `betterPiece`: level 50 of quality 20 comes before level
        // 40 of quality 30.
        std::ranges::stable_sort(pieces, std::greater{}, [](const ItemInfo& piece) {
            return std::tuple(piece.use_level(), qualityOf(piece), piece.equip_info().score());
        });
    }
}

void sortForPick(std::vector<ItemInfo>& pieces, int slot) {
    if (slot > EquipRules::kRegularSlots) return sortForSlot(pieces, slot);
    std::ranges::stable_sort(pieces, betterPiece);
}

std::string levelTag(int level) {
    for (const auto& [most, tag] : kLevelBands) {
        if (level <= most) return tag;
    }
    return "<j>";
}

Comparison compare(const ItemInfo& worn, const ItemInfo& candidate, int slot_level) {
    const auto row = csv<EquipRow>(worn.item_id());
    const int slot = row ? row->equip_pos() : 0;
    Comparison result;
    gather(result.left, worn, slot, slot_level);
    gather(result.right, candidate, slot, slot_level);
    for (int g = 0; g < 3; ++g) {
        auto& right = result.right.groups[g];
        const auto& left = result.left.groups[g];
        for (auto& [type, line] : right) {
            const auto found = left.find(type);
            // A type that the worn piece lacks counts as gained in full.
            line.add = found == left.end() ? line.num : line.num - found->second.num;
        }
        // Types that only the worn piece has get a line of their own on the right, so that the
        // loss shows: 4 worn against nothing becomes num 0 and add -4.
        for (const auto& [type, line] : left) {
            if (right.contains(type)) continue;
            right[type] = {.type = type, .num = 0, .lv = line.lv, .kind = line.kind, .add = -line.num};
        }
    }
    return result;
}

// The arrow carries the sign, so a loss is negated before printing: -2.5 as a percent gives
// "<r>↓2.5%".
std::string differenceText(double add, bool percent) {
    if (add == 0) return "";
    const auto text = add > 0 ? "<g>↑" + number(add) : "<r>↓" + number(-add);
    return percent ? text + "%" : text;
}

// The tens of the quality give the band, held within 1 to 4: quality 35 gives 3, and 50 gives 4.
// From the top star on, `next` stays absent and `next_band` keeps its default.
StarNumbers starNumbers(int star, int quality) {
    StarNumbers numbers;
    const int band = std::clamp(quality / 10, 1, kGoldenBand);
    numbers.current = EquipRules::starInBand(star);
    numbers.current_band = band;
    if (star >= kTopStar) return numbers;
    // Wraps within the band: after 3 comes 4, after 5 comes 1.
    numbers.next = numbers.current % kBandOfStars + 1;
    // A full band moves the next star to the following colour, up to golden. Star 0 also divides
    // evenly by five but has filled no band, hence the first test.
    numbers.next_band = star > 0 && star % kBandOfStars == 0 ? std::min(band + 1, kGoldenBand) : band;
    return numbers;
}

// Multiplies before dividing, so 20 of 60 gives 2000 / 60 = 33. The test for `need` comes first
// and keeps a zero from reaching the division.
ExpPreview expPreview(std::int64_t stored, std::int64_t added, std::int64_t need) {
    const auto total = stored + added;
    ExpPreview preview;
    preview.text = added == 0 ? fmt::format("{}/{}", total, need) : fmt::format("{}+{}/{}", stored, added, need);
    // The top star needs nothing more, and shows full.
    preview.percent = need <= 0 || total >= need ? 100 : static_cast<int>(total * 100 / need);
    return preview;
}

// Works unit by unit: each unit already in a cell uses up one of its stack, so a stack of 3 with
// one unit chosen adds two more. Stacks sort by quality, then item level; one without a row counts
// as (0, 0) and comes first. Filling ends when no cell is empty, and the number of cells never
// changes.
void chooseAll(FeedCells& cells, std::vector<ItemInfo> stacks) {
    const auto key = [](const ItemInfo& stack) {
        const auto row = csv<ItemRow>(stack.item_id());
        return row ? std::pair(row->quality(), row->item_lv()) : std::pair(0, 0);
    };
    std::ranges::stable_sort(stacks, [&](const ItemInfo& a, const ItemInfo& b) { return key(a) < key(b); });
    // Copied before any cell is filled, so that units placed below are not mistaken for earlier
    // choices.
    std::vector<ItemInfo> chosen;
    for (const auto& cell : cells) {
        if (cell) chosen.push_back(*cell);
    }
    for (const auto& stack : stacks) {
        for (int unit = 0; unit < stack.item_num(); ++unit) {
            const auto taken = std::ranges::find_if(chosen, [&](const ItemInfo& entry) {
                return entry.item_id() == stack.item_id() && entry.id() == stack.id();
            });
            if (taken != chosen.end()) {
                chosen.erase(taken);
                continue;
            }
            const auto empty = std::ranges::find_if(cells, [](const auto& cell) { return !cell; });
            if (empty == cells.end()) return;
            *empty = stack;
        }
    }
}

// Empty cells are skipped and units of one stack are not merged: two cells of id 11 give
// "11;1;11;1".
std::string feedList(const FeedCells& cells) {
    std::string text;
    for (const auto& cell : cells) {
        if (!cell) continue;
        if (!text.empty()) text += ';';
        text += fmt::format("{};1", cell->id());
    }
    return text;
}

}  // namespace korvane::equip_display
