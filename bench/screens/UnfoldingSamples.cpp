#include "app/helper/links/AuctionArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

/// The medal room flies its boxes in: it is pictured once they have come to rest.
void addUnfoldingSamples(ScreenSamples& samples) {
    samples.scene<korvane::TimedMedalArgs>([] { return korvane::TimedMedalArgs{}; });
    samples.unfolding(korvane::TimedMedalArgs::kScreen, 1.5);
}

}  // namespace bench
