/*
 * Checks the readers for lists and other small forms that are packed into one table cell. The
 * first test reads well-formed cells, the second has check refuse malformed ones, and the last
 * tests whether a daily time window is open.
 */
#include <gmock/gmock.h>

#include "app/csv/Cells.h"
#include "engine/base/Error.h"

namespace korvane::cells {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Cells, ListsAreReadInGroups) {
    EXPECT_THAT(rewards(""), IsEmpty());
    // A comma at the end does not start another group.
    EXPECT_THAT(rewards("2,100,4101,5,"), ElementsAre(Reward{2, 100}, Reward{4101, 5}));
    // Groups have three parts, and missing ones are filled in: 8 has an empty count, which becomes
    // 1, and 4100 stands alone, so it gets count 1 and chance 10000.
    EXPECT_THAT(drops("7,2,5000,8,,1,4100"), ElementsAre(Drop{7, 2, 5000}, Drop{8, 1, 1}, Drop{4100, 1, 10'000}));
    EXPECT_THAT(prizes("2,50,2500,1"), ElementsAre(Prize{2, 50, 2500, true}));
    EXPECT_THAT(abundance("1,3"), ElementsAre(Abundance{1, Abundance::Large}));
    EXPECT_THAT(chances("[1001;5000];[7;10000]"), ElementsAre(Chance{1001, 5000}, Chance{7, 10'000}));
    EXPECT_THAT(idPairs("1301:700001;5:6"), ElementsAre(IdPair{1301, 700001}, IdPair{5, 6}));
    EXPECT_THAT(weekdays("5;6;7"), ElementsAre(5, 6, 7));
    // An empty cell means all seven days.
    EXPECT_EQ(weekdays("").size(), 7);
    EXPECT_THAT(slots("name1=1,result=5"), ElementsAre(Slot{"name1", 1}, Slot{"result", 5}));
    // Other tags stay in the speech, a spare closing tag is passed over, and the last speech may
    // end with the text.
    EXPECT_THAT(dialogue("<say:101>a <g>b</say> </say><say:102>c"),
                ElementsAre(Speech{101, "a <g>b"}, Speech{102, "c"}));
    EXPECT_EQ(point("450;-100"), (Point{450, -100}));
}

TEST(Cells, ATextOfAnotherFormIsRefused) {
    using enum ColumnKind;
    // Separators belong to the kind: "1;2" is no list for Rewards, nor "1,2" for SemicolonRewards.
    const std::pair<ColumnKind, std::string_view> cases[] = {
        {OptionalInt, "x"}, {Quality, "13"}, {Number, "nan"},           {Ints, "1;;2"},
        {Rewards, "1;2"},   {Drops, "1,a"},  {SemicolonRewards, "1,2"}, {Prizes, "1,2,3"},
        {Abundance, "1,4"}, {Chances, "[1"}, {Chances, "1;2"},          {IdPairs, "1:2:3"},
        {Weekdays, "0"},    {Slots, "=1"},   {Dialogue, "hello"},       {ColumnKind::Point, "1"},
        {Time, "24,0"},
    };
    for (const auto& [kind, text] : cases) EXPECT_THROW(check(kind, text), engine::Error) << text;
}

TEST(Cells, ADailyWindowIncludesBothEndsAndDoesNotWrap) {
    const auto start = timeOfDay("20,30");
    EXPECT_FALSE(isWindowOpen(start, 60, {20, 29}));
    EXPECT_TRUE(isWindowOpen(start, 60, {20, 30}));
    EXPECT_TRUE(isWindowOpen(start, 60, {21, 30}));
    EXPECT_FALSE(isWindowOpen(start, 60, {21, 31}));
    // Ten hours from 20:30 would reach 6:30, but 1:00 lies before the start on the same day's
    // clock, so it is closed.
    EXPECT_FALSE(isWindowOpen(start, 600, {1, 0}));
    EXPECT_TRUE(isWindowOpen({0, 0}, 1440, {23, 59}));
}

}  // namespace
}  // namespace korvane::cells
