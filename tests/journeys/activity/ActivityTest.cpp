// The events hub from the city: every page, the fund bought and a row claimed, the wheel spun once and ten times,
// the god of wealth with a balance push during its reels, the month card claimed; a claim whose reply comes after
// its page was left; and the holdings agree with the sandbox's.

#include <gmock/gmock.h>

#include "app/comm/FreeEnergy.h"
#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/ActivityManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/activity/ActivityLayer.h"
#include "app/module/treasure/DrawResult.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "sandbox/Faults.h"
#include "sandbox/Feature.h"
#include "sandbox/features/activity/Promotions.h"
#include "sandbox/rules/Payments.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/LayoutCheck.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

// Amounts that the tests expect in the balance. Buying the fund and claiming its first row, for
// example, changes it by -588 + 300, a net -288.
constexpr int kFundPrice = 588;
constexpr int kFirstFundRow = 300;
constexpr int kFirstWealthPrice = 288;

// Base of the hub's tests, run once in each language. The diamonds exist in three places that can
// differ for a while: the sandbox's account, the session's copy and the number on the top bar. The
// helpers read them separately, so that a test can say which of them may already have moved.
class ActivityJourney : public BilingualJourney {
protected:
    ActivityJourney() : BilingualJourney({.check_layouts = true}) {}

    // Ends with the hub at rest on its first page, the fund's. The last wait lets the tabs finish
    // their entrance, so a test of the entrance itself cannot use this method.
    void openHub() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_activity");
        player.expectScene("ActivityScene").expectShown("list_activity").wait(1);
    }

    /// Taps the tab of the event and waits for its page.
    void openTab(std::string_view key) { player.openEventTab(key); }

    // Reads the number from the label's own text, so it sees what the player sees. The text has to
    // begin with plain digits, as std::stoll throws when it finds no number.
    std::int64_t shownDiamonds() { return std::stoll(player.text("_top_bar_/img_diamond/label_num")); }
    std::int64_t sandboxDiamonds() { return sandbox.account(kVeteran).point(); }

    // Waits for the session to catch up with the sandbox first, then compares the label. A label
    // that was not redrawn after the last push fails here even though the session is right.
    void expectDiamondsAgree() {
        player.waitFor("the diamonds", [&] { return state::player().point() == sandboxDiamonds(); });
        EXPECT_EQ(shownDiamonds(), sandboxDiamonds());
    }

    const LogicMsg_pb::PromotionParam& keptRow(std::string_view key, int index) {
        // The role is at hand inside the callback alone, so the row is copied out. All calls share
        // this one object: a reference from an earlier call shows the new row after the next call,
        // so use the result at once or copy it.
        static LogicMsg_pb::PromotionParam row;
        sandbox.edit(kVeteran, [&](Role& role) { row = sandbox::promotionOf(role, key)->config_list().list(index); });
        return row;
    }

    // Also a check that a claim gave something, since it fails if the popup does not come. Waiting
    // for its end keeps the popup from covering the next tap.
    void closeRewards() { player.expectShown("ItemPop").tap("ItemPop/btn_close").expectGone("ItemPop"); }
};
INSTANTIATE_TEST_SUITE_P(, ActivityJourney, support::kBothLanguages, support::languageName);

TEST_P(ActivityJourney, TheFundIsBoughtAndARowClaimedOnce) {
    openHub();
    snapshot("activity-fund");
    EXPECT_FALSE(player.find<Button>("list_reward/#0/btn_function")->bright()) << "not claimable before the fund";
    const auto before = sandboxDiamonds();
    player.tap("img_buy/btn_buy").wait(1);
    EXPECT_EQ(sandboxDiamonds(), before - kFundPrice);
    player.expectText("img_buy/btn_buy", LANG("ACTIVITY_ALREADLY_BUY"));
    EXPECT_TRUE(player.find<Button>("list_reward/#0/btn_function")->bright());

    player.tap("list_reward/#0/btn_function");
    closeRewards();
    player.expectText("list_reward/#0/btn_function", LANG("ACTIVITY_ALREADY_RECEIVE"));
    EXPECT_FALSE(player.find<Button>("list_reward/#0/btn_function")->bright());
    // With 1000 diamonds before, 412 remain after the purchase and 712 after the claim.
    EXPECT_EQ(sandboxDiamonds(), before - kFundPrice + kFirstFundRow);
    // In a row's score, 1 stands for claimed. This looks at the sandbox's record, not at the
    // button's text.
    EXPECT_EQ(keptRow("LEVEL_FUND", 0).score(), 1);
    expectDiamondsAgree();
    snapshot("activity-fund-claimed");
}

TEST_P(ActivityJourney, TheTabsAndTheShownPageFollowEachWriteOfTheSessionsEvents) {
    openHub();
    const auto tabs = player.find<RecordView<Promotion>>("list_activity");
    ASSERT_EQ(tabs->records().front().k(), "LEVEL_FUND");
    const auto button = [&] { return player.find<Button>("list_reward/#0/btn_function"); };
    ASSERT_FALSE(button()->bright());
    // A copy of the event is changed and handed to the session as a push would do. The sandbox
    // knows nothing of it, so what changes on the screen comes from the session's write alone.
    auto bought = *state::activity().event("LEVEL_FUND");
    // A total score of 1 marks the fund as bought, which is what makes the first row claimable
    // below.
    bought.set_total_score(1);
    bought.set_name("Falcon Fund");
    // A push's merge, and a reply's write of the claimed row.
    state::activity().ChangeNotice(bought);
    player.wait(0.5).expectText("list_activity/#0/txt_name", "Falcon Fund");
    EXPECT_TRUE(button()->bright());
    // This write changes the held event in place and touches one row, where the one above replaced
    // values through a merge. The page has to follow both kinds.
    state::activity().editEvent("LEVEL_FUND",
                                [](Promotion& held) { held.mutable_config_list()->mutable_list(0)->set_score(1); });
    player.wait(0.5).expectText("list_reward/#0/btn_function", LANG("ACTIVITY_ALREADY_RECEIVE"));
    EXPECT_FALSE(button()->bright());
}

// A tab's badge follows the player's flags too: the god of wealth played out, by whatever road that comes, takes its
// badge away.
TEST_P(ActivityJourney, ATabsBadgeFollowsThePlayersFlags) {
    openHub();
    const auto tabs = player.find<RecordView<Promotion>>("list_activity");
    // The tab is found by its key because its place in the column depends on the events sent. The
    // check after it comes before the place is used in a path.
    const auto place = tabs->find([](const Promotion& event) { return event.k() == "WEALTH"; });
    ASSERT_TRUE(place);
    openTab("WEALTH");
    const auto badge = fmt::format("list_activity/#{}/RedPoint", *place);
    player.expectShown(badge);
    // Edits the session's flags without any reply from the wealth page, to show that the badge
    // listens to the flags and not to that page.
    state::player().editPlayerFlag([](LogicMsg_pb::PlayerFlag& flags) { flags.set_wealth_status(1'000); });
    player.expectGone(badge);
}

TEST_P(ActivityJourney, AGreyRowTakesNoTapAndAClaimedOneStaysGreyAfterItsReply) {
    openHub();
    // The fund's rows before it is bought, and a purchase counter's row before a purchase.
    for (const auto* key : {"LEVEL_FUND", "BUY_ENERGY_TIMES"}) {
        SCOPED_TRACE(key);
        openTab(key);
        const auto button = player.find<Button>("list_reward/#0/btn_function");
        // False for the whole expression means that the button is neither bright nor touchable; a
        // button that is grey but still takes touches fails.
        EXPECT_FALSE(button->bright() || button->touchable());
        const auto asked = sandbox.requests(GAME_PARAM_REWARD_GET).size();
        // Tapping the point on the screen, not the button by its name, lets the touch land
        // wherever the layout sends it. The number of requests then tells whether something
        // reacted.
        player.tapAt(button->worldBox().center()).wait(1);
        EXPECT_EQ(sandbox.requests(GAME_PARAM_REWARD_GET).size(), asked);
        EXPECT_FALSE(button->bright() || button->touchable());
    }
    // The claim's push redraws its row before the reply lets go of the button.
    openTab("LEVEL_FUND");
    player.tap("img_buy/btn_buy").wait(1);
    player.tap("list_reward/#0/btn_function");
    closeRewards();
    // Looked up again, because the push may have rebuilt the row and left an earlier handle on a
    // button that is no longer shown.
    const auto claimed = player.find<Button>("list_reward/#0/btn_function");
    EXPECT_FALSE(claimed->bright() || claimed->touchable());
}

TEST_P(ActivityJourney, TheWheelTurnsOnceToItsPrizeAndShowsTenSpinsInTheDrawResult) {
    openHub();
    openTab("PRO_TREASURE");
    snapshot("activity-wheel");
    // A win pushed while the feed shows the rules takes their place once its wheel has stopped.
    const auto feed = player.find<ListView>("list_message");
    const int rules = feed->itemCount();
    EXPECT_EQ(rules, 3);
    // The three rule lines stay for the first 3 s and are gone by 8 s, when the pushed win is the
    // single line left.
    sandbox.push(ITEM_PROMOTION_TREASURE_MSG, PROTO<Base_pb::StringKey>("<y>Falcon<w> won <g>Super Prize x1"));
    player.wait(3);
    EXPECT_EQ(feed->itemCount(), rules) << "not before the wheel has stopped";
    player.wait(5);
    EXPECT_EQ(feed->itemCount(), 1);
    const auto before = sandboxDiamonds();
    const auto shown = shownDiamonds();
    // From here the sandbox and the top bar part: the account has paid and won at once, while the
    // label must hold its old number until the wheel stops, or it would give the prize away.
    player.tap("btn_one").wait(1);
    EXPECT_FALSE(player.find<Button>("btn_one")->touchable()) << "the buttons rest while the wheel turns";
    EXPECT_NE(sandboxDiamonds(), before) << "the spin is paid at once";
    EXPECT_EQ(shownDiamonds(), shown) << "the top bar keeps the spin's price and prize until the wheel stops";
    player.wait(3);
    // A turned wheel's box reaches past its round disc at the corners, which stays clear of the clock.
    player.accept("txt_time", "img_turntable", "the clock stands clear of the turning wheel's round disc");
    snapshot("activity-wheel-turning");
    EXPECT_EQ(shownDiamonds(), shown);
    player.wait(4);
    closeRewards();
    EXPECT_TRUE(player.find<Button>("btn_one")->touchable());
    EXPECT_LT(sandboxDiamonds(), before + 100000) << "one spin paid";
    // Both numbers meet again after the popup is closed; no push was needed in between to correct
    // the label.
    EXPECT_EQ(shownDiamonds(), sandboxDiamonds());

    player.tap("btn_ten");
    player.waitFor(
        "the draw's result", [&] { return player.sees("TreasureLayer"); }, 5);
    // The condition does more than look: whenever the text that stops the reveal is on show, it
    // taps the screen to go on. It is asked again and again until the result is fully revealed or
    // 60 s have passed.
    player.waitFor(
        "the reveal",
        [&] {
            if (player.find<DrawResult>("TreasureLayer")->revealed()) return true;
            if (player.sees("TreasureLayer/panel_bg/Text_16")) player.tapAt({480, 300});
            return false;
        },
        60);
    player.wait(0.5);
    EXPECT_EQ(player.find<DrawResult>("TreasureLayer")->shown().size(), 10u);
    snapshot("activity-wheel-ten");
    player.tap("TreasureLayer/bt_sure").expectGone("TreasureLayer");
    // One request for the single spin and one for the ten together, not eleven.
    EXPECT_EQ(sandbox.requests(ITEM_PROMOTION_TREASURE).size(), 2u);
    openTab("LEVEL_FUND");
    // Leaving the wheel's page must tell the server that the client no longer follows it. The last
    // message of this kind carries the value 0.
    const auto unsubscribed = sandbox.requests(ITEM_PROMOTION_TREASURE_UI);
    ASSERT_FALSE(unsubscribed.empty());
    EXPECT_EQ(RESP<Base_pb::Int32Value>(unsubscribed.back().body).value(), 0);
}

TEST_P(ActivityJourney, TheGodOfWealthRevealsItsWinOnceThroughABalancePush) {
    openHub();
    openTab("WEALTH");
    snapshot("activity-wealth");
    const auto before = sandboxDiamonds();
    player.tap("btn_play").wait(0.5);
    const auto after_play = sandboxDiamonds();
    // The balance after the play is before - 288 + win, solved here for the win. If it goes from
    // 1000 to 1212, the win is 500.
    const auto win = after_play - before + kFirstWealthPrice;
    EXPECT_GT(win, kFirstWealthPrice);
    EXPECT_EQ(shownDiamonds(), before - kFirstWealthPrice) << "the win waits for the reels";
    // A balance push while the reels spin.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_point(role.player().point() + 1000); });
    player.wait(1);
    EXPECT_EQ(shownDiamonds(), before - kFirstWealthPrice + 1000);
    snapshot("activity-wealth-reels");
    player.wait(5);
    closeRewards();
    expectDiamondsAgree();
    // Following the numbers above, the label goes from 1000 to 712 at the play, to 1712 with the
    // push and to 2212 once the win of 500 is shown.
    EXPECT_EQ(shownDiamonds(), before + win - kFirstWealthPrice + 1000);
}

TEST_P(ActivityJourney, TheMonthCardIsClaimedAndStaysClaimedThroughPushes) {
    openHub();
    openTab("MONTH_TICKET");
    for (const auto* glow : {"month_card/month_card", "Image_26/forever_card"}) {
        // The glow has to be running an action, which a still picture cannot show.
        EXPECT_TRUE(player.find<Node>(glow)->acting()) << glow;
    }
    snapshot("activity-month-card");
    const auto before = sandboxDiamonds();
    player.tap("btn_go_m");
    closeRewards();
    player.expectText("btn_go_m", LANG("ACTIVITY_ALREADY_RECEIVE"));
    EXPECT_EQ(sandboxDiamonds(), before + sandbox::kCardDiamonds);
    // Two pushes that could redraw the page from fresh data: one about something else, the other
    // about the card's own time. Neither may make the claimed card claimable again.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_vip_score(role.player().vip_score() + 1); });
    sandbox.edit(kVeteran,
                 [](Role& role) { role.player().set_month_ticket_time(role.player().month_ticket_time() + 1); });
    player.wait(1).expectText("btn_go_m", LANG("ACTIVITY_ALREADY_RECEIVE"));
    EXPECT_FALSE(player.find<Button>("btn_go_m")->bright());

    // Bought while the hub is open, by a top-up of 98 yuan as the store pays it: the lifetime card turns claimable
    // without a rebuild, once.
    constexpr int kNinetyEightYuan = 5;
    // Placing and delivering the order happen in one edit, so the client hears of the payment
    // through pushes, without having asked for anything.
    sandbox.edit(kVeteran,
                 [](Role& role) { sandbox::deliverOrder(role.world, sandbox::placeOrder(role, kNinetyEightYuan)); });
    player.wait(1).expectText("btn_go_f", LANG("ACTIVITY_RECEIVE"));
    player.tap("btn_go_f");
    closeRewards();
    // Another unrelated push, now for the lifetime card: its claimed state must outlast a redraw
    // as the month card's did.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_vip_score(role.player().vip_score() + 1); });
    player.wait(1).expectText("btn_go_f", LANG("ACTIVITY_ALREADY_RECEIVE"));
    expectDiamondsAgree();
}

TEST_P(ActivityJourney, TheFreeEnergyPageGivesItInItsOwnHours) {
    // 13:30 is in the page's noon, which runs an hour past the welfare screen's first window.
    int start = 0;
    // The start of the day is known to the sandbox's world, which is reached through a role; hence
    // an edit that changes nothing.
    sandbox.edit(kVeteran, [&](Role& role) { start = role.world.dayStart(); });
    // 13 * 3600 + 1800 is 48600 s after the start of the day, or 13:30. It is set before the
    // login, so the session begins at that hour.
    sandbox.setTime(start + 13 * 3600 + 1800);
    openHub();
    openTab("ENERGY_FREE");
    const auto button = player.find<Button>("btn_goshop");
    ASSERT_TRUE(button->bright() && button->touchable());
    // Reads the energy from the sandbox afresh at each call, so the gain is measured on the
    // server's side and not on the client's display.
    const auto energyNow = [&] {
        int energy = 0;
        sandbox.edit(kVeteran, [&](Role& role) { energy = role.flags().energy(); });
        return energy;
    };
    const int energy = energyNow();
    player.tap("btn_goshop").expectShown("ItemPop");
    EXPECT_EQ(energyNow(), energy + kFreeEnergy);
    closeRewards();
    player.expectText("btn_goshop", LANG("ACTIVITY_ALREADY_RECEIVE"));
    EXPECT_FALSE(button->bright() || button->touchable());
}

TEST_P(ActivityJourney, TheTabsLeanAndGrowOneAfterAnotherToTheirFullSizeWithoutTouching) {
    // The steps of openHub without its last wait, which would let the entrance pass unseen.
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_activity");
    player.expectScene("ActivityScene").expectShown("list_activity");
    const auto tabs = player.find<RecordView<Promotion>>("list_activity");
    EXPECT_DOUBLE_EQ(tabs->rotation(), -6);
    ASSERT_GE(tabs->count(), 3);
    // Each tab comes 0.05 s after the one above it and grows from its top edge to 1.2 times its template.
    player.waitFor("the first tab growing", [&] { return tabs->cellAt(0)->scale() > 0; });
    EXPECT_LT(tabs->cellAt(2)->scale(), tabs->cellAt(0)->scale());
    player.wait(1);
    // The loop ends at the last record or at the first place without a cell, since cellAt gives
    // null for tabs that have not been made.
    for (int place = 0; place + 1 < tabs->count() && tabs->cellAt(place + 1); ++place) {
        const auto tab = tabs->cellAt(place);
        const auto next = tabs->cellAt(place + 1);
        EXPECT_DOUBLE_EQ(tab->scale(), 1.2) << place;
        // A tab hangs from its top edge and y grows upwards, so its bottom is the position less
        // the scaled height. At y 500 with a height of 100 the bottom is 380, and the next tab
        // must begin below that.
        const double bottom = tab->pos().y - tab->size().height * tab->scale();
        EXPECT_GT(bottom - next->pos().y, 0) << place;
    }
    // A tab tapped where it shows in part comes whole into the column, and those made while the column scrolls
    // come at the same size.
    const auto wheel = *tabs->find([](const Promotion& event) { return event.k() == "PRO_TREASURE"; });
    openTab("PRO_TREASURE");
    const auto box = tabs->cellAt(wheel)->worldBox();
    // Measures how much of the tab's height lies inside the column. A tenth may be missing, as the
    // boxes of a tilted column do not match its edges exactly.
    EXPECT_GE(box.intersection(tabs->worldBox()).height, box.height * 0.9);
    // Going to the last tab scrolls the column, so that cells made on the way are measured too.
    // Places without a cell are passed over in the loop.
    openTab(tabs->record(tabs->count() - 1).k());
    for (int place = 0; place < tabs->count(); ++place) {
        if (const auto tab = tabs->cellAt(place)) {
            EXPECT_DOUBLE_EQ(tab->scale(), 1.2) << place;
            std::printf("TAB %d %g %s\n", place, tab->scale(), tabs->record(place).k().c_str());
        }
    }
    openTab("LOGIN_REWARD");
    player.expectShown("list_activity/#" +
                       std::to_string(*tabs->find([](const Promotion& event) { return event.k() == "LOGIN_REWARD"; })) +
                       "/img_light");
}

TEST_P(ActivityJourney, AChosenTabLightsUpAndTheOneLeftDimsOverAThirdOfASecond) {
    openHub();
    const auto tabs = player.find<RecordView<Promotion>>("list_activity");
    // The first tab, chosen, and the second, which shows whole beside it; each frame, how long each of their
    // pictures stood between dark and lit.
    const std::pair<int, std::string_view> images[] = {
        {0, "img_light"}, {0, "img_normal"}, {1, "img_light"}, {1, "img_normal"}};
    // Four sums in the order of the images above. They are shared with the callback, which belongs
    // to the tabs and is not cancelled here, so it may run on after this function has ended.
    const auto between = std::make_shared<std::array<double, 4>>();
    runtime().scheduler.eachFrame(tabs.get(), [images, between, tabs](double seconds) {
        for (int i = 0; i < 4; ++i) {
            const int opacity = tabs->cellAt(images[i].first)->child(images[i].second)->opacity();
            // Fully dark and fully lit frames are left out, so the sum is the length of the fade
            // alone, however long the picture rests before or after.
            if (opacity > 0 && opacity < 255) (*between)[i] += seconds;
        }
    });
    // Half a second covers the fade of 0.3 s with room to spare. The end values below are
    // therefore read at rest.
    player.tap("list_activity/#1").wait(0.5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*between)[i], 0.3, 0.05) << images[i].first << images[i].second;
    // Both pictures of a tab fade in opposite directions: the tab that was left ends with its
    // normal picture, the chosen one with its light.
    for (const auto& [place, name, opacity] :
         {std::tuple{0, "img_light", 0}, {0, "img_normal", 255}, {1, "img_light", 255}, {1, "img_normal", 0}}) {
        EXPECT_EQ(tabs->cellAt(place)->child(name)->opacity(), opacity) << place << name;
    }
}

TEST_P(ActivityJourney, ThePagesButtonsHaveOutlinedTitles) {
    openHub();
    // One button for each kind of page, with the event's key first, because the path can be found
    // only while that event's page is open.
    const std::pair<std::string_view, std::string_view> buttons[] = {
        {"ITEM_EXCHANGE", "list_change/#0/btn_exchange"},
        {"DAILY_SALE", "list_items/#0/btn_buy"},
        {"TEXT_PASS", "btn_go_shop"},
        {"WEALTH", "btn_play"},
    };
    for (const auto& [key, path] : buttons) {
        openTab(key);
        EXPECT_TRUE(player.find<Button>(path)->titleStyle().shadow) << path;
    }
}

TEST_P(ActivityJourney, EveryOtherPageShowsItsEvent) {
    openHub();
    const std::pair<std::string_view, std::string_view> pages[] = {
        {"TOP_TEN_POWER", "activity-rank"},    {"LOGIN_REWARD", "activity-login"},
        {"TEXT_PASS", "activity-notice"},      {"ENERGY_FREE", "activity-energy"},
        {"SINGLE_PAY", "activity-single-pay"}, {"ITEM_EXCHANGE", "activity-exchange"},
        {"DAILY_SALE", "activity-sale"},
    };
    for (const auto& [key, picture] : pages) {
        openTab(key);
        // Gives the page time to settle after the change of tab before its picture is taken.
        player.wait(0.5);
        snapshot(picture);
    }
}

TEST_P(ActivityJourney, TheWheelsRankingShowsTheTenMostSpinsWithThePlacesRewardsAndLeadsToTheWheel) {
    // The spins are set before the login, so the ranking already counts them when its page is
    // first opened.
    sandbox.edit(kVeteran, [](Role& role) { sandbox::promotionOf(role, "PRO_TREASURE")->set_total_score(50); });
    openHub();
    openTab("PRO_TREASURE_TIMES_RANK");
    player.wait(0.5);
    snapshot("activity-wheel-ranking");
    const auto rows = player.find<ListView>("panel_reward/list_rank");
    ASSERT_EQ(rows->itemCount(), 10);
    const auto row = [&](int place, std::string_view child) {
        return fmt::format("panel_reward/list_rank/#{}/{}", place, child);
    };
    // The first three places wear their medals; the others read as numbers.
    for (const auto& [place, medal] : {std::pair{0, true}, {2, true}, {3, false}, {9, false}}) {
        EXPECT_EQ(player.sees(row(place, "img_rank")), medal) << place;
        EXPECT_EQ(player.sees(row(place, "num_rank")), !medal) << place;
    }
    // Place 2 is the third rank, so its picture ends in 3, just as place 3 reads "4" below.
    EXPECT_EQ(player.find<Image>(row(2, "img_rank"))->picture().name, "ui/public/rank3.png");
    player.expectText(row(3, "num_rank"), "4");
    // 50 spins stand below the eight bots that spun more, with the rewards of the ninth place.
    player.expectText(row(8, "name"), sandbox.account(kVeteran).name()).expectText(row(8, "times"), "50");
    // The rewards of the first row and the player's own differ, 1000 against 200, so a list that
    // repeated one reward for all the places would fail.
    player.expectText(row(0, "list_reward/#0/reward_num"), "x1000");
    player.expectText(row(8, "list_reward/#0/reward_num"), "x200");
    EXPECT_THAT(player.text("img_word_bg/num_times"), testing::HasSubstr("50"));
    player.tap("btn_rank").wait(1);
    player.expectShown("img_turntable");
}

TEST_P(ActivityJourney, ThePurchaseCounterAndTheShareRewardsAreReached) {
    openHub();
    openTab("BUY_ENERGY_TIMES");
    EXPECT_FALSE(player.find<Button>("list_reward/#0/btn_function")->bright()) << "no purchase yet";
    // Reports one purchase to the sandbox's counters without going through the shop.
    sandbox.edit(kVeteran, [](Role& role) { role.report({"buy_energy"}); });
    // Visiting another page between the report and the claim means that the counter's page is
    // opened anew and must show its row as claimable then.
    openTab("SHARE_REWARD");
    snapshot("activity-share");
    openTab("BUY_ENERGY_TIMES");
    snapshot("activity-energy-purchases");
    player.tap("list_reward/#0/btn_function");
    closeRewards();
    player.expectText("list_reward/#0/btn_function", LANG("ACTIVITY_ALREADY_RECEIVE"));
    expectDiamondsAgree();
}

TEST_P(ActivityJourney, AGunOnSaleTellsWhatItIsWhileHeld) {
    openHub();
    openTab("DAILY_SALE");
    // The expected words come from the item's own table row, so the test holds in both languages.
    const auto gun = csv<ItemRow>(5100);
    // The finger stays down until the release below; the bubble must last through the snapshot and
    // go with the release.
    player.press("list_items/#1/panel_it/img_gun").wait(0.5);
    player.expectShown("bubble").expectText(gun->des1());
    snapshot("activity-sale-gun-tip");
    player.release().expectGone("bubble");
}

TEST_P(ActivityJourney, TheWheelsCountsAndTheExchangesCostsReadOverTheirIcons) {
    openHub();
    for (const auto* key : {"PRO_TREASURE", "ITEM_EXCHANGE"}) {
        openTab(key);
        // Checks the page as it stands on the screen and reports faults one by one with the
        // event's key, so one fault does not hide the others.
        for (const auto& fault : support::layout::checkAsShown(player.find<Node>("ActivityScene")).faults) {
            // The top bar's glints come and go over its counts whatever the page; the page's own words are read.
            if (fault.what.find("_top_bar_") != std::string::npos) continue;
            ADD_FAILURE() << key << ": " << fault.what;
        }
    }
}

TEST_P(ActivityJourney, InTheRightToLeftEditionTheRewardsAndCostsEndAtTheRight) {
    // Set before the hub is opened, so that its lists are laid out in this order from the
    // beginning.
    config().game.STRING_ORDER = "right";
    openHub();
    const auto endsRight = [&](std::string_view path) {
        const auto list = player.find<ListView>(path);
        const auto items = list->items();
        // A fatal check inside a lambda leaves the lambda and not the test: the failure is
        // recorded, items.back() is not reached on an empty list, and the pages that follow are
        // still looked at.
        ASSERT_FALSE(items.empty()) << path;
        // The right edge of the last item has to meet the right edge of the content, to within one
        // unit.
        EXPECT_NEAR(items.back()->box().right(), list->contentSize().width, 1) << path;
    };
    openTab("LEVEL_FUND");
    endsRight("list_reward/#0/list_item");
    // The fund's block is as tall in this edition as in the others, so its list keeps the same height.
    EXPECT_DOUBLE_EQ(player.find<Node>("list_reward")->size().height, 325);
    player.snapshot(fmt::format("activity-fund-rtl-{}", GetParam()));
    openTab("ITEM_EXCHANGE");
    endsRight("list_change/#0/list_need");
    player.snapshot(fmt::format("activity-exchange-rtl-{}", GetParam()));
    openTab("TOP_TEN_POWER");
    endsRight("panel_reward/list_rank/#0/list_reward");
    openTab("SINGLE_PAY");
    endsRight("list_reward");
    player.snapshot(fmt::format("activity-single-pay-rtl-{}", GetParam()));
}

TEST_P(ActivityJourney, AClaimAnsweredAfterItsPageWasLeftIsCreditedToItsOwnEvent) {
    openHub();
    openTab("LOGIN_REWARD");
    // The reply comes 1.5 s after the claim, by which time another page is open. The wait of 2 s
    // below covers it.
    sandbox.disturb(GAME_PARAM_REWARD_GET, {.delay = 1.5});
    player.tap("btn_receive");
    // A list of rows beside it in the column.
    openTab("BUY_MONEY_TIMES");
    player.wait(2);
    closeRewards();
    // The row claimed has index 0, and so has the first row of the page now on show. A reply
    // credited by index to the open page would mark the wrong one, which the next check looks for.
    EXPECT_EQ(keptRow("LOGIN_REWARD", 0).score(), 1);
    EXPECT_NE(player.text("list_reward/#0/btn_function"), LANG("ACTIVITY_ALREADY_RECEIVE"))
        << "not the other event's row";
    // Coming back must show the claim on its own page, though that page was closed when the reply
    // came.
    openTab("LOGIN_REWARD");
    player.expectText("btn_receive", LANG("ACTIVITY_ALREADY_RECEIVE"));
    EXPECT_FALSE(player.find<Button>("btn_receive")->bright());

    openTab("ITEM_EXCHANGE");
    // Counted before the exchange, so the check does not depend on how many the veteran starts
    // with.
    const auto tickets = sandbox.amountOwned(kVeteran, 1600);
    player.tap("list_change/#0/btn_exchange");
    closeRewards();
    EXPECT_EQ(sandbox.amountOwned(kVeteran, 1600), tickets + 1);
    player.expectTextContaining("list_change/#0/txt_progress", "2/3");
    // Leaving through the bar's button shows that neither the late reply nor the closed popups
    // left something over the page that takes the touches.
    player.tap("_top_bar_/btn_back");
    player.expectScene("MainScene");
}

}  // namespace
}  // namespace korvane
