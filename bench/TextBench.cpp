#include "bench/Compare.h"
#include "bench/Stage.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelCache.h"
#include "engine/widget/Text.h"

namespace bench {
namespace {

using namespace engine;

/// A screen full of outlined labels: a frame in which they only move, against one in which all of them change.
/// The counter `rasterised_unchanged` must be 0.
void unchangedText(benchmark::State& state) {
    Stage world;
    SdlCanvas canvas(kScreen);
    const auto scene = make<Layer>();
    std::vector<Ref<Text>> labels;
    for (int i = 0; i < 150; ++i) {
        labels.push_back(scene->add<Text>("", TextStyle{.outline = Outline()}));
        labels.back()->pos(80 + i % 6 * 160, 20 + i / 6 * 25);
    }
    world.stage.replaceScene(scene);

    const auto frame = [&] {
        world.stage.step(kFrame);
        canvas.frame([&] { world.stage.draw(canvas); });
    };
    int number = 0;
    const auto changing = [&] {
        for (const auto& label : labels) label->text(fmt::format("战斗力 +{}", ++number));
        frame();
    };
    const auto& cache = world.stage.service<LabelCache>();
    std::size_t rasterised = 0;
    const auto moving = [&] {
        const auto before = cache.rasterised();
        scene->px(-0.4 - scene->px());
        frame();
        rasterised += cache.rasterised() - before;
    };
    changing();
    compare(state, 0.5, moving, changing);
    state.counters["rasterised_unchanged"] = static_cast<double>(rasterised);
}
BENCHMARK(unchangedText)->Iterations(30);

}  // namespace
}  // namespace bench
