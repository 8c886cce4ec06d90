// The veteran's bag of some five hundred stacks, opened from the city and scrolled through.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "bench/City.h"
#include "bench/Limits.h"
#include "bench/SdlRecording.h"
#include "engine/widget/ScrollView.h"
#include "tests/support/player/Screen.h"

namespace bench {
namespace {

using namespace engine;

/// A finger's steady drag, in points a frame.
constexpr double kStep = 12;
constexpr int kOpeningFrames = 20;

/// The grid of the bag on show.
Ref<ScrollView> bagGrid() {
    for (const auto& node : support::screen::nodes()) {
        if (node->name() == "panel_content") {
            if (const auto grid = node.as<ScrollView>()) return grid;
        }
    }
    return nullptr;
}

/// Opens the bag over the city and then scrolls its equipment tab, the longest, from top to end. The opening's longest
/// frame is set against the city's own; each frame of the scroll against the replay of its draw calls, and the
/// median of those ratios counts.
void bagOpenedAndScrolled(benchmark::State& state) {
    City city;
    std::vector<double> city_frames;
    for (int i = 0; i < kOpeningFrames; ++i) {
        city_frames.push_back(cpuSecondsOf([&] {
            city.step();
            city.paint();
        }));
    }
    std::ranges::sort(city_frames);
    const double city_frame = city_frames[city_frames.size() / 2];
    double longest = 0;
    for (int i = 0; i < kOpeningFrames; ++i) {
        longest = std::max(longest, cpuSecondsOf([&] {
                               if (i == 0) korvane::Router::enterScene(korvane::BagArgs{});
                               city.step();
                               city.paint();
                           }));
        city.sandbox.settle();
    }
    city.player.tap("Equipment").wait(1);
    const auto grid = bagGrid();
    const double end = grid->range().y;
    std::vector<double> ratios;
    double offset = 0;
    for (auto _ : state) {
        offset = offset >= end ? 0 : std::min(end, offset + kStep);
        const double frame = cpuSecondsOf([&] {
            grid->jumpToOffset({0, offset});
            city.step();
            city.paint();
        });
        const SdlRecording recording([&] { city.paint(); });
        ratios.push_back(frame / cpuSecondsOf([&] { recording.replay(); }));
    }
    std::ranges::sort(ratios);
    state.counters["stacks"] = static_cast<double>(korvane::state::item().getChatItems().size());
    within(state, "opening_city_frames", longest / city_frame, 6);
    within(state, "ratio", ratios[ratios.size() / 2], 1.25);
}
BENCHMARK(bagOpenedAndScrolled)->Iterations(200);

}  // namespace
}  // namespace bench
