/*
 * Checks the tower's rules: where the floors and the cloud stand, which floors take touches, their
 * markers, prices, sweeps, buffs, resets and reward previews. Most rules work on plain floor
 * numbers, and the rest read the player's flags. The preview alone reads a configuration table, so
 * its rows are added and loaded first.
 */
#include <gmock/gmock.h>

#include "app/comm/TowerRules.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane::tower {
namespace {

TEST(TowerRules, FloorsColumnAndCloudFollowTheClimb) {
    struct Case {
        int finished, current;
        double y;
        bool cloud_closed;
    };
    // The column moves 120 points a floor from 430, so floor 7 stands at 430 - 6 * 120 = -290.
    // Floors 8 to 11 all keep -410 while the cloud is closed, and floor 12 goes on at -890 as if
    // it had never stopped.
    const Case cases[] = {
        {0, 1, 430, false},   {6, 7, -290, false},   {7, 8, -410, true},     {9, 10, -410, true},
        {10, 11, -410, true}, {11, 12, -890, false}, {14, 15, -1250, false}, {15, 15, -1250, false},
    };
    for (const auto& [finished, current, y, cloud] : cases) {
        EXPECT_EQ(currentFloor(finished), current) << finished;
        EXPECT_EQ(columnY(current), y) << finished;
        EXPECT_EQ(isCloudShown(current, 0), cloud) << finished;
        EXPECT_FALSE(isCloudShown(current, 1)) << finished;
    }
    // currentFloor stays at 15 once all are finished, but nextFloor runs on to 16.
    EXPECT_EQ(nextFloor(15), 16);
    EXPECT_FALSE(needsVipOpening(10, 0));
    EXPECT_TRUE(needsVipOpening(11, 0));
    EXPECT_FALSE(needsVipOpening(11, 1));
}

// The second argument is the current floor. Floor 2 gives no reward, and floor 3 is already passed
// when the current one is 4.
TEST(TowerRules, OnlyRewardFloorsAtOrAboveTheCurrentOneTakeTouches) {
    EXPECT_TRUE(isFloorTappable(3, 1));
    EXPECT_FALSE(isFloorTappable(2, 1));
    EXPECT_FALSE(isFloorTappable(3, 4));
    EXPECT_TRUE(isFloorTappable(6, 6));
    EXPECT_TRUE(isFloorTappable(15, 15));
}

// A floor below the current one gets the same flag whether it gives a reward or not. With 16 as
// the current floor, even the top floor 15 counts as passed.
TEST(TowerRules, MarkersByStateAndKindOfFloor) {
    EXPECT_EQ(markerOf(2, 5), (FloorMarker{"qizi1"}));
    EXPECT_EQ(markerOf(3, 5), (FloorMarker{"qizi1"}));
    EXPECT_EQ(markerOf(5, 5), (FloorMarker{"jiqiang1_01"}));
    EXPECT_EQ(markerOf(6, 6), (FloorMarker{"jiqiang1_02"}));
    EXPECT_EQ(markerOf(7, 5), (FloorMarker{"jiqiang1_01", false}));
    EXPECT_EQ(markerOf(10, 5), (FloorMarker{"jiqiang2_03"}));
    EXPECT_EQ(markerOf(12, 5), (FloorMarker{"jiqiang2_01", false}));
    EXPECT_EQ(markerOf(15, 16), (FloorMarker{"qizi1"}));
}

TEST(TowerRules, PricesAndSweeps) {
    EXPECT_EQ(shortfallDiamonds(20, 20), 0);
    // Each missing piece costs 5 diamonds, so 20 missing cost 100.
    EXPECT_EQ(shortfallDiamonds(20, 19), 5);
    EXPECT_EQ(shortfallDiamonds(20, 0), 100);
    // The price is 30 for each box up to and including the next, and stops at 150 from the fifth
    // on.
    for (const auto& [opened, price] : {std::pair{0, 30}, {3, 120}, {4, 150}, {9, 150}}) {
        EXPECT_EQ(boxPrice(opened), price) << opened;
    }
    // A sweep ends three floors below the last finish and passes at most 10: 4 gives 1, 13 gives
    // 10, and so does 15.
    for (const auto& [last, floors] : {std::pair{0, 0}, {3, 0}, {4, 1}, {13, 10}, {14, 10}, {15, 10}}) {
        EXPECT_EQ(floorsSwept(last), floors) << last;
    }
    // A climb under way has passed some of those floors already, and a sweep passes only the rest.
    for (const auto& [last, climbed, left] : {std::tuple{12, 0, 9}, {12, 2, 7}, {12, 9, 0}, {12, 11, 0}, {3, 0, 0}}) {
        LogicMsg_pb::PlayerFlag flags;
        flags.set_last_tower_finish(last);
        flags.set_tower_finish(climbed);
        EXPECT_EQ(floorsLeftToSweep(flags), left) << last << " " << climbed;
    }
}

TEST(TowerRules, ShortFloorArraysAndUnknownBuffsReadNothing) {
    Base_pb::Int32Array array;
    // Entries count from 1. The third exists but holds 0, which reads as no entry, just like
    // places 0 and 4 outside the array.
    for (const int stage : {2501, 2504, 0}) array.add_array(stage);
    EXPECT_EQ(floorEntry(array, 1), 2501);
    EXPECT_EQ(floorEntry(array, 2), 2504);
    EXPECT_EQ(floorEntry(array, 3), std::nullopt);
    EXPECT_EQ(floorEntry(array, 4), std::nullopt);
    EXPECT_EQ(floorEntry(array, 0), std::nullopt);

    LogicMsg_pb::PlayerFlag flags;
    flags.set_tower_buff_id_1(4);
    flags.set_tower_buff_id_2(7);
    flags.set_tower_buff_id_3(10);
    // With no buff chosen, or with 99 that is not on offer, there is no slot. Buff 7 is the second
    // offer, hence slot 2.
    EXPECT_EQ(chosenBuffSlot(flags), std::nullopt);
    flags.set_tower_buff_id(7);
    EXPECT_EQ(chosenBuffSlot(flags), 2);
    flags.set_tower_buff_id(99);
    EXPECT_EQ(chosenBuffSlot(flags), std::nullopt);
    EXPECT_EQ(buffOffer(flags, 4), 0);

    flags.set_tower_reset_max(2);
    flags.set_tower_resets(2);
    flags.set_tower_free_reset(1);
    // The free reset comes on top of the limit: 2 - 2 + 1 = 1.
    EXPECT_EQ(resetsLeft(flags), 1);
}

TEST(TowerRules, PreviewShowsCoinsByLevelAsCoinsOnce) {
    support::TableFixture tables;
    tables.add("tower_rewards", {{"reward_id", 1},
                                 {"item_id1", 40},
                                 {"rate1", 10000},
                                 {"item_id2", 8},
                                 {"rate2", 10000},
                                 {"item_id3", 1},
                                 {"rate3", 5000},
                                 {"item_id4", 0},
                                 {"rate4", 10000}});
    tables.add("tower_rewards", {{"reward_id", 2},
                                 {"item_id1", 8},
                                 {"rate1", 10000},
                                 {"item_id2", 40},
                                 {"rate2", 0},
                                 {"item_id3", 4101},
                                 {"rate3", 6000},
                                 {"item_id4", 4101},
                                 {"rate4", 6000}});
    tables.add("tower_rewards", {{"reward_id", 3}});
    tables.load();
    // Item 8 is shown as item 1, so the real item 1 in the third place adds nothing, and the empty
    // item 0 is skipped.
    EXPECT_THAT(previewItems(1), testing::ElementsAre(40, 1));
    // The rate of 0 hides item 40. Only coins are merged: 4101 stays twice.
    EXPECT_THAT(previewItems(2), testing::ElementsAre(1, 4101, 4101));
    // A row without items and a reward id without a row both preview as nothing.
    EXPECT_THAT(previewItems(3), testing::IsEmpty());
    EXPECT_THAT(previewItems(4), testing::IsEmpty());
}

}  // namespace
}  // namespace korvane::tower
