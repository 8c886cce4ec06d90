#include "app/global/PlayerManager.h"
#include "app/helper/links/OtherArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

void addGrowthSamples(ScreenSamples& samples) {
    // Any account will do for the timing; the veteran's own is at hand.
    samples.scene<korvane::OtherArgs>(
        [] { return korvane::OtherArgs{.account_id = korvane::state::player().account_id()}; });
}

}  // namespace bench
