// The pure rules of the pet screens: the fight slots, the fight badge, the talent rows and the adventure texts.

#include <gmock/gmock.h>

#include "app/module/pet/AdventureText.h"
#include "app/module/pet/PetFight.h"
#include "app/module/pet/PetList.h"
#include "app/module/pet/PetTalent.h"
#include "app/text/Markup.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using Slots = PetFight::Slots;
constexpr std::int64_t A = 11, B = 12, C = 13, D = 14;

// Zero stands for an empty slot. A pet that already stands in a slot is not placed twice, even if
// others are empty, and a full row stays as it is: nobody is pushed out.
TEST(PetFightSlots, ATappedPetTakesTheFirstEmptySlotUnlessItStandsOrNoneIsFree) {
    EXPECT_EQ(PetFight::placed({0, B, C}, A), (Slots{A, B, C}));
    EXPECT_EQ(PetFight::placed({A, 0, 0}, A), (Slots{A, 0, 0}));
    EXPECT_EQ(PetFight::placed({A, B, C}, D), (Slots{A, B, C}));
}

TEST(PetFightSlots, OneKeyFillsFromSlotOneWithThePetsThatAreNotOutAndNeverTwice) {
    struct Case {
        Slots before;
        std::vector<std::int64_t> pets;
        std::vector<std::int64_t> out;
        Slots after;
    };
    // The pets are taken in list order, without those that are out, and overwrite the slots from
    // the first on. When they run out, later slots keep what they had, like the 9, unless that pet
    // has just been placed further forward. An empty list changes nothing.
    const Case cases[] = {
        {{0, 0, 0}, {A, B}, {}, {A, B, 0}},
        {{0, 0, 9}, {A, B}, {}, {A, B, 9}},
        {{0, 0, 0}, {A, B, C, D}, {B}, {A, C, D}},
        // A pet that stood in a later slot is not left there as well.
        {{0, 0, A}, {A, B}, {}, {A, B, 0}},
        {{C, A, 0}, {A, B, C}, {}, {A, B, C}},
        {{A, B, C}, {}, {}, {A, B, C}},
    };
    for (const auto& [before, pets, out, after] : cases) {
        const auto filled = PetFight::oneKey(before, pets, out);
        EXPECT_EQ(filled, after);
        // Empty slots may repeat, so zeros are passed over; any real id may stand only once.
        for (const auto id : filled) {
            if (id == 0) continue;
            EXPECT_EQ(std::ranges::count(filled, id), 1) << id;
        }
    }
}

Base_pb::Int64Array slots(std::vector<std::int64_t> ids) {
    Base_pb::Int64Array list;
    for (const auto id : ids) list.add_array(id);
    return list;
}

// The second argument is the number of owned pets. The badge needs both an empty slot and a pet
// that is not placed yet: two placed of two owned shows none, two placed of four does, and three
// placed never does.
TEST(PetFightBadge, ShowsWhileASlotCouldTakeAnOwnedPet) {
    EXPECT_FALSE(PetList::fightBadge(slots({A, B, 0}), 2));
    EXPECT_TRUE(PetList::fightBadge(slots({A, 0, 0}), 2));
    EXPECT_FALSE(PetList::fightBadge(slots({A, B, C}), 4));
    EXPECT_TRUE(PetList::fightBadge(slots({A, B, 0}), 4));
    // A short list has empty slots where it ends.
    EXPECT_TRUE(PetList::fightBadge(slots({A}), 3));
    EXPECT_TRUE(PetList::fightBadge(slots({}), 1));
    EXPECT_FALSE(PetList::fightBadge(slots({}), 0));
}

TEST(PetTalentRows, RowsPastTheWorkingTalentsOfTheQualityAreMarked) {
    // Quality 10 has two working rows, and each further ten opens one more, until at 40 all five
    // work.
    const std::pair<int, std::vector<int>> cases[] = {{10, {3, 4, 5}}, {20, {4, 5}}, {30, {5}}, {40, {}}};
    for (const auto& [quality, marked] : cases) {
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(PetTalent::isClosedRow(quality, row), std::ranges::count(marked, row) == 1) << quality << row;
    }
}

TEST(PetTalentText, APercentTalentFillsItsFormatWithTheValueInHundredthsAsTheFormatAsks) {
    struct Case {
        std::string desc;
        int is_percent;
        int value;
        std::string shown;
    };
    // With is_percent set, 250 means 2.5, and the conversion in the text decides how it is shown:
    // %s and %.1f give 2.5, %d cuts it to 2. Without it, the value goes in unchanged. A text with
    // no conversion is shown as it is.
    const Case cases[] = {
        {"Attack +%s%%", 1, 250, "Attack +2.5%"}, {"Attack +%.1f%%", 1, 250, "Attack +2.5%"},
        {"Attack +%d%%", 1, 250, "Attack +2%"},   {"Attack +%d", 0, 250, "Attack +250"},
        {"Attack +%g", 1, 300, "Attack +3"},      {"Attack up", 1, 250, "Attack up"},
    };
    for (const auto& [desc, is_percent, value, shown] : cases) {
        // The tables are built anew for each case, because the row with the same id needs another
        // text each time.
        support::TableFixture tables;
        tables.add("pet_talent", {{"id", 1001}, {"desc", desc}, {"quality", 10}});
        tables.load();
        LogicMsg_pb::PetTalent talent;
        talent.set_talent_id(1001);
        talent.set_is_percent(is_percent);
        talent.set_value(value);
        EXPECT_EQ(PetTalent::talentText(talent), shown) << desc;
    }
}

/// What a player reads of the markup.
std::string readable(const std::string& rich) {
    std::string shown;
    for (const auto& segment : markup::parse(rich)) shown += segment.text;
    return shown;
}

// Slot numbers in the marks count from 1, so owner with 7 reads slots[6]. What is filled in must
// not be read again: the $result inside the second name stays as written, and tags inside a name
// show as plain characters instead of colouring the text.
TEST(AdventureText, EachMarkIsFilledOnceAndANameShowsAsItStands) {
    adventure::TextSlots slots;
    slots[0] = "Bolt";
    slots[1] = "<r>Night Crow</r>$result";
    slots[4] = "Coins X100";
    slots[6] = "$name1 <g>";
    const std::vector<cells::Slot> marks{{"name1", 1}, {"name2", 2}, {"owner", 7}, {"result", 5}};
    const auto text = adventure::fillMarks("<y>$name1<=> met $name2 of $owner: <g>$result", marks, slots);
    EXPECT_EQ(readable(text), "Bolt met <r>Night Crow</r>$result of $name1 <g>: Coins X100");
}

// $name12 must not be taken for $name1 followed by a 2. A mark that is not in the list, like
// $other, stays in the text.
TEST(AdventureText, AMarkWithoutASlotStaysAndTheLongerKeyWins) {
    adventure::TextSlots slots;
    slots[0] = "A";
    slots[1] = "B";
    EXPECT_EQ(readable(adventure::fillMarks("$name12 $name1 $other", {{"name1", 1}, {"name12", 2}}, slots)),
              "B A $other");
    // Here the mark is listed, but slot 9 has no text to give, so the mark disappears.
    EXPECT_EQ(adventure::fillMarks("$x", {{"x", 9}}, slots), "");
}

TEST(AdventureText, TimeLeftStopsAtZero) {
    // 3725 seconds are one hour, two minutes and five seconds. Below zero the clock stays at
    // zeros.
    EXPECT_EQ(adventure::clock(3725), "01:02:05");
    EXPECT_EQ(adventure::clock(0), "00:00:00");
    EXPECT_EQ(adventure::clock(-5), "00:00:00");
    EXPECT_EQ(adventure::clock(36000), "10:00:00");
}

}  // namespace
}  // namespace korvane
