#include "bench/Compare.h"
#include "bench/Stage.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelCache.h"
#include "engine/widget/Text.h"

namespace bench {
namespace {

using namespace engine;

/// A screen full of outlined labels: a frame in which they only move, against a change of all of them. A frame
/// rasterises text by a budget, so a change takes the frames that bring its labels in, and the moving frame comes
/// once they are all in: it then has nothing to rasterise.
void unchangedText(benchmark::State& state) {
    constexpr int kMostFramesToSettle = 100;
    Stage world;
    SdlCanvas canvas(kScreen);
    const auto scene = make<Layer>();
    std::vector<Ref<Text>> labels;
    for (int i = 0; i < 150; ++i) {
        labels.push_back(scene->add<Text>("", TextStyle{.outline = Outline()}));
        labels.back()->pos(80 + i % 6 * 160, 20 + i / 6 * 25);
    }
    world.stage.replaceScene(scene);

    const auto& cache = world.stage.service<LabelCache>();
    const auto frame = [&] {
        world.stage.step(kFrame);
        canvas.frame([&] { world.stage.draw(canvas); });
    };
    const auto settle = [&] {
        for (int frames = 0; frames < kMostFramesToSettle; ++frames) {
            frame();
            if (cache.complete()) return;
        }
        fail("the labels have not all come in after {} frames", kMostFramesToSettle);
    };
    int number = 0;
    const auto changing = [&] {
        for (const auto& label : labels) label->text(fmt::format("战斗力 +{}", ++number));
        return secondsOf(settle);
    };
    std::size_t rasterised = 0;
    const auto moving = [&] {
        const auto before = cache.rasterised();
        scene->px(-0.4 - scene->px());
        const double seconds = secondsOf(frame);
        rasterised += cache.rasterised() - before;
        return seconds;
    };
    changing();
    compareMeasured(state, 0.5, moving, changing);
    within(state, "rasterised_unchanged", static_cast<double>(rasterised), 0);
}
BENCHMARK(unchangedText)->Iterations(30);

}  // namespace
}  // namespace bench
