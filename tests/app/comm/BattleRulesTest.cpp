/*
 * Pins down the barrage runs, the scenery tables and the random seed through exact results. The
 * barrage tests feed one run a series of clock times and count what leaves at each, so the order
 * of the times matters and state carries over between calls.
 */
#include <gmock/gmock.h>

#include "app/comm/RuleModules.h"
#include "app/comm/battle/Barrage.h"
#include "app/comm/battle/Scenery.h"

namespace korvane {
namespace {

using testing::ElementsAre;

/// Runs a barrage and gives, for each tick, how many bundles left.
std::vector<int> ticks(CommonBattle_pb::BarrageRun& run, std::initializer_list<int> times) {
    // Each count is that of one tick alone, so `BarrageRun` must replace the bundles of the tick
    // before.
    std::vector<int> sent;
    for (const int time : times) {
        CommonBattle_pb::BarrageParam clock;
        clock.set_now_time(time);
        BarrageRun(run, clock);
        sent.push_back(run.send_bundles_size());
    }
    return sent;
}

TEST(Barrage, EachBundleLeavesOnceJustAfterItsTime) {
    CommonBattle_pb::BarrageRun run;
    run.set_barrage_id(1001);
    // Nothing leaves at 100 but two do at 101, so a bundle goes only when the clock has passed its
    // time.
    EXPECT_THAT(ticks(run, {0, 50, 100, 101, 150, 201, 401}), ElementsAre(0, 1, 0, 2, 0, 2, 3));
    EXPECT_EQ(run.send_bundles(1).y(), -25);
    // Goes on with the same run. The second wave has index 1 and time 501, yet its first bundle is
    // seen only at 502.
    EXPECT_THAT(ticks(run, {500, 501, 502}), ElementsAre(0, 0, 1));
    EXPECT_EQ(std::pair(run.wave_index(), run.wave_time()), std::pair(1, 501));
}

TEST(Barrage, AfterItsLastWaveItBeginsAgain) {
    CommonBattle_pb::BarrageRun run;
    run.set_barrage_id(1002);
    // One late tick sends all 16 bundles that were due, rather than one group to a tick.
    EXPECT_THAT(ticks(run, {0, 701}), ElementsAre(0, 16));
    EXPECT_EQ(run.send_bundles(15).angle(), 355);
    EXPECT_EQ(run.is_running(), 0);
    // The run starts over at 710, which becomes its new `barrage_time`, and the first two bundles
    // follow one tick later.
    EXPECT_THAT(ticks(run, {710, 711}), ElementsAre(0, 2));
    EXPECT_EQ(run.barrage_time(), 710);
}

TEST(Barrage, OnlyDefinedPatternsAreWrittenOut) {
    CommonBattle_pb::BarrageRun run;
    // An id without a pattern must leave the message untouched, down to a size of 0 bytes.
    GetBarrageOne(7, run);
    BarrageInit(run);
    EXPECT_EQ(run.ByteSizeLong(), 0u);
    run.set_barrage_id(2011);
    BarrageInit(run);
    EXPECT_EQ(run.ShortDebugString(), "style: 4 bundle_rotate: 15 barrage_id: 2011");

    CommonBattle_pb::BarrageRunList all;
    GetBarrageAll(all);
    const auto& cross = all.list(0);
    EXPECT_EQ(std::tuple(cross.barrage_id(), cross.wave_times(), cross.wave_time(), cross.fix_dir()),
              std::tuple(1000, 7, -1, -1));
    EXPECT_EQ(cross.send_bundles(3).ShortDebugString(), R"(x: 0 y: 0 angle: 270 curve: "110;600;-60;500" time: 0)");
}

TEST(Scenery, ComicPiecesCountFromOneAndEveryMapHasItsWalkLayer) {
    client_msg::ConfigCartoonList comic;
    GetCartoonConfig(comic);
    // An assertion and not an expectation, since the fixed indexes below need a list of this
    // length.
    ASSERT_EQ(comic.list_size(), 23);
    EXPECT_EQ(comic.list(4).verts().array_size(), 12);
    EXPECT_EQ(std::pair(comic.list(7).page(), comic.list(7).piece()), std::pair(2, 1));
    // A piece without vertices still carries the list, as the engine reads it: present and empty.
    EXPECT_TRUE(comic.list(0).has_verts());
    EXPECT_EQ(comic.list(0).verts().array_size(), 0);

    client_msg::WalkMapList maps;
    GetWalkMapsConfig(maps);
    ASSERT_EQ(maps.list_size(), 7);
    for (const auto& map : maps.list()) {
        // Has to stop the test on failure, because the next line uses this index.
        ASSERT_LT(map.walk_layer(), map.layers_size()) << map.id();
        // The walk layer has no rows in exactly the maps with ids up to 102.
        EXPECT_EQ(map.layers(map.walk_layer()).rows() == 0, map.id() <= 102) << map.id();
    }
    // The map without a walkable area: still one picture layer, three rows of two.
    const auto& bare = maps.list(6);
    EXPECT_EQ(std::tuple(bare.id(), bare.music(), bare.walk_width(), bare.walk_center_x(), bare.walk_center_y()),
              std::tuple(1028, "", 0, 0.5, 0.5));
    ASSERT_EQ(bare.layers_size(), 1);
    EXPECT_EQ(std::pair(bare.layers(0).rows(), bare.layers(0).cols()), std::pair(3, 2));
}

TEST(RuleModules, TheSeedJoinsTheLocalTimeAndTheLastDigitsOfTheDevice) {
    constexpr int kEast = 8 * 3600;
    // Taking off the eight hours that the zone adds back puts the local time 7 seconds after
    // midnight.
    const engine::ManualClock clock(1'377'993'600 - kEast + 7);
    // Without digits in the device the seed is 70. "a1b2" adds 12 and gives 82, while "1-2-3x45"
    // adds only the last four digits, 2345, and gives 2415.
    for (const auto& [device, seed] : {std::pair{"", 70}, {"none", 70}, {"a1b2", 82}, {"1-2-3x45", 2415}})
        EXPECT_EQ(RuleModules({.client_device_id = device}, clock, engine::TimeZone::fixed(kEast)).seed, seed);
}

}  // namespace
}  // namespace korvane
