/*
 * Checks the small helpers for counts, prices, texts, times and geometry. Many results depend on
 * the language or the reading direction, which the helpers take from the current configuration and
 * not from an argument. The fixture therefore swaps that configuration between checks, and the
 * date test builds its own clock, time zone and runtime.
 */
#include "app/config/Config.h"
#include "app/text/Math.h"
#include "app/text/MyString.h"
#include "app/text/Time.h"
#include "tests/support/base/RuntimeTest.h"

namespace korvane::helper {
namespace {

using testing::ElementsAre;

class Texts : public support::RuntimeTest {
protected:
    // Replaces the configuration. The old one is gone before the new settings load, and the given
    // setting comes after the default language, so "language=en" overrides it.
    void edition(const std::string& setting) {
        current.reset();
        current.emplace(Settings::load({.overrides = {"language=zh", setting}}));
    }

private:
    std::optional<Config> current;
};

TEST_F(Texts, AbbreviatedCountsAreTrueInBothLanguages) {
    // Digits are cut, not rounded: 9,999,999 gives 999万 and 9999K. Chinese shortens from 100,000
    // and moves to 亿 only above 100,000,000, so that number itself is still 10000万. English
    // changes from K to M at 10,000,000. Negative counts are written out.
    const std::tuple<std::int64_t, std::string_view, std::string_view> cases[] = {
        {-200'000, "-200000", "-200000"}, {99'999, "99999", "99999"},           {100'000, "10万", "100K"},
        {9'999'999, "999万", "9999K"},    {10'000'000, "1000万", "10.0M"},      {100'000'000, "10000万", "100.0M"},
        {100'000'001, "1.0亿", "100.0M"}, {5'430'000'000, "54.3亿", "5430.0M"},
    };
    for (const auto& [count, chinese, english] : cases) {
        edition("language=zh");
        EXPECT_EQ(mystring::numberToWrodZore(count), chinese);
        edition("language=en");
        EXPECT_EQ(mystring::numberToWrodZore(count), english);
    }
}

TEST_F(Texts, ACountInWholeUnitsLosesNoDigit) {
    // A count is shortened only if nothing is lost. 15,000 is a whole 15K but not a whole number
    // of 万, and 15,500 is neither.
    const std::tuple<std::int64_t, std::string_view, std::string_view> cases[] = {
        {9'000, "9000", "9000"},    {10'000, "1万", "10K"},    {15'000, "15000", "15K"},
        {15'500, "15500", "15500"}, {500'000, "50万", "500K"}, {-20'000, "-20000", "-20000"},
    };
    for (const auto& [count, chinese, english] : cases) {
        edition("language=zh");
        EXPECT_EQ(mystring::wholeUnits(count), chinese);
        edition("language=en");
        EXPECT_EQ(mystring::wholeUnits(count), english);
    }
}

TEST_F(Texts, APriceKeepsItsFraction) {
    edition("language=zh");
    EXPECT_EQ(mystring::formatPrice(98), "￥98");
    EXPECT_EQ(mystring::formatPrice(0.3), "￥0.30");
}

TEST_F(Texts, TheRightToLeftEditionJoinsBackwardsAndKeepsWordsWhole) {
    const std::string text = "\u0628\u0627 \u062F\u0628金币";
    edition("game.STRING_ORDER=left");
    // A double prints without needless digits: 5.0 becomes 5, and the rounding error of 0.1 + 0.2
    // does not show.
    EXPECT_EQ(J("Lv.", 5.0, std::string("/"), 0.1 + 0.2), "Lv.5/0.3");
    // Four Arabic letters, a space and two Chinese characters make 7 pieces. In the right-to-left
    // edition below each Arabic word stays in one piece, which leaves 5.
    EXPECT_EQ(mystring::splitUTF8(text).size(), 7);

    edition("game.STRING_ORDER=right");
    EXPECT_EQ(J("Lv.", 15), "15Lv.");
    EXPECT_THAT(mystring::splitUTF8(text), ElementsAre("\u0628\u0627", " ", "\u062F\u0628", "金", "币"));
}

TEST(Strings, AreCutAndRewritten) {
    EXPECT_THAT(mystring::split(",a;;bc,", ",;"), ElementsAre("a", "bc"));
    // The tags of one letter turn into "gr", while the break, the "*12" tag, "gb" and the unclosed
    // brackets stay as they are.
    EXPECT_EQ(mystring::stringColorGray("<g>a<|><y><gb><*12>1<2<"), "<gr>a<|><gr><gb><*12>1<2<");
    EXPECT_EQ(mystring::reverseBySpace("one two  three"), "three  two one");
    EXPECT_EQ(mystring::firstUpper("hp") + mystring::firstUpper("") + mystring::firstUpper("金"), "Hp金");
    EXPECT_EQ(mystring::upper("s+") + mystring::upper("max_hp") + mystring::upper("金b"), "S+MAX_HP金B");
}

TEST_F(Texts, CountdownsShowDaysFromOneDayOn) {
    edition("language=zh");
    // 90,061 is 86,400 + 3,600 + 60 + 1, so one of each unit. With hours_only the day is folded
    // into the hours, 24 + 1.
    EXPECT_EQ(time::intToCountDown(90'061), "1天01:01:01");
    EXPECT_EQ(time::intToCountDown(90'061, {.hours_only = true}), "25:01:01");
    EXPECT_EQ(time::intToCountDown(86'399), "23:59:59");
    EXPECT_EQ(time::intToCountDown(-5), "00:00:00");
    // 3,700 seconds are 1 hour, 1 minute and 40 seconds, and this form leaves the hour out.
    EXPECT_EQ(time::intToCountDownM(3700), "01:40");
    EXPECT_EQ(time::intToCountDownM(-5), "00:00");
    edition("language=en");
    EXPECT_EQ(time::intToCountDown(86'400), "1d 00:00:00");
}

TEST(Ages, CountDaysHoursAndAtLeastOneMinute) {
    // Minutes never fall below 1, even for zero or negative ages, so 3,600 gives "1h1m". Hours
    // that are zero are left out, as in "1d2m".
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {3600, "1h1m"}, {59, "1m"}, {0, "1m"}, {-30, "1m"}, {90'061, "1d1h1m"}, {86'400 + 120, "1d2m"},
    };
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(time::intToAgo(seconds, "d:h:m"), expected) << seconds;
    EXPECT_EQ(time::intToAgo(2 * 86'400, "d"), "2d1") << "missing words are empty";
}

TEST(Dates, FollowTheRuntimesClockAndZone) {
    // Midnight of 1 January 2024 at UTC+8, which is still 16:00 on 31 December in UTC. A helper
    // that ignored the runtime's zone would give the wrong day.
    constexpr std::int64_t kNewYearInTheEast = 1'704'038'400;
    const support::TempFolder folder;
    const ManualClock clock(kNewYearInTheEast + 5);
    const Runtime runtime(clock, TimeZone::fixed(8 * 3600), 1, folder.path());
    const Config config(Settings::load({.overrides = {"language=zh"}}));

    EXPECT_EQ(time::now(), "2024-01-01 00:00:05");
    EXPECT_EQ(time::intToDate(kNewYearInTheEast - 1), "2023-12-31");
    EXPECT_EQ(time::intToSec(kNewYearInTheEast), "2024-1-1-0时");
}

TEST(Math, RotationsRunClockwiseAndUndoPositions) {
    EXPECT_NEAR(math::calcPosition(90, 10).y, -10, 1e-9);
    // Straight to the right is 360, not 0. Zero is the answer for points that practically
    // coincide, like the pair 0.0005 apart below.
    EXPECT_EQ(math::calcRoation({1, 1}, {5, 1}), 360);
    EXPECT_EQ(math::calcRoation({1, 1}, {1.0005, 1}), 0);
    const Vec2 start(3, -4);
    for (int angle = 15; angle < 360; angle += 15) {
        // Each angle has to survive the way to a position and back, from a start away from the
        // origin.
        EXPECT_NEAR(math::calcRoation(start, start + math::calcPosition(angle, 7)), angle, 1e-9);
    }
}

TEST(Math, SegmentsCrossOnlyWithinBoth) {
    const math::Segment diagonal{{0, 0}, {4, 4}};
    EXPECT_EQ(math::calcLineIntersection(diagonal, {{0, 2}, {8, 2}}), Vec2(2, 2));
    // Touching at a shared end counts as crossing.
    EXPECT_EQ(math::calcLineIntersection(diagonal, {{4, 4}, {9, 0}}), Vec2(4, 4));
    // These overlap on one line and so have no single crossing point. The next pair would meet at
    // (5, 5), past the diagonal's end, and the last at (2, 2), before the second segment begins.
    EXPECT_FALSE(math::calcLineIntersection(diagonal, {{1, 1}, {6, 6}}));
    EXPECT_FALSE(math::calcLineIntersection(diagonal, {{0, 5}, {8, 5}}));
    EXPECT_FALSE(math::calcLineIntersection(diagonal, {{3, 2}, {8, 2}}));
    // Vertical lines at many uneven positions, all inside the slanted segment's range from -0.3 to
    // 7.1. Rounding may put the computed point a hair off the vertical, and it must still count as
    // within.
    for (double x = 0.1; x < 7; x += 0.1) {
        EXPECT_TRUE(math::calcLineIntersection({{x, -9}, {x, 9}}, {{-0.3, 0.7}, {7.1, 3.3}})) << x;
    }
}

}  // namespace
}  // namespace korvane::helper
