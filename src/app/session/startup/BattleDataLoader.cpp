#include "app/session/startup/BattleDataLoader.h"

#include "app/component/loading/CommLoading.h"
#include "app/face/MyApp.h"
#include "engine/base/Runtime.h"
#include "native/NativePart.h"

namespace korvane {
namespace {

constexpr double kStepPeriod = 0.01;
/// Counted against when the native part gives no total.
constexpr int kUsualSteps = 23;

}  // namespace

void BattleDataLoader::initBattleEnv(std::function<void()> done) {
    on_done = std::move(done);
    overlay = make<CommLoading>("ui/asset/loading3.jpg");
    app().addNotifyChild(overlay->name("csv_loading"));
    csv_total = native().cpp_InitBattleEnv().value_or(0);
    if (csv_total <= 0) csv_total = kUsualSteps;
    csv_timer = runtime().scheduler.every(this, kStepPeriod, [this] { step(); });
}

void BattleDataLoader::step() {
    const bool finished = native().cpp_LoadCSVStep() == 0;
    showPercent(++csv_step * 100.0 / csv_total);
    if (!finished) return;
    csv_timer.cancel();
    showPercent(100);
    on_done();
}

void BattleDataLoader::showPercent(double percent) const {
    // The overlay leaves by itself when there are more steps than were announced.
    if (overlay) overlay->setPercent(percent);
}

}  // namespace korvane
