#include <ctime>

#include <benchmark/benchmark.h>

#include "app/component/RecordView.h"
#include "bench/Heap.h"
#include "bench/Limits.h"
#include "bench/SdlRecording.h"
#include "bench/Stage.h"
#include "engine/render/SdlCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelCache.h"
#include "engine/widget/Text.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kRecords = 1000;
constexpr Size kRow{560, 80};
constexpr Size kWindow{560, 480};
/// A finger's steady drag, in points a frame.
constexpr double kStep = 12;

struct Soldier {
    std::string name;
    int level = 0;
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <class Work>
double cpuSecondsOf(Work&& work) {
    const double start = cpuSeconds();
    work();
    return cpuSeconds() - start;
}

Bitmap plate(Size size, Color color) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y) = color;
    }
    return bitmap;
}

/// A row as screens have them: a backdrop, an icon, a name and a level.
struct Roster : Stage {
    Roster() {
        const auto backdrop = Picture::of(std::make_shared<Texture>(plate(kRow, {60, 70, 40, 255})));
        const auto icon = Picture::of(std::make_shared<Texture>(plate({64, 64}, {200, 160, 60, 255})));
        std::vector<Soldier> soldiers;
        for (int i = 0; i < kRecords; ++i) soldiers.push_back({fmt::format("Soldier {}", i + 1), i % 80 + 1});

        const auto make_row = [backdrop, icon]() -> Ref<Widget> {
            const auto row = make<Widget>();
            row->size(kRow);
            row->add<Sprite>(backdrop)->pos(kRow.center());
            row->add<Sprite>(icon)->pos(50, kRow.height / 2);
            row->add<Text>("")->name("label_name").pos(200, 50);
            row->add<Text>("")->name("label_level").pos(200, 25);
            return row;
        };
        const auto fill = [](Widget& row, const Soldier& soldier, int) {
            row.child<Text>("label_name")->text(soldier.name);
            row.child<Text>("label_level")->text(fmt::format("Lv.{}", soldier.level));
        };
        const auto scene = make<Layer>();
        list = scene->add<korvane::RecordView<Soldier>>(kRow, make_row, fill);
        list->size(kWindow).pos(kScreen.center());
        list->records(std::move(soldiers));
        stage.replaceScene(scene);
        stage.step(0);
    }

    void paint() {
        canvas.frame([this] { stage.draw(canvas); });
    }

    SdlCanvas canvas{kScreen};
    Ref<korvane::RecordView<Soldier>> list;
};

/// Scrolls a list of a thousand rows from its top to its end, a drag's step a frame. Each frame is set against the
/// replay of its own draw calls, and the median of those ratios counts. Cells are made for the places in view only.
/// That trip fills the stage's label cache, which is bounded, and the way back warms the rest. A round trip after that,
/// without the recording, must leave the heap as it was.
void listScrolledEndToEnd(benchmark::State& state) {
    Roster roster;
    roster.paint();
    const double end = roster.list->range().y;
    std::vector<double> ratios;
    std::vector<double> frames;
    double offset = 0;
    for (auto _ : state) {
        offset = std::min(end, offset + kStep);
        frames.push_back(cpuSecondsOf([&] {
            roster.list->jumpToOffset({0, offset});
            roster.stage.step(kFrame);
            roster.paint();
        }));
        const SdlRecording recording([&] { roster.paint(); });
        ratios.push_back(frames.back() / cpuSecondsOf([&] { recording.replay(); }));
        state.counters["calls"] = static_cast<double>(recording.size());
    }
    const auto trip = [&](bool back) {
        for (double at = 0; at <= end; at += kStep) {
            roster.list->jumpToOffset({0, back ? end - at : at});
            roster.stage.step(kFrame);
            roster.paint();
        }
    };
    trip(true);
    const double heap_before = heapKilobytes();
    trip(false);
    trip(true);
    std::ranges::sort(frames);
    std::ranges::sort(ratios);
    state.counters["subject_ms"] = frames[frames.size() / 2] * 1000;
    within(state, "ratio", ratios[ratios.size() / 2], 1.25);
    within(state, "cells_made", roster.list->cellsMade(), std::ceil(kWindow.height / kRow.height) + 1);
    state.counters["heap_round_trip_kb"] = heapKilobytes() - heap_before;
    state.counters["label_cache_share"] = roster.stage.service<LabelCache>().area() / LabelCache::kCapacity;
}
BENCHMARK(listScrolledEndToEnd)
    ->Iterations(static_cast<int>(std::ceil((kRecords * kRow.height - kWindow.height) / kStep)));

}  // namespace
}  // namespace bench
