/*
 * Checks how the bag filters, orders and lays out its stacks, which stacks show a count, and how
 * the split chooser hands out its slots. The fixture writes a small set of item and equip rows,
 * and the tests build stacks that refer to them by item id. tabItems decides which stacks appear
 * and in what order, and gridCells then turns a list into places, some of them empty. Results are
 * compared as ids, so the order matters as much as the content.
 */
#include <gmock/gmock.h>

#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/module/bag/BagOrder.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using bag::BagMode;
using bag::Stack;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kHelmet = 1;
constexpr int kBlueHelmet = 2;
constexpr int kBoots = 3;
constexpr int kAccessory = 51;
// This piece shares the helmets' equip position but has can_split 0, so it belongs in the slot
// chooser and must be missing from the split chooser.
constexpr int kKeptPiece = 4;

class BagOrderTest : public testing::Test {
protected:
    void SetUp() override {
        tables.add("item", {{"item_id", kHelmet}, {"item_type", 4}, {"tab_type", 2}, {"quality", 10}});
        tables.add("item", {{"item_id", kBlueHelmet}, {"item_type", 4}, {"tab_type", 2}, {"quality", 21}});
        tables.add("item", {{"item_id", kBoots}, {"item_type", 4}, {"tab_type", 2}, {"quality", 30}});
        tables.add("item", {{"item_id", kKeptPiece}, {"item_type", 4}, {"tab_type", 2}, {"quality", 0}});
        tables.add("item", {{"item_id", kAccessory}, {"item_type", 5}, {"tab_type", 2}, {"quality", 20}});
        // These two have no equip row, so they stand for stacks that are not equipment.
        tables.add("item", {{"item_id", 900}, {"item_type", 3}, {"tab_type", 3}});
        tables.add("item", {{"item_id", 901}, {"item_type", 3}, {"tab_type", 3}});
        tables.add("equip", {{"id", kHelmet}, {"equip_pos", 1}, {"can_split", 1}});
        tables.add("equip", {{"id", kBlueHelmet}, {"equip_pos", 1}, {"can_split", 1}});
        tables.add("equip", {{"id", kBoots}, {"equip_pos", 4}, {"can_split", 1}});
        tables.add("equip", {{"id", kKeptPiece}, {"equip_pos", 1}, {"can_split", 0}});
        tables.add("equip", {{"id", kAccessory}, {"equip_pos", 5}});
        // The rows are added first and loaded together at the end, before any test asks for them.
        tables.load();
    }

    // The defaults make a single piece of use level 1 and score 0. The count is set on every stack
    // built here, even when it is 0, which the count test relies on.
    static Record<Stack> stack(std::int64_t id, int item_id, int count = 1, int use_level = 1, int score = 0) {
        Stack made;
        made.set_id(id);
        made.set_item_id(item_id);
        made.set_item_num(count);
        made.set_use_level(use_level);
        made.mutable_equip_info()->set_score(score);
        return Record<Stack>(made);
    }

    static std::vector<std::int64_t> ids(const Records<Stack>& stacks) {
        std::vector<std::int64_t> found;
        for (const auto& one : stacks) found.push_back(one->id());
        return found;
    }

    support::TableFixture tables;
};

TEST_F(BagOrderTest, EachModeFiltersAndOrdersItsStacks) {
    // The boots are the one piece with another equip position. Stacks 10 and 15 differ in score
    // alone, which makes the last sort key of the slot chooser visible.
    const Records<Stack> pieces{
        stack(10, kHelmet, 1, 20, 50), stack(11, kBlueHelmet, 1, 20, 10), stack(12, kBoots), stack(13, kHelmet, 1, 30),
        stack(14, kKeptPiece),         stack(15, kHelmet, 1, 20, 90)};
    struct Case {
        const char* what;
        int tab;
        BagMode mode;
        std::vector<std::int64_t> expected;
    };
    // In the slot chooser 13 leads with use level 30, then 11, 15 and 10 share level 20: 11 has
    // the higher quality, and 15 beats 10 by score 90 to 50. In the split chooser 15, 13 and 10
    // have equal quality, so the newer id goes first.
    const Case cases[] = {
        {"the plain bag: the newest first", 2, {}, {15, 14, 13, 12, 11, 10}},
        {"a slot: its pieces, by use level, quality, then score", 2, {.slot_piece = kHelmet}, {13, 11, 15, 10, 14}},
        {"the split chooser: what splits, the lowest quality first", 2, {.split = true}, {15, 13, 10, 11, 12}},
    };
    for (const auto& [what, tab, mode, expected] : cases)
        EXPECT_THAT(ids(bag::tabItems(tab, mode, pieces)), ElementsAreArray(expected)) << what;
}

TEST_F(BagOrderTest, MaterialsStandByTheirDesignId) {
    // Item 900 comes before 901, and the two stacks of 901 stand with the higher id first.
    EXPECT_THAT(ids(bag::tabItems(3, {}, {stack(1, 901), stack(2, 900), stack(3, 901)})), ElementsAre(2, 3, 1));
}

TEST_F(BagOrderTest, TheGridFillsWholeRowsAndAtLeastTen) {
    struct Case {
        int stacks;
        std::size_t places;
    };
    // A row holds four places and ten rows are the minimum, so up to 40 stacks give 40 places.
    // Stack 41 opens an eleventh row, which makes 44, and 45 makes 48.
    for (const auto& [stacks, places] : {Case{0, 40}, Case{40, 40}, Case{41, 44}, Case{45, 48}}) {
        Records<Stack> items;
        for (int i = 0; i < stacks; ++i) items.push_back(stack(i + 1, kHelmet));
        const auto cells = bag::gridCells(items, false);
        EXPECT_EQ(cells.size(), places) << stacks;
        // The places added to fill up the grid must hold no stack, so the filled ones have to
        // match the number put in.
        EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return static_cast<bool>(cell.stack); }), stacks);
    }
}

TEST_F(BagOrderTest, TheAccessoryChooserShowsAUnitToAPlaceLeavingOutThoseChosen) {
    const auto three = stack(7, kAccessory, 3);
    const auto two = stack(8, kAccessory, 2);
    Stack chosen = *three;
    // One unit of stack 7 is already chosen, so of its units 0, 1 and 2 the first is left out,
    // while both units of stack 8 remain.
    const auto cells = bag::gridCells({three, two}, true, {chosen});
    std::vector<std::pair<std::int64_t, int>> units;
    for (const auto& cell : cells) {
        // Empty places are skipped, since the grid is filled up here as well and they carry no
        // unit to compare.
        if (cell.stack) units.emplace_back(cell.stack->id(), cell.unit);
    }
    EXPECT_THAT(units, ElementsAre(std::pair{7, 1}, std::pair{7, 2}, std::pair{8, 0}, std::pair{8, 1}));
}

TEST_F(BagOrderTest, PiecesShowNoCountButAccessoriesAndOthersDoAndARecordOfOnlyItsItemShowsNone) {
    using helper::component::stackCount;
    EXPECT_EQ(stackCount(*stack(1, kHelmet)), std::nullopt);
    EXPECT_EQ(stackCount(*stack(2, kAccessory, 4)), 4);
    EXPECT_EQ(stackCount(*stack(3, 900, 4)), 4);
    // A count that is set to 0 is still shown as 0. What hides the count of the worn accessory
    // below is that the field was never set.
    EXPECT_EQ(stackCount(*stack(4, kAccessory, 0)), 0);
    // A worn accessory is only its item.
    Stack worn;
    worn.set_item_id(kAccessory);
    EXPECT_EQ(stackCount(worn), std::nullopt);
}

TEST(SplitChoice, ATickTakesTheLowestFreeSlot) {
    SplitChoice choice;
    // The result of firstFree is dereferenced, so there has to be a free slot in each round. The
    // first three rounds fill slots 0, 1 and 2.
    for (int i = 0; i < 3; ++i) choice.slots[*choice.firstFree()] = Stack();
    choice.slots[1].reset();
    EXPECT_EQ(choice.firstFree(), 1);
    EXPECT_EQ(choice.count(), 2);
    // The gap at 1 is filled first, then 3 and 4. With slots 0 and 2 still taken that makes five,
    // and then no slot is free.
    for (int i = 0; i < 3; ++i) choice.slots[*choice.firstFree()] = Stack();
    EXPECT_EQ(choice.firstFree(), std::nullopt);
}

}  // namespace
}  // namespace korvane
