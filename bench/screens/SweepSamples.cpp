/*
 * Registers one popup sample, a `WipeArgs` for the stage `kStoryStage`.
 */
#include "app/helper/links/SquadArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

void addSweepSamples(ScreenSamples& samples) {
    samples.popup<korvane::WipeArgs>([] { return korvane::WipeArgs{.pass_id = kStoryStage}; });
}

}  // namespace bench
