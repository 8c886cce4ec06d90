/*
 * Adds runs to the purchase box: one button buys once, the other kChainLength times, and each good
 * reply starts the next request. `to_continue` carries the run from reply to reply. Both buttons
 * stay disabled until the run ends, so a second one cannot start over it.
 */
#include "app/module/purchase/ChainPurchaseBox.h"

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgHelper.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"

namespace korvane {
namespace {

constexpr int kChainLength = 10;

}  // namespace

ChainPurchaseBox::ChainPurchaseBox(const Goods& goods, Answer<void()> close_callback)
    : PurchaseBox(goods, std::move(close_callback)) {
    // They are disabled until the reply, which is guard enough.
    const ClickOptions every_tap{.protect = 0};
    main_node->child<Button>("img_bg/btn_use")
        ->onTouch(ClickServices::commClickHandler(this, &ChainPurchaseBox::onBtnUse, every_tap));
    main_node->child<Button>("img_bg/btn_uses")
        ->onTouch(ClickServices::commClickHandler(
            this, [this] { buy(kChainLength); }, every_tap));
    // A failure ends the whole run; without this the buttons would stay disabled.
    purchase.onFailure([this](RequestEnd) {
        to_continue = 0;
        enableButtons(true);
    });
}

void ChainPurchaseBox::buy(int times) {
    enableButtons(false);
    // buy(10) sends one request and leaves 9; its reply calls buy(9), which leaves 8, until the
    // tenth reply finds 0 and enables the buttons.
    to_continue = times - 1;
    sendPurchase();
}

void ChainPurchaseBox::enableButtons(bool on) {
    for (const auto* button : {"img_bg/btn_use", "img_bg/btn_uses"}) gray(main_node->child(button), !on, {.touch = on});
}

void ChainPurchaseBox::onBuyResp(const Reply& reply) {
    const auto result = RESP<Base_pb::Int32IDValue>(reply.body);
    // Built before addResult(), whose refresh replaces the fee that this line has to report.
    auto parts = describeResult(result.value());
    if (const int multiplier = result.id(); multiplier > 1) {
        // The multiplier ends the line, or begins it for mirrored goods in the right-to-left
        // edition.
        const auto place = goods.mirrored && !ISLEFT() ? parts.begin() : parts.end();
        parts.insert(place, make<RichText>(LANG("BUY_COIN_CRIT", {{"num", multiplier}})));
        showCrit(multiplier);
    }
    addResult(parts);
    to_continue > 0 ? buy(to_continue) : enableButtons(true);
}

void ChainPurchaseBox::showCrit(int multiplier) {
    const auto burst = helper::animation::createByName("military_crit", {.end_action = act::remove()});
    helper::layout::addChildCenter(burst, make<Image>(fmt::format("ui/font/crit{}.png", multiplier)));
    // It bursts over the box and its results for the moment that it plays, and is gone.
    burst->state<engine::DeliberateOverlap>() = {.reason = "a lucky purchase bursts over the box for a moment",
                                                 .passing = true};
    burst->name("crit").scale(1.5).pos(main_node->child("img_bg")->pos()).addTo(main_node);
}

}  // namespace korvane
