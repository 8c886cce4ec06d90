#pragma once

#include <array>
#include <string_view>

/// The amounts of ore that the make pop-up puts into a box, and the height of the column that shows each.
namespace korvane::box_amounts {

inline constexpr int kLeast = 100;
inline constexpr int kMost = 9999;
/// The column's fill runs between these heights, for the least and the most.
inline constexpr double kLowest = 18.2;
inline constexpr double kHighest = 182;

/// The fill's height for an amount, which is held between the least and the most.
double fillHeight(int amount);
/// The amount that a fill of this height shows, the height held between the lowest and the highest.
int amountAt(double height);
/// The most a column can be dragged to with this much in stock: the stock, held between the least and the most.
int cap(int stock);
/// What a typed amount becomes: no more than the stock or the most, and no less than the least.
int typed(int amount, int stock);
/// The four digits that show an amount, thousands first; above the most it shows the most.
std::array<int, 4> digits(int amount);

}  // namespace korvane::box_amounts
