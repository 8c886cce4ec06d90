/*
 * Checks that the bar's counters show the logged-in player's record and flags, and that its
 * buttons lead on. The tests write to the shared player state and read the labels back from the
 * scene, without telling the bar of the write. The fixture logs in before a bar exists, so a new
 * bar finds its figures at once.
 */
#include <gmock/gmock.h>

#include "app/component/TopBar.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/system/Screens.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using enum TopBar::Field;

class TopBarTest : public support::BilingualKitTest {
protected:
    TopBarTest() {
        // In the bar, money is the coin counter, point the diamonds, military_contribution the
        // honor and carrier_energy the battery. Energy comes from the flags and is shown with its
        // maximum, as 35/120.
        logIn({.player = "money: 123456789 point: 860 military_contribution: 40 carrier_energy: 7",
               .flags = "energy: 35 max_energy_recover: 120"});
        helper::logic::addMapSprite(scene, "comm_full_bg.jpg");
    }
};
// Every TEST_P of this fixture runs once for each language, with an empty prefix before the
// suite's name.
INSTANTIATE_TEST_SUITE_P(, TopBarTest, support::kBothLanguages, support::languageName);

// The counters follow each write of the player's record and flags, also one that came without a push, and only a
// counter whose figure moved pops.
TEST_P(TopBarTest, CountersFollowEachWriteOfTheRecordAndTheFlags) {
    const Kept<TopBar> bar = scene->add<TopBar>();
    player.expectText("img_energy", "35/120").expectText("img_coin", "123456789");
    // No callback was passed for going back, so the button is left out.
    EXPECT_FALSE(player.sees("btn_back"));
    EXPECT_EQ(player.find("img_energy")->worldBox().right(), 940);

    // A counter counts as popped while its label is drawn below full size, so this has to be asked
    // soon after the write.
    const auto popped = [&](const char* counter) { return player.find(counter)->child("label_num")->scale() < 1; };
    state::player().editPlayerInfo([](auto& record) { record.set_money(5); });
    player.expectText("img_coin", "5").expectText("img_diamond", "860");
    EXPECT_TRUE(popped("img_coin"));
    EXPECT_FALSE(popped("img_diamond") || popped("img_energy"));
    player.wait(0.5);

    // Both writes happen while the bar is off the scene; after it returns it must show them. The
    // test's own hold on the bar lets it be added again.
    bar->removeFromParent();
    state::player().editPlayerInfo([](auto& record) { record.set_point(6); });
    state::player().editPlayerFlag([](auto& flags) { flags.set_energy(36); });
    bar->addTo(scene);
    player.expectText("img_diamond", "6").expectText("img_energy", "36/120").expectText("img_coin", "5");
}

TEST_P(TopBarTest, AHeldBackGainStaysOutOfTheCounterThroughWritesUntilLetGo) {
    const Kept<TopBar> bar = scene->add<TopBar>();
    // The counter shows the balance less the amount held: 860 - 300 = 560, and after the write 900
    // - 300 = 600.
    bar->holdBack(Diamond, 300);
    player.expectText("img_diamond", "560");
    // A write of the balance while it is held counts it once, not twice.
    state::player().editPlayerInfo([&](auto& info) { info.set_point(900); });
    player.expectText("img_diamond", "600");
    bar->holdBack(Diamond, 0);
    player.expectText("img_diamond", "900");
}

TEST_P(TopBarTest, ButtonsLeadBackAndToWhereMoreCanBeHad) {
    std::vector<std::string> opened;
    screens().misses_expected = true;
    // Requests for a screen end as misses here. They are declared as expected, and their names
    // show where a button wanted to go.
    screens().missed.connect(scene, [&](std::string_view name) { opened.emplace_back(name); });
    const auto bar = scene->add<TopBar>(owned(scene, [&] { opened.push_back("back"); }),
                                        TopBar::Fields{Honor, Energy, Coin, Battery});
    player.wait(2.6);
    snapshot("top-bar");

    state::player().editPlayerInfo([](auto& info) {
        info.set_carrier_energy(8);
        info.set_military_contribution(41);
    });
    player.expectText("img_battery", "8").expectText("img_honor", "41");
    player.tapAt(player.find("img_battery")->worldBox().center()).tap("img_honor");
    // Two counters were tapped but one name was noted, so only one of them asks for a screen.
    EXPECT_EQ(opened.size(), 1);

    // Hides the counters but not the back button, which still answers the tap.
    bar->setFieldsVisble(false);
    player.expectGone("img_coin").tap("btn_back");
    EXPECT_EQ(opened.back(), "back");
}

}  // namespace
}  // namespace korvane
