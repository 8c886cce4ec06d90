// The pure rules of the carrier screens: the way to the next quality, the multipliers and the team's share.

#include <gmock/gmock.h>

#include "app/module/carrier/CarrierEnhance.h"
#include "app/module/carrier/CarrierFeedback.h"

namespace korvane {
namespace {

TEST(CarrierQualityLevel, TheThresholdIsTwentyFiveLevelsAQualityAndTheBarCountsTheLastStretch) {
    struct Case {
        int level, quality, threshold;
        double ratio;
    };
    const Case cases[] = {{24, 10, 25, 0.96}, {25, 10, 25, 1}, {30, 20, 50, 0.2}, {1, 10, 25, 0.04},
                          {80, 30, 75, 1},    {10, 20, 50, 0}, {0, 0, 25, 0},     {60, 40, 100, 0}};
    for (const auto& [level, quality, threshold, ratio] : cases) {
        const auto [at, how_far] = CarrierEnhance::calcQualityLevel(level, quality);
        EXPECT_EQ(at, threshold) << level << "/" << quality;
        EXPECT_DOUBLE_EQ(how_far, ratio) << level << "/" << quality;
    }
}

TEST(CarrierMultiplier, TheHighestThresholdReachedGivesTheColour) {
    const std::pair<int, std::string> cases[] = {{1, ""},        {0, ""},       {2, "<w>x2"}, {3, "<w>x3"},
                                                 {4, "<g>x4"},   {6, "<b>x6"},  {8, "<p>x8"}, {9, "<p>x9"},
                                                 {10, "<j>x10"}, {12, "<j>x12"}};
    for (const auto& [times, text] : cases) EXPECT_EQ(CarrierEnhance::multiplierText(times), text) << times;
}

TEST(CarrierFeedback, AShareShowsAsTheWholeNumberNotBelowIt) {
    EXPECT_EQ(carrier_feedback::shown(0.2), 1);
    EXPECT_EQ(carrier_feedback::shown(0), 0);
    EXPECT_EQ(carrier_feedback::shown(3), 3);
    EXPECT_EQ(carrier_feedback::shown(3.0001), 4);
}

}  // namespace
}  // namespace korvane
