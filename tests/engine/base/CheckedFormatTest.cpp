/*
 * Checks that formatChecked converts numbers to suit their slots, and that it throws where the
 * format and its arguments do not fit together.
 */
#include "engine/base/CheckedFormat.h"
#include "tests/support/base/RuntimeTest.h"

namespace engine {
namespace {

TEST(CheckedFormat, FillsSlotsWhateverTheNumbersType) {
    EXPECT_EQ(formatChecked("攻击+%d%%", 12.9), "攻击+12%");
    EXPECT_EQ(formatChecked("%02d:%-3d|%+.1f|%.0f", 5, 7, 2, 9.6), "05:7  |+2.0|10");
    // An argument that looks like a slot is inserted as plain text, and a spare argument is
    // ignored.
    EXPECT_EQ(formatChecked("%s %s %s", "%d", 0.1 + 0.2, std::string("x"), "spare"), "%d 0.3 x");
    // This is 2^53 + 1, which a double cannot hold, so integers must not pass through one.
    EXPECT_EQ(formatChecked("%d", std::int64_t{9'007'199'254'740'993}), "9007199254740993");
}

TEST(CheckedFormat, RefusesWhatPrintfWouldMisread) {
    for (const auto* format : {"%n", "%d %d", "%*d", "%1$d", "%999999d", "%.999f", "%lld", "100%", "%5%"}) {
        EXPECT_THAT([&] { formatChecked(format, 1); }, support::failsWith(format));
    }
    EXPECT_THAT([] { formatChecked("%d", "text"); }, support::failsWith("needs a number"));
    EXPECT_THAT([] { formatChecked("%d", 1e30); }, support::failsWith("cannot hold"));
}

}  // namespace
}  // namespace engine
