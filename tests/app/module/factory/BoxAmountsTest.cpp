/*
 * Checks the conversion between the height of a column and the amount it stands for, the limits
 * that stock sets, and the four digits shown. Amounts run from 100 to 9999 and heights from 18.2
 * to 182, and values outside are brought to the nearer end.
 */
#include <gtest/gtest.h>

#include "app/module/factory/BoxAmounts.h"

namespace korvane::box_amounts {
namespace {

TEST(BoxAmounts, TheColumnsHeightAndItsAmountFollowEachOther) {
    // Height 100.1 is halfway up, which is 100 + 9899 / 2 = 5049.5, and the fraction is dropped.
    for (const auto& [height, amount] :
         {std::pair(18.2, 100), {182.0, 9999}, {100.1, 5049}, {0.0, 100}, {500.0, 9999}}) {
        EXPECT_EQ(amountAt(height), amount) << height;
    }
    for (const int amount : {100, 101, 5000, 9998, 9999}) EXPECT_EQ(amountAt(fillHeight(amount)), amount) << amount;
    EXPECT_DOUBLE_EQ(fillHeight(50), 18.2);
    EXPECT_DOUBLE_EQ(fillHeight(12000), 182);
}

TEST(BoxAmounts, StockBoundsADragAndATypedAmountButNotTheLeast) {
    // stock, typed, what the column takes; the drag's cap
    struct Case {
        int stock;
        int typed;
        int taken;
        int cap;
    };
    // With a stock of 50 the least amount of 100 still holds, even for a typed 30.
    for (const auto& each : {Case{50, 30, 100, 100}, Case{50, 80, 100, 100}, Case{20000, 12000, 9999, 9999},
                             Case{5000, 7000, 5000, 5000}, Case{5000, 250, 250, 5000}}) {
        EXPECT_EQ(typed(each.typed, each.stock), each.taken) << each.stock << " " << each.typed;
        EXPECT_EQ(cap(each.stock), each.cap) << each.stock;
    }
}

TEST(BoxAmounts, FourDigitsShowAnAmountUpToTheMost) {
    EXPECT_EQ(digits(100), (std::array{0, 1, 0, 0}));
    EXPECT_EQ(digits(5049), (std::array{5, 0, 4, 9}));
    // 12000 would need a fifth digit, so it is shown as the most, 9999.
    EXPECT_EQ(digits(12000), (std::array{9, 9, 9, 9}));
}

}  // namespace
}  // namespace korvane::box_amounts
