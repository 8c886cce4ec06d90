/*
 * Checks how a medal's line ends: a percentage is given in hundredths and keeps two decimals, so
 * 1250 reads 12.50, while a flat bonus is rounded to a whole number, so 99.6 reads 100.
 */
#include <gmock/gmock.h>

#include "app/helper/ui/MedalLines.h"

namespace korvane {
namespace {

using testing::EndsWith;

TEST(MedalLines, PercentsShowTwoDecimalsAndFlatBonusesRound) {
    struct Case {
        double value;
        bool percent;
        const char* ending;
    };
    const Case cases[] = {
        {1250, true, "<g>+12.50%"}, {1000, true, "<g>+10.00%"}, {99.6, false, "<g>+100"}, {7, false, "<g>+7"}};
    for (const auto& given : cases) {
        EXPECT_THAT(medalLineText(0, given.value, given.percent), EndsWith(given.ending)) << given.value;
    }
    EXPECT_EQ(medalLineText(99, 5, false), "<w><g>+5") << "an unknown attribute has no name";
}

}  // namespace
}  // namespace korvane
