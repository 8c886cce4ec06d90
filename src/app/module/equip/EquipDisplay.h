#pragma once

// The rules by which the equipment screens order, compare and count what they show. They read the tables and no
// node, so that they can be tested alone.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/protobuf/logic/Item.pb.h"

namespace korvane::equip_display {

/// Ahead in quality, then in use level, then in score: a strict weak order, so that pieces equal in all three may
/// come in any order but every pair that it decides stays decided.
bool betterPiece(const LogicMsg_pb::ItemInfo& a, const LogicMsg_pb::ItemInfo& b);
/// The pieces in the order in which the slot panel offers them, best first: normal pieces by use level, then
/// quality, then score; accessories by quality alone. Both keep the bag's order among equals.
void sortForSlot(std::vector<LogicMsg_pb::ItemInfo>& pieces, int slot);
/// The pieces in the order in which the hero sheet picks one for an empty slot: as the slot panel for accessories,
/// by `betterPiece` for normal pieces.
void sortForPick(std::vector<LogicMsg_pb::ItemInfo>& pieces, int slot);

/// The colour key of a refine or attribute level, with its brackets: "<w>" up to 2 ... "<j>" from 9.
std::string levelTag(int level);

/// One line of the comparison: an attribute's summed value in one group of one piece.
struct CompareLine {
    int type = 0;
    double num = 0;
    /// Of the attribute added last; 0 for base and special ones.
    int lv = 0;
    /// 1 base, 2 absolute, 3 percent.
    int kind = 1;
    /// On the candidate's side: what it has more than the worn piece.
    double add = 0;
};
/// By attribute type, for the three groups: base, absolute random, percent random (and every special one).
using CompareGroup = std::map<int, CompareLine>;
struct CompareSide {
    CompareGroup groups[3];
};
struct Comparison {
    CompareSide left;
    CompareSide right;
};
/// One attribute of a piece's row as the row gives it, before lines of one type are summed: `place` counts from 1
/// among the row's columns of its kind (the two base columns, the two flat and the four percent special ones).
struct RowAttribute {
    int type = 0;
    double value = 0;
    /// 1 base, 2 flat special, 3 percent special.
    int kind = 1;
    int place = 1;
};
/// The base attributes in the row's order, each with the bonus of the slot at that level (none for accessories).
std::vector<RowAttribute> baseAttributes(const LogicMsg_pb::ItemInfo& piece, int slot, int slot_level);
/// An accessory's special attributes in the row's order: the flat ones, then the percent ones in percent.
std::vector<RowAttribute> specialAttributes(const LogicMsg_pb::ItemInfo& piece);

/// Values both pieces as if worn in the worn piece's slot at its level, and sets the candidate's differences.
Comparison compare(const LogicMsg_pb::ItemInfo& worn, const LogicMsg_pb::ItemInfo& candidate, int slot_level);
/// "<g>↑3", "" or "<r>↓2", with "%" behind a shown percent.
std::string differenceText(double add, bool percent);

/// An accessory's star numbers within their band of five.
struct StarNumbers {
    int current = 1;
    /// Absent at the top star.
    std::optional<int> next;
    /// Colour bands from 1 (green) to 4 (golden) of the two star pictures.
    int current_band = 1;
    int next_band = 1;
};
StarNumbers starNumbers(int star, int quality);
inline constexpr int kTopStar = 20;

/// "30/60", or with units chosen "30+50/60", and the bar's percent.
struct ExpPreview {
    std::string text;
    int percent = 0;
};
ExpPreview expPreview(std::int64_t stored, std::int64_t added, std::int64_t need);

/// The cells of the accessory star-up, each empty or holding the stack of one unit.
inline constexpr int kFeedCells = 8;
using FeedCells = std::vector<std::optional<LogicMsg_pb::ItemInfo>>;
/// Puts every unit of the stacks that is not chosen yet into the first empty cells, weakest stacks first.
void chooseAll(FeedCells& cells, std::vector<LogicMsg_pb::ItemInfo> stacks);
/// "A;1;B;1", a unit to each cell in cell order.
std::string feedList(const FeedCells& cells);

}  // namespace korvane::equip_display
