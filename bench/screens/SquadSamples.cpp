#include "app/helper/links/SquadArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

void addSquadSamples(ScreenSamples& samples) {
    samples.popup<korvane::PassSelectArgs>([] { return korvane::PassSelectArgs{.pass_id = kStoryStage}; });
}

}  // namespace bench
