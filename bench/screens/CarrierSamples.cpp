#include "app/global/CarrierManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "bench/screens/Samples.h"

namespace bench {
namespace {

/// The veteran's first carrier.
std::int64_t firstCarrier() {
    const auto& carriers = korvane::state::carrier().getCarrierList();
    return carriers.empty() ? 0 : (*carriers.begin())->id();
}

}  // namespace

/// The carrier pop-ups show one of the player's carriers.
void addCarrierSamples(ScreenSamples& samples) {
    // The carriers' strip is a part of the carrier scene, and is pictured there.
    samples.inside<korvane::CarrierListArgs>(korvane::CarrierRosterArgs::kScreen,
                                             [] { return korvane::CarrierListArgs{}; });
    using namespace korvane;
    samples.popup<CarrierPropertyArgs>([] { return CarrierPropertyArgs{{.id = firstCarrier()}}; });
    samples.popup<CarrierEnhanceArgs>([] { return CarrierEnhanceArgs{{firstCarrier()}}; });
}

}  // namespace bench
