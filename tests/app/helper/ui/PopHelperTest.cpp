/*
 * Drives the pop-ups through the simulated player: toasts, power figures, results, rolling
 * announcements and the waiting indicator. Each test fires the helper's free functions, lets the
 * stage's time run and then looks up the shown nodes by name. Much of what is checked is timing
 * and stacking, so the waits are chosen to fall just before or just after a limit. The picture
 * tests at the end show the same pop-ups in both languages.
 */
#include "app/csv/rows/GunActivationRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/helper/ui/PopHelper.h"
#include "app/system/Screens.h"
#include "engine/widget/DigitStrip.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/player/Screen.h"

namespace korvane::helper::pop {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class PopHelperTest : public support::KitTest {
protected:
    /// Above the screen's middle, of the shown nodes of that name, the newest first.
    static std::vector<double> heights(std::string_view name) {
        std::vector<double> all;
        for (const auto& node : support::screen::find(name)) all.push_back(node->py() - 320);
        return all;
    }
};

TEST_F(PopHelperTest, MessagesStackOutliveTheSceneAndLeave) {
    // The empty text makes no toast, so three are expected below, each a toast's height plus 1
    // above the next newer one.
    equip_suit({"one", "", "two"});
    message("three");
    stage.replaceScene(make<Layer>());
    wait(1);
    const double step = player.find("toast")->size().height + 1;
    EXPECT_THAT(heights("toast"), Pointwise(DoubleNear(0.01), {0.0, step, 2 * step}));
    // That is 2.6 seconds after the toasts came, by which time they have left on their own.
    wait(1.6);
    EXPECT_FALSE(player.sees("toast"));
}

TEST_F(PopHelperTest, AFloodOfMessagesKeepsOnlyTheNewest) {
    for (int number = 1; number <= 100; ++number) message(std::to_string(number));
    EXPECT_EQ(support::screen::find("toast").size(), 20);
    EXPECT_EQ(player.text("toast"), "100");
}

TEST_F(PopHelperTest, AScreenThatNobodyRegisteredIsNotOpenAndIsReportedAsAFault) {
    const auto before = director().scene();
    EXPECT_FALSE(Router::enterScene("Nowhere"));
    player.expectText("toast", LANG("MODULE_NOT_OPEN"));
    EXPECT_EQ(director().scene(), before);
    EXPECT_THAT(errors.take(), testing::ElementsAre("No screen is registered as Nowhere"));

    // A registry that leaves screens out on purpose only logs the miss.
    const support::CapturedLog log;
    screens().misses_expected = true;
    EXPECT_FALSE(Router::enterScene("Nowhere"));
    EXPECT_THAT(errors.take(), testing::IsEmpty());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Nowhere")));
}

TEST_F(PopHelperTest, PowerToastsStackWithinTwoSecondsAndCountUpWithoutOvershooting) {
    power("a", 1000, 1345, true);
    // The strip starts with as many digits as the gain of 345 needs, behind a slash. A loss is led
    // by a dot instead, so 50 to 43 reads .7 further down.
    const auto number = player.find<DigitStrip>("number");
    EXPECT_EQ(number->text(), "/000");
    wait(1.9);
    EXPECT_EQ(number->text(), "/345");
    // Only 1.9 seconds have passed since the first toast, so this one goes 39 below it.
    power("b", 50, 43);
    EXPECT_EQ(heights("power_toast").front(), -39);

    // Takes away the grouped toast a; b stays at -39 and c gets the top place.
    powerClearGroup();
    power("c", 1, 2);
    EXPECT_THAT(heights("power_toast"), testing::ElementsAre(0, -39));
    // More than two seconds after c, the stack starts at the top again and d is not put below.
    wait(2.1);
    power("d", 1, 2);
    EXPECT_EQ(heights("power_toast").front(), 0);
    EXPECT_EQ(support::screen::find("number").back().as<DigitStrip>()->text(), ".7");
}

TEST_F(PopHelperTest, NoPowerFigureLiesOverAResult) {
    const auto results = std::vector<std::function<Ref<Node>()>>{
        [this] { return scene->add<PopupLayer>(PopupOptions{.result = true}); },
        [] {
            success(SuccesWord::ENHANCE);
            return director().overlay()->child("success");
        },
    };
    for (const auto& show : results) {
        power("grouped", 1, 2, true);
        power("single", 1, 3);
        const auto result = show();
        EXPECT_TRUE(heights("power_toast").empty());
        power("during", 2, 4, true);
        EXPECT_TRUE(heights("power_toast").empty());
        result->removeFromParent();
        power("after", 4, 5, true);
        // Exactly one toast may be here: a figure held back during the result and shown late
        // beside the new one would fail this.
        EXPECT_EQ(heights("power_toast").size(), 1);
        // Clears away the last round's toast, which would otherwise spoil the count of one after
        // the loop.
        clear();
    }
    // Other pop-ups are no results.
    scene->add<PopupLayer>();
    power("over a dialog", 1, 2);
    EXPECT_EQ(heights("power_toast").size(), 1);
}

TEST_F(PopHelperTest, AnnouncementsRollInOrderAndTheirQueueSurvivesAClear) {
    for (const auto* text : {"one", "two", "three"}) rollmsg(text);
    EXPECT_EQ(player.text("_roll_msg_bg_"), "one");
    // Takes down the announcement on show but not those that wait, so "four" has to line up behind
    // "two" and "three".
    clear();
    rollmsg("four");
    for (const auto* text : {"two", "three", "four"}) player.expectText("_roll_msg_bg_", text);
    player.expectGone("_roll_msg_bg_");
    rollmsg("five");
    wait(1);
    EXPECT_EQ(player.text("_roll_msg_bg_"), "five");
    EXPECT_EQ(support::screen::find("panel").size(), 1);
}

TEST_F(PopHelperTest, TheIndicatorStaysWhileItHasAReason) {
    waiting(false);
    EXPECT_FALSE(scene->child("_waiting_"));
    waiting();
    // A second reason beside the default one: the plain waiting(false) withdraws only the default,
    // and the indicator goes when both are gone.
    waiting(true, {.reason = "msg_control"});
    waiting(false);
    EXPECT_TRUE(scene->child("_waiting_"));
    waiting(false, {.reason = "msg_control"});
    EXPECT_FALSE(scene->child("_waiting_"));

    const auto layer = scene->add<Layer>();
    waiting(true, {.reason = "slow", .parent = layer});
    EXPECT_TRUE(layer->child("_waiting_"));
    // Force takes the indicator down without naming "slow", the reason it was shown for.
    waiting(false, {.parent = layer, .force = true});
    EXPECT_FALSE(layer->child("_waiting_"));
}

using PopPicture = support::BilingualKitTest;
INSTANTIATE_TEST_SUITE_P(, PopPicture, support::kBothLanguages, support::languageName);

TEST_P(PopPicture, Notices) {
    scene->add<Sprite>("ui/asset/comm_full_bg.jpg")->pos(screenSize().center());
    const auto not_open = LANG("MODULE_NOT_OPEN");
    rollmsg("<j>Falcon<w> " + not_open);
    wait(4);
    message(fmt::format("{0}. {0}. {0}. {0}. {0}. {0}. {0}.", not_open));
    gunGet(-1);
    gunGet(csvAll<GunActivationRow>().front().gun_id());
    message(not_open);
    // Four calls leave three toasts, as the gun id -1, unlike the id from the table's first row,
    // gives none.
    EXPECT_EQ(support::screen::find("toast").size(), 3);
    snapshot("pop-messages");

    clear();
    power(LANG("HERO_POWER_CHANGE", {{"name", "Falcon"}}), 1000, 1345);
    power(LANG("HERO_POWER_CHANGE", {{"name", "Viper"}}), 900, 820);
    wait(0.6);
    success(SuccesWord::ENHANCE);
    snapshot("pop-power-and-success");
    player.expectGone("success").expectGone("power_toast");

    waiting();
    snapshot("pop-waiting");
}

}  // namespace
}  // namespace korvane::helper::pop
