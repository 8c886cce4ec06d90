#pragma once

#include <array>

#include "app/module/activity/ActivityPage.h"
#include "engine/base/Scheduler.h"

namespace korvane {

/// The god of wealth: eight plays of rising price, each paying more diamonds than it costs, shown on six reels that
/// stop from left to right. The hub holds the win out of the top bar until the last reel stops.
class WealthPage : public ActivityPage {
public:
    WealthPage(Ref<ActivityLayer> hub, std::string key);

    /// Spins the reels to show the win.
    void runReels(int win);

private:
    enum class Reel { Standing, Spinning, Stopping };
    struct ReelState {
        int digit = 0;
        Reel state = Reel::Standing;
        int blur = 1;
    };

    void showPrices();
    void btnWealthPlay(Ref<Widget> button);
    void tick();
    void showDigit(int reel);

    std::array<ReelState, kWealthReels> reels;
    Timer ticking;
};

}  // namespace korvane
