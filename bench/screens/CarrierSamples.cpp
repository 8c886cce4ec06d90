#include <algorithm>

#include "app/comm/CarrierGrowth.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Roles.h"

namespace bench {
namespace {

/// The veteran's first carrier.
std::int64_t firstCarrier() {
    const auto& carriers = korvane::state::carrier().getCarrierList();
    return carriers.empty() ? 0 : (*carriers.begin())->id();
}

/// The veteran's last carrier, which the sandbox raises to the level that its quality allows.
std::int64_t lastCarrier() {
    std::int64_t last = 0;
    for (const auto& carrier : korvane::state::carrier().getCarrierList()) last = std::max(last, carrier->id());
    return last;
}

void lastCarrierAtItsCap(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        auto& carriers = role.carriers();
        const auto last = std::ranges::max_element(
            carriers, {}, [](const LogicMsg_pb::CarrierInfo& carrier) { return carrier.id(); });
        if (last == carriers.end()) return;
        const auto row = korvane::csv<korvane::CarrierRow>(last->carrier_id(), last->star(), last->quality());
        last->set_level(korvane::CarrierGrowth::levelCap(row, role.player().level()));
        last->set_exp(0);
    });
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
    // A carrier at the level that its quality allows offers to raise the quality.
    auto quality = tapped(
        CarrierEnhanceArgs::kScreen, "quality", [] { Router::openPopup(CarrierEnhanceArgs{{lastCarrier()}}); },
        {"panel_qlt_up"}, "CarrierQuality");
    quality.prepare = lastCarrierAtItsCap;
    samples.state(std::move(quality));
}

}  // namespace bench
