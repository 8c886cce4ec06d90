/*
 * Shows the price of more challenges, read from the player's flags when the popup is built, and on
 * confirmation sends the purchase through the handle its opener passed in.
 */
#include "app/module/sport/SportMoreChanceLayer.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "engine/widget/Text.h"

namespace korvane {

SportMoreChanceLayer::SportMoreChanceLayer(SendThrough<> buy) {
    name("SportMoreChanceLayer");
    const auto root = Layouts::loadJson(*this, "SportSpend.csb");
    helper::action::scalePop(root->child("img_bg"));
    root->child<Text>("img_bg/panel_line_1/text_num")
        ->setRich(LANG("SPORT_SPEND_PRICE", {{"num", state::player().flag_arena_challenge_buy_fee()}}));
    // The handler holds its own copy of buy, since the constructor's parameter is gone by the time
    // the button is touched.
    root->child<Widget>("img_bg/btn_sure")->onTouch(ClickServices::commClickHandler(this, [this, buy] {
        // The ladder beneath shows the outcome; this closes at once.
        buy.send();
        removeFromParent();
    }));
    root->child<Widget>("img_bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
}

}  // namespace korvane
