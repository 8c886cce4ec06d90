#include <algorithm>

#include <gmock/gmock.h>

#include "app/helper/ui/PopHelper.h"
#include "app/module/potential/PotentialBreak.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

class PotentialBreakTest : public support::KitTest {
protected:
    PotentialBreakTest() { logIn({.heroes = "list { id: 7 mercenary_id: 1001 unlock: 1 attrs { power: 2281 } }"}); }

    static int toasts() {
        const auto& shown = director().overlay()->children();
        return static_cast<int>(
            std::ranges::count_if(shown, [](const auto& node) { return node->name() == "power_toast"; }));
    }
};

TEST_F(PotentialBreakTest, TheResultTakesTheToastOfThePowerItShowsItself) {
    // The hero's push comes before the reply that opens the result, with its toast.
    helper::pop::power("Power", 2247, 2281, true);
    player.wait(0.2);
    ASSERT_EQ(toasts(), 1);
    const auto result = make<PotentialBreak>(PotentialBreak::Args{.hero_id = 7, .power_before = 2247});
    scene->addChild(result);
    player.wait(0.2).expectShown("PotentialBreak/btn_close");
    EXPECT_EQ(toasts(), 0);
    // Nor does one come over it; a change after it has closed has its toast.
    helper::pop::power("Power", 2281, 2300, true);
    player.wait(0.2);
    EXPECT_EQ(toasts(), 0);
    result->removeFromParent();
    helper::pop::power("Power", 2300, 2310, true);
    player.wait(0.2);
    EXPECT_EQ(toasts(), 1);
}

}  // namespace
}  // namespace korvane
