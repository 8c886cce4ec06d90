// Screens held to the gallery's layout check in both languages, as the veteran finds them: no words that run into
// others or fade into what lies behind them, and no button that a tap at its middle misses.

#include <functional>

#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/EventArgs.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/helper/links/GiftArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/LayoutCheck.h"

namespace korvane {
namespace {

struct Screen {
    const char* name;
    std::function<void()> open;
    /// Seconds until all of it has come.
    double comes = 1.5;
};

const Screen kScreens[] = {
    // The help stands above the friends' list, which would take its taps.
    {"GiftScene", [] { Router::enterScene(GiftArgs{}); }},
    // The rank bands' quality colours on their well.
    {"SpecailBoxScene", [] { Router::enterScene(TimeBoxArgs{}); }},
    // The chosen pack's frame under its count.
    {"CashMall", [] { Router::openPopup(CashMallArgs{}); }},
    // A working line's fire above its countdown.
    {"BoxScene", [] { Router::enterScene(BoxArgs{}); }},
    // The grid numbers, the start grid's on its orange, once the grids and the hero have come.
    {"RichmanScene", [] { Router::enterScene(RichmanArgs{}); }, 2.5},
};

class ReadableScreens : public BilingualJourney {
protected:
    ReadableScreens() : BilingualJourney({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, ReadableScreens, support::kBothLanguages, support::languageName);

TEST_P(ReadableScreens, ReadAndAnswerTapsAsTheGallerysCheckAsks) {
    player.logIn(sandbox::kVeteran).expectScene("MainScene").wait(1);
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        screen.open();
        player.wait(screen.comes).expectShown(screen.name);
        for (const auto& fault : support::layout::checkAsShown(player.find<Node>(screen.name)).faults) {
            ADD_FAILURE() << fault.rule << ": " << fault.what;
        }
        Router::enterScene(MainSceneArgs{});
        player.wait(1);
    }
}

}  // namespace
}  // namespace korvane
