/*
 * Sells plays for diamonds and shows each win on six reels. A press of the button goes to the hub,
 * whose reply brings the win to runReels(). That sets one timer to start and one to stop each
 * reel; the timers only change the reel's state, and the repeating tick() acts on it by swapping
 * blur pictures or showing the digit. The last reel also ends the run, so it must be the last to
 * stop.
 */
#include "app/module/activity/WealthPage.h"

#include "app/comm/Wealth.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/activity/ActivityLayer.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kTick = 0.04;
/// When each reel starts to spin and how long it runs, from the reply.
constexpr std::array<double, kWealthReels> kStarts{0.5, 0.3, 0.4, 0.2, 0.35, 0.45};
// Added to the starts, these give stops at 3.5, 3.8, 4.4, 4.7, 5.35 and 5.95 s. Keep the sums
// rising, as the sixth reel cancels the tick for all of them.
constexpr std::array<double, kWealthReels> kRuns{3, 3.5, 4, 4.5, 5, 5.5};
/// The blur pictures of reels 1 to 6, in pairs that the spin swaps.
constexpr std::array<int, kWealthReels> kBlurPair{1, 3, 5, 5, 3, 1};

std::string reelName(std::string_view stem, int reel) {
    return fmt::format("{}{}", stem, reel + 1);
}

}  // namespace

WealthPage::WealthPage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("WelcomeWealthLayer.csb");
    endCountdown(root->child<Text>("img_end_time/txt_end_time"));
    showPrices();
    root->child<Text>("txt_descrip")->setRich(event().desc());
    const auto play = root->child<Button>("btn_play");
    stroke(play);
    play->onTouch(ClickServices::commClickHandler(this, &WealthPage::btnWealthPlay, {.protect = 0}));
    for (int reel = 0; reel < kWealthReels; ++reel) {
        root->child(reelName("rota", reel))->hide();
        showDigit(reel);
    }
}

void WealthPage::showPrices() {
    const int plays = state::player().flag_wealth_status();
    const bool left = plays < Comm_WealthTimes();
    const auto need = root->child<Text>("txt_need");
    const auto receive = root->child<Text>("txt_receive");
    need->visible(left);
    receive->visible(left);
    if (!left) return;
    // The count is of plays already made, so the price is that of the next one: after 3 plays, the
    // fourth.
    const int price = Comm_WealthPoint(plays + 1).value_or(kWealthPrices.front());
    need->setRich(LANG("ACTIVITY_TXT_NED", {{"num", price}}));
    receive->setRich(LANG("ACTIVITY_TXT_RECEIVE", {{"num", wealthLeastWin(price)}}));
}

void WealthPage::btnWealthPlay(Ref<Widget> button) {
    if (state::player().flag_wealth_status() >= Comm_WealthTimes()) {
        return helper::pop::message(LANG("ACTIVITY_NO_TIMES"));
    }
    hub->playWealth(button, owned(this, [this](int win) {
                        // The win is held back before the reels start, so that the top bar does
                        // not give it away.
                        hub->holdDiamonds(win);
                        runReels(win);
                    }));
}

void WealthPage::runReels(int win) {
    // Off until tick() has stood the last reel, since a second run would reset the reels while
    // timers of the first are still pending.
    root->child<Button>("btn_play")->enabled(false);
    const auto digits = wealthDigits(win);
    for (int reel = 0; reel < kWealthReels; ++reel) {
        // Also puts the reel back to Standing and blur 1. The new digit is stored but not drawn
        // until the reel stops.
        reels[reel] = {.digit = digits[reel]};
        runtime().scheduler.after(this, kStarts[reel], [this, reel] {
            reels[reel].state = Reel::Spinning;
            root->child(reelName("rota", reel))->show();
        });
        runtime().scheduler.after(this, kStarts[reel] + kRuns[reel], [this, reel] {
            reels[reel].state = Reel::Stopping;
            if (reel == kWealthReels - 1) {
                hub->wealthPointChange();
                showPrices();
            }
        });
    }
    ticking.cancel();
    ticking = runtime().scheduler.every(this, kTick, [this] { tick(); });
}

void WealthPage::tick() {
    for (int reel = 0; reel < kWealthReels; ++reel) {
        auto& state = reels[reel];
        if (state.state == Reel::Spinning) {
            // Swaps 1 and 2. With a pair that begins at 5, the pictures alternate between 6 and 5.
            state.blur = 3 - state.blur;
            root->child<Image>(reelName("rota", reel))
                ->texture(fmt::format("#ui/activity/rota{}.png", kBlurPair[reel] + state.blur - 1));
        } else if (state.state == Reel::Stopping) {
            state.state = Reel::Standing;
            showDigit(reel);
            root->child(reelName("rota", reel))->hide();
            if (reel == kWealthReels - 1) {
                // The other reels stand by now, the fifth having stopped 0.6 s earlier, so no reel
                // needs another tick.
                ticking.cancel();
                root->child<Button>("btn_play")->enabled(true);
            }
        }
    }
}

void WealthPage::showDigit(int reel) {
    const auto panel = root->child(reelName("panel_num", reel));
    const int digit = reels[reel].digit;
    panel->child<Image>("img_num1")->texture(fmt::format("#ui/activity/num{}.png", digit));
    // The second picture holds the digit that follows, and 9 is followed by 0.
    panel->child<Image>("img_num2")->texture(fmt::format("#ui/activity/num{}.png", (digit + 1) % 10));
}

}  // namespace korvane
