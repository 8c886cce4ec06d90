#include <gtest/gtest.h>

#include "app/module/lottery/TicketText.h"

namespace korvane::ticket {
namespace {

TEST(TicketText, LargeAmountsShowInTensOfThousandsWithAllTheirDecimals) {
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {0, "0"},        {9999, "9999"},     {10000, "1W"},      {15000, "1.5W"},   {20000, "2W"},
        {25000, "2.5W"}, {12345, "1.2345W"}, {10001, "1.0001W"}, {1230000, "123W"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(amountText(amount), text) << amount;
}

// The day's countdown starts again once the clock has reached its end, even when the tick of that very second was
// missed, and never before.
TEST(TicketText, TheDaysEndMovesOnOnceTheClockHasReachedIt) {
    constexpr std::int64_t end = 1'000'000;
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {end, end - 10, end}, {end, end, end + kDay}, {end, end + 3, end + kDay}, {end, end + kDay, end + 2 * kDay},
        {0, end, 0},
    };
    for (const auto& [given, now, expected] : cases) EXPECT_EQ(rollDayEnd(given, now), expected) << now - given;
}

}  // namespace
}  // namespace korvane::ticket
