/*
 * Builds the table of bullet patterns on the first call and hands out the same constant map from
 * then on. Two generators write the rows: `series` repeats a bundle in steps of time and angle,
 * and `mirrored` adds the other side of the line of fire. A last pass sorts the bundles, because
 * the images are appended out of time order.
 */
#include "app/comm/battle/BarrageData.h"

#include <algorithm>

#include "app/protobuf/battle/BattleEnums.pb.h"

namespace korvane {
namespace {

using Bundles = std::vector<BarrageConfig::Bundle>;

constexpr int kFullTurn = 360;

/// `count` bundles, each that much later and further round than the one before.
Bundles series(int count, BarrageConfig::Bundle first, int time_step, int angle_step) {
    Bundles bundles;
    // Pushes before it steps, so the first bundle goes in unchanged and a count of 0 gives none.
    // Angles wrap: five bundles from 340 in steps of 10 get 340, 350, 0, 10 and 20.
    for (auto bundle = first; std::ssize(bundles) < count; bundle.time += time_step) {
        bundles.push_back(bundle);
        bundle.angle = (bundle.angle + angle_step) % kFullTurn;
    }
    return bundles;
}

/// Adds the mirror image of each bundle that is off the line of fire.
Bundles mirrored(Bundles bundles) {
    // Walks a copy, because `push_back` may reallocate the vector and leave the loop's iterators
    // dangling.
    for (const auto& bundle : Bundles(bundles)) {
        // Angle 5 at y 30 gets an image of angle 355 at y -30; the outer modulo keeps 0 from
        // becoming 360. The curve is not carried over, so an image flies straight.
        if (bundle.y != 0)
            bundles.push_back({bundle.time, (kFullTurn - bundle.angle) % kFullTurn, bundle.x, -bundle.y});
    }
    return bundles;
}

std::map<int, BarrageConfig> define() {
    using namespace CommonBattle_pb;
    std::map<int, BarrageConfig> configs;
    configs[1000] = {.barrage_name = "cross",
                     .wave = 7,
                     .wave_interval = 200,
                     .bundle_define = series(4, {.curve = "110;600;-60;500"}, 0, 90)};
    configs[1001] = {.barrage_name = "diamond",
                     .wave = 4,
                     .wave_interval = 500,
                     .bundle_define = mirrored({{0}, {100, 0, 0, 25}, {200, 0, 0, 50}, {300, 0, 0, 25}, {400}})};
    configs[1002] = {.barrage_name = "fork",
                     .wave_interval = 800,
                     .bundle_define = mirrored(series(8, {.angle = 5, .y = 30}, 100, 0))};

    // The enemies' fire.
    configs[2007] = {
        .barrage_name = "fan", .wave = 3, .wave_interval = 250, .bundle_define = series(5, {.angle = 340}, 0, 10)};
    configs[2008] = {.barrage_name = "burst", .wave = 2, .wave_interval = 600, .bundle_define = series(6, {}, 60, 0)};
    configs[2009] = {.barrage_name = "ring",
                     .bundle_style = BARRAGE_STYLE_SNOWFLAKE,
                     .wave = 2,
                     .wave_interval = 400,
                     .bundle_define = series(12, {}, 0, 30)};
    configs[2010] = {.barrage_name = "wedge",
                     .bundle_style = BARRAGE_STYLE_ARROW,
                     .wave = 3,
                     .wave_interval = 350,
                     .bundle_define = mirrored({{0}, {60, 0, 0, 20}, {120, 0, 0, 40}})};
    configs[2011] = {.barrage_name = "spiral",
                     .bundle_style = BARRAGE_STYLE_WINDMILL,
                     .bundle_rotate = 15,
                     .wave = 2,
                     .wave_interval = 800,
                     .bundle_define = series(18, {}, 40, 20)};

    // Until here the times of "diamond" run 0, 100, 200, 300, 400, 100, 200, 300. The stable sort
    // keeps an original ahead of its image of the same time.
    for (auto& [id, config] : configs) std::ranges::stable_sort(config.bundle_define, {}, &BarrageConfig::Bundle::time);
    return configs;
}

}  // namespace

const std::map<int, BarrageConfig>& barrage_configs() {
    static const auto configs = define();
    return configs;
}

}  // namespace korvane
