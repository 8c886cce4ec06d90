/*
 * Checks the arithmetic behind a scrolling list of heroes: how long a scroll lasts, how items
 * shrink towards the sides, which place has the focus, how team slots are labelled and where the
 * list opens. The rules work on plain numbers and lists, so no scene is needed.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "app/module/hero/RosterRules.h"

namespace korvane::roster {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(RosterRules, AScrollTakesItsShareOfTheWidthAndNeverLessThanTheFloor) {
    struct Case {
        double distance, scrollable, extra, seconds;
    };
    // A scroll over the full width takes 0.3 seconds, and a shorter one its share whatever its
    // direction: 500 of 1000 gives 0.15. The extra time is added, and 100 of 1000 gives 0.03,
    // which is raised to the floor.
    for (const auto& [distance, scrollable, extra, seconds] : {
             Case{1000, 1000, 0, 0.3},
             Case{-500, 1000, 0, 0.15},
             Case{100, 1000, 0, kMinScrollSeconds},
             Case{1000, 1000, 0.6, 0.9},
             // A roster of one hero has no width to scroll over.
             Case{0, 0, 0, kMinScrollSeconds},
             Case{120, 0, 0.3, 0.3},
         }) {
        const double got = scrollSeconds(distance, scrollable, extra);
        EXPECT_TRUE(std::isfinite(got)) << distance << " over " << scrollable;
        EXPECT_DOUBLE_EQ(got, seconds) << distance << " over " << scrollable << " + " << extra;
    }
}

TEST(RosterRules, ItemsShrinkAwayFromTheMiddleDownToNothing) {
    EXPECT_DOUBLE_EQ(itemScale(0, 960), 1);
    EXPECT_DOUBLE_EQ(itemScale(480, 960), itemScale(-480, 960));
    EXPECT_LT(itemScale(480, 960), 1);
    // Far out the scale stops at 0, because a negative one would draw the item mirrored.
    EXPECT_DOUBLE_EQ(itemScale(2000, 960), 0);
    EXPECT_DOUBLE_EQ(itemScale(100, 0), 1) << "a carousel without width";
}

TEST(RosterRules, TheFocusIsTheEntryNearestTheMiddleBehindTheLeadingBlanks) {
    // Cells of 200 in a view of 1000: with three blanks ahead, place 1 stands in the middle at offset 100.
    EXPECT_EQ(focusPlace(100, 1000, 200, 5, 3), 1);
    // One cell's width of further scrolling, from 100 to 300, moves the focus on by one place.
    EXPECT_EQ(focusPlace(300, 1000, 200, 5, 3), 2);
    EXPECT_EQ(focusPlace(0, 1000, 200, 5, 3), 1) << "short of the first";
    EXPECT_EQ(focusPlace(5000, 1000, 200, 5, 3), 5) << "beyond the last";
    EXPECT_EQ(focusPlace(0, 1000, 200, 0, 3), 0) << "no entries";
}

TEST(RosterRules, SlotMarksNumberEachTeamAndSkipEmptyPlaces) {
    // An empty place still counts, so hero 13 keeps the label 3. From the second team on the
    // team's number goes in front: team 2, place 1 is "21".
    EXPECT_THAT(slotLabels({11, 0, 13}, 1), ElementsAre(Pair(11, "1"), Pair(13, "3")));
    EXPECT_THAT(slotLabels({21, 22, 23}, 2), ElementsAre(Pair(21, "21"), Pair(22, "22"), Pair(23, "23")));
}

TEST(RosterRules, TheRosterOpensOnAHeroWithABadgeAndReturnsToTheOneLeftWithIt) {
    HeroListMemory memory{.last_list_index = 4};
    choosePlaceToOpen(memory, {false, false, false});
    EXPECT_EQ(memory.last_list_index, 4) << "no badge keeps the place";
    EXPECT_FALSE(memory.last_red_index);

    // Places count from 1 and the badges from 0, so the badge at index 1 opens place 2.
    choosePlaceToOpen(memory, {false, true, true});
    EXPECT_EQ(memory.last_list_index, 2) << "the first with a badge";

    memory.last_red_index = 3;
    choosePlaceToOpen(memory, {false, true, true});
    EXPECT_EQ(memory.last_list_index, 3) << "the one left with a badge";

    // Place 3 has lost its badge, so the remembered place is cleared and the first one with a
    // badge is taken.
    choosePlaceToOpen(memory, {false, true, false});
    EXPECT_EQ(memory.last_list_index, 2) << "its badge has gone";
    EXPECT_FALSE(memory.last_red_index);
}

}  // namespace
}  // namespace korvane::roster
