/*
 * Checks what melting pieces, resetting a gun and clearing a tower floor give back, computed from
 * small tables that SetUp fills and loads before each test. The tests pass in pieces, levels or a
 * server reply and compare the resulting maps from item id to a count or, for previews, to a
 * lowest and highest count. Table rows with item id 0 are there to show that empty entries are
 * skipped.
 */
#include <gmock/gmock.h>

#include "app/module/melt/MeltReturns.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using melt::Range;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kCoins = 2;
constexpr int kToken = 9100;
constexpr int kStone = 9000;

class MeltReturnsTest : public testing::Test {
protected:
    void SetUp() override {
        // Two pieces whose drops give coins 100 to 200 and 50, and tokens drawn from a group of two.
        tables.add("item", {{"item_id", 1}, {"quality", 10}});
        tables.add("item", {{"item_id", 2}, {"quality", 21}});
        tables.add("equip", {{"id", 1},
                             {"equip_pos", 1},
                             {"can_split", 1},
                             {"random_id", 500},
                             {"refine_stone", kStone},
                             {"refine_stone_cost", "1;2;3;6;9"}});
        tables.add("equip", {{"id", 2}, {"equip_pos", 2}, {"can_split", 1}, {"random_id", 501}});
        tables.add("itemtreasure", {{"type", 500}, {"item_id", kCoins}, {"min_num", 100}, {"max_num", 200}});
        tables.add("itemtreasure", {{"type", 501}, {"item_id", kCoins}, {"min_num", 50}, {"max_num", 50}});
        // The two tokens share a random group, so either may fail to be drawn. A preview therefore
        // gives each the range 0 to 3, although the row's own minimum is 1.
        tables.add("itemtreasure",
                   {{"type", 501}, {"item_id", kToken}, {"random_group", 1}, {"min_num", 1}, {"max_num", 3}});
        tables.add("itemtreasure",
                   {{"type", 501}, {"item_id", kToken + 1}, {"random_group", 1}, {"min_num", 1}, {"max_num", 3}});
        tables.add("gun", {{"id", 9}, {"star", 1}, {"series", 1}, {"gun_group_type", 1}});
        // Only levels 1, 10 and 15 have rows, and the row of level 1 names item 0 with a count of
        // 5, which must not show up in the returns.
        for (const int level : {1, 10, 15})
            tables.add("gunincrease", {{"lv", level},
                                       {"series", 1},
                                       {"gun_group_type", 1},
                                       {"fee", 1000},
                                       {"item1", level == 1 ? 0 : 12000},
                                       {"num1", level == 10 ? 2 : 5},
                                       {"item2", level == 1 ? 0 : 12001},
                                       {"num2", level == 10 ? 2 : 5}});
        tables.add("tower_rewards", {{"reward_id", 3},
                                     {"item_id1", 8},
                                     {"item_count1", 100},
                                     {"item_id2", 0},
                                     {"item_count2", 5},
                                     {"item_id3", kToken},
                                     {"item_count3", 2}});
        tables.load();
    }

    // A piece carries only its ids and refine level. Its quality and drops are found in the tables
    // by item_id, so item 1 has quality 10 and item 2 has 21.
    static LogicMsg_pb::ItemInfo piece(std::int64_t id, int item_id, int refine_lv = 0) {
        LogicMsg_pb::ItemInfo made;
        made.set_id(id);
        made.set_item_id(item_id);
        made.mutable_equip_info()->set_refine_lv(refine_lv);
        return made;
    }

    support::TableFixture tables;
};

TEST_F(MeltReturnsTest, APreviewAddsTheDropsOfEveryPieceAndTheStonesOfItsRefining) {
    SplitChoice choice;
    choice.slots[0] = piece(1, 1, 4);
    choice.slots[3] = piece(2, 2);
    // Coins add up at both ends: 100 + 50 = 150 and 200 + 50 = 250. Refine level 4 gives exactly 6
    // stones, so both ends of that range are equal.
    EXPECT_THAT(melt::splitPreview(choice), ElementsAre(Pair(kCoins, Range{150, 250}), Pair(kStone, Range{6, 6}),
                                                        Pair(kToken, Range{0, 3}), Pair(kToken + 1, Range{0, 3})));
}

TEST_F(MeltReturnsTest, APieceAtRefineLevelOneGivesNoStones) {
    SplitChoice choice;
    choice.slots[2] = piece(1, 1, 1);
    EXPECT_FALSE(melt::splitPreview(choice).contains(kStone));
}

TEST_F(MeltReturnsTest, AResetReturnsTheMaterialsOfItsLevels) {
    // Up to level 15 the rows of 10 and 15 count, 2 + 5 = 7 of each material. Up to level 9 only
    // the empty row of level 1 is reached, so nothing comes back.
    EXPECT_THAT(melt::resetReturns(9, 1, 15), ElementsAre(Pair(12000, 7), Pair(12001, 7)));
    EXPECT_THAT(melt::resetReturns(9, 1, 9), IsEmpty());
    EXPECT_THAT(melt::resetReturns(404, 1, 15), IsEmpty()) << "no gun row";
}

TEST_F(MeltReturnsTest, ATowerFloorPaysItsCoinsByLevelAndSkipsEmptySlots) {
    // Item 8 is multiplied by the level, 100 * 30 = 3000, while the token keeps its plain count of
    // 2. The second slot has a count but no item and is left out.
    EXPECT_THAT(melt::towerRewards(3, 30), ElementsAre(Pair(8, 3000), Pair(kToken, 2)));
    EXPECT_THAT(melt::towerRewards(404, 30), IsEmpty());
}

TEST_F(MeltReturnsTest, ASplitResultAddsItsEntriesUpAndSkipsEmptyOnes) {
    ConfigMsg_pb::MissionRewardList reply;
    // Item 5 comes twice and is added up to 8; item 6 has a count of 0 and gets no entry at all.
    for (const auto& [item_id, count] : {std::pair{5, 5}, std::pair{5, 3}, std::pair{6, 0}}) {
        auto& entry = *reply.add_list();
        entry.set_type_id(item_id);
        entry.set_num(count);
    }
    EXPECT_THAT(melt::splitResult(reply), ElementsAre(Pair(5, 8)));
}

TEST_F(MeltReturnsTest, OnlyGreenAndWhiteMeltWithoutAQuestion) {
    SplitChoice green;
    green.slots[0] = piece(1, 1);
    // One piece of grade 2 among the slots is enough to ask, wherever it lies; quality 10 alone
    // does not.
    EXPECT_FALSE(melt::hasBlueOrBetter(green));
    green.slots[4] = piece(2, 2);
    EXPECT_TRUE(melt::hasBlueOrBetter(green)) << "21 is blue";
}

// The quality is divided by ten and cut off towards zero, so 23 gives 2 and -5 gives 0, not -1.
TEST(MeltQuality, AGradeIsTheWholeTens) {
    for (const auto& [quality, grade] : {std::pair{0, 0}, {10, 1}, {21, 2}, {23, 2}, {30, 3}, {-5, 0}})
        EXPECT_EQ(melt::qualityGrade(quality), grade) << quality;
}

}  // namespace
}  // namespace korvane
