/*
 * Checks the arithmetic behind the world boss screens: countdown phases, health, the portal, stick
 * steering, walk bounds, the camera and the quiz. The functions take plain values and keep nothing
 * between calls, so each test is a set of inputs with the results worked out by hand. Most inputs
 * lie on a limit or just past it, where a changed comparison or rounding would show.
 */
#include <limits>

#include <gtest/gtest.h>

#include "app/module/worldboss/WorldBossRules.h"

namespace korvane::worldboss {
namespace {

TEST(WorldBossRules, TheCountdownShowsTheWaitForTheFightThenTheFightsEnd) {
    // The last 1500 seconds are the fight and the 300 before them the preparation, which counts
    // down to the fight: 1501 left shows 1. Outside 1 to 1800 there is no phase.
    const std::tuple<std::int64_t, Phase, std::int64_t> cases[] = {
        {1801, Phase::None, 0}, {1800, Phase::Prepare, 300}, {1501, Phase::Prepare, 1}, {1500, Phase::Fight, 1500},
        {1, Phase::Fight, 1},   {0, Phase::None, 0},         {-5, Phase::None, 0},
    };
    for (const auto& [left, phase, seconds] : cases) {
        const auto shown = phaseOf(left);
        EXPECT_EQ(shown.phase, phase) << left;
        EXPECT_EQ(shown.seconds, seconds) << left;
    }
    EXPECT_EQ(countdownText(3725), "01/02/05");
    EXPECT_EQ(bossNumber(16), 1);
    EXPECT_EQ(bossNumber(17), 2);
}

TEST(WorldBossRules, HealthAndInspiresNeverDivideByNothing) {
    EXPECT_DOUBLE_EQ(healthPercent(250, 1000), 25);
    EXPECT_DOUBLE_EQ(healthPercent(250, 0), 0);
    EXPECT_DOUBLE_EQ(healthPercent(2000, 1000), 100);
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max() / 20;
    // What is left is (100 - buff) / 20, never below zero, so 60 gives 2. For the lowest int the
    // subtraction would overflow, so the difference is held at the highest int before the
    // division.
    const std::pair<int, int> inspires[] = {{0, 5}, {60, 2}, {100, 0}, {120, 0}, {kLowest, kMost}};
    for (const auto& [buff, left] : inspires) EXPECT_EQ(inspiresLeft(buff), left) << buff;
}

TEST(WorldBossRules, ThePortalIsACircleBeforeTheBoss) {
    EXPECT_TRUE(inPortal(kPortalCentre));
    // The radius lies between 38.5 and 38.6, and these two points pin it from both sides.
    EXPECT_TRUE(inPortal(kPortalCentre + Vec2{38.5, 0}));
    EXPECT_FALSE(inPortal(kPortalCentre + Vec2{0, 38.6}));
    EXPECT_FALSE(inPortal({300, 125}));
}

// Every step has the full length whatever the knob's distance, and its upward part is halved.
TEST(WorldBossRules, TheStickSteersWithStepsOfOneLength) {
    // A centred stick has no direction, so there is no push at all rather than one of length zero.
    EXPECT_FALSE(stickPush({0, 0}));
    const auto far = stickPush({300, 0});
    const auto near = stickPush({20, 0});
    // Both results are optional, and the assertion ends the test before an empty one could be
    // read.
    ASSERT_TRUE(far && near);
    EXPECT_DOUBLE_EQ(far->knob.x, kKnobRadius);
    EXPECT_DOUBLE_EQ(far->ratio, 1);
    EXPECT_DOUBLE_EQ(near->ratio, 0.25);
    EXPECT_DOUBLE_EQ(far->angle, 90);
    EXPECT_DOUBLE_EQ(stickPush({-1, 0})->angle, -90);
    EXPECT_DOUBLE_EQ(stepOf(far->knob).x, stepOf(near->knob).x);
    EXPECT_DOUBLE_EQ(stepOf({1, 0}).x, 280);
    EXPECT_DOUBLE_EQ(stepOf({0, 5}).y, 140);
}

TEST(WorldBossRules, TargetsStayInsideTheWalkBoundsInWholePoints) {
    const Size figure{60, 100};
    const std::pair<Vec2, Vec2> cases[] = {
        {{500.4, 100.5}, {500, 101}},
        {{-50, 0}, {30, 55}},
        {{2000, 400}, {1677, 180}},
        {{30, 55}, {30, 55}},
    };
    for (const auto& [target, kept] : cases) {
        const auto got = clampTarget(target, figure);
        EXPECT_DOUBLE_EQ(got.x, kept.x) << target.x;
        EXPECT_DOUBLE_EQ(got.y, kept.y) << target.y;
    }
}

TEST(WorldBossRules, TheCameraCentresThePointButKeepsTheMapOverTheScreen) {
    const Size map{1707, 640};
    const Size screen{960, 640};
    // The map's centre at the screen's centre; map point 853.5 is there.
    const Vec2 map_pos{480, 320};
    const Vec2 centre{853.5, 320};
    // Point 1000 lies 146.5 right of the centre, so the map moves to 480 - 146.5 = 333.5, rounded
    // to 334. At the map's ends the position stops at 853.5 or 960 - 853.5 = 106.5 before the same
    // rounding.
    EXPECT_DOUBLE_EQ(cameraPos(map_pos, centre, {1000, 320}, map, screen).x, 334);
    EXPECT_DOUBLE_EQ(cameraPos(map_pos, centre, {0, 320}, map, screen).x, 853.5 + 0.5);
    EXPECT_DOUBLE_EQ(cameraPos(map_pos, centre, {1707, 320}, map, screen).x, 960 - 853.5 + 0.5);
    // Map and screen are equally high, so 320 is the only y that leaves no gap.
    EXPECT_DOUBLE_EQ(cameraPos(map_pos, centre, {1000, 500}, map, screen).y, 320);
}

TEST(WorldBossRules, BackingOneCandidateDecidesTheQuizAsDoesItsClosing) {
    using enum Support;
    const std::vector<std::int64_t> candidates{11, 12, 13};
    const std::tuple<std::int64_t, bool, std::vector<Support>> cases[] = {
        {0, false, {Open, Open, Open}},
        {12, false, {Other, Backed, Other}},
        // Backing someone who is no longer listed leaves the quiz open.
        {99, false, {Open, Open, Open}},
        {0, true, {Other, Other, Other}},
        {13, true, {Other, Other, Backed}},
    };
    for (const auto& [backed, closed, states] : cases) {
        EXPECT_EQ(supportStates(candidates, backed, closed), states) << backed << " " << closed;
    }
    EXPECT_TRUE(supportStates({}, 0, false).empty());
    // Without an end time the quiz counts as closed. With one, it closes in the very second the
    // end is reached.
    EXPECT_TRUE(supportClosed(std::nullopt, 0));
    EXPECT_FALSE(supportClosed(1300, 1299));
    EXPECT_TRUE(supportClosed(1300, 1300));
}

}  // namespace
}  // namespace korvane::worldboss
