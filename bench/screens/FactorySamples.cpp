#include "app/face/Router.h"
#include "app/helper/links/FactoryArgs.h"
#include "bench/screens/Samples.h"
#include "tests/support/state/FromText.h"

namespace bench {

/// The boost and the upgrade of the veteran's buildings, what a box that has just been opened held, and the make log
/// over the first line's make pop-up on the box screen.
void addFactorySamples(ScreenSamples& samples) {
    samples.over(korvane::BoxLogArgs::kScreen, [] {
        korvane::Router::enterScene(korvane::BoxArgs{});
        korvane::Router::openPopup(korvane::BoxMakeArgs{});
        korvane::Router::openPopup(korvane::BoxLogArgs{});
    });
    // The veteran's mint and command centre, as the city has fetched its base.
    samples.popup<korvane::FactorySpeedArgs>([] { return korvane::FactorySpeedArgs{.slot = 2}; });
    samples.popup<korvane::FactoryUpgradeArgs>(
        [] { return korvane::FactoryUpgradeArgs{.slot = 1, .mode = korvane::FactoryUpgradeArgs::Mode::Up}; });
    samples.popup<korvane::BoxOpenArgs>([] {
        return korvane::BoxOpenArgs{.contents =
                                        support::msg("list { type_id: 5304 num: 1 } list { type_id: 7012 num: 2 } "
                                                     "list { type_id: 30003 num: 15 } list { type_id: 7129 num: 5 }")};
    });
}

}  // namespace bench
