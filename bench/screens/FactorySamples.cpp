#include "app/helper/links/FactoryArgs.h"
#include "bench/screens/Samples.h"
#include "tests/support/state/FromText.h"

namespace bench {

/// What a box that has just been opened held.
void addFactorySamples(ScreenSamples& samples) {
    samples.popup<korvane::BoxOpenArgs>([] {
        return korvane::BoxOpenArgs{.contents =
                                        support::msg("list { type_id: 5304 num: 1 } list { type_id: 7012 num: 2 } "
                                                     "list { type_id: 30003 num: 15 } list { type_id: 7129 num: 5 }")};
    });
}

}  // namespace bench
