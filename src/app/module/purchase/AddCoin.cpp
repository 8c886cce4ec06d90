/*
 * Sells coins through the chained purchase box, which sends the requests and lists the results.
 * This class supplies the terms, with the yield worked out from the player's level and the
 * purchases already used, and ties in the tutorial. At the daily mission step the guide points at
 * the buy button on entering, and at the close button after a tap.
 */
#include "app/module/purchase/AddCoin.h"

#include "app/comm/Purchases.h"
#include "app/config/Lang.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityScreen.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {

AddCoin::AddCoin(AddCoinArgs args)
    : ChainPurchaseBox({.layout = "AddCoin.csb",
                        .cmd = GameCmd_pb::POINT_TO_MONEY,
                        .item_id = ConfigMsg_pb::REWARD_TYPE_MONEY,
                        .picture = "ui/public/coin_small.png"},
                       std::move(args.on_close)) {
    // The first refresh waits until here because it calls the virtual terms(), which does not
    // reach this class while the base constructors run.
    refresh();
    addEventTip(LogicMsg_pb::Activity_MultiCritiMoney, "MULTIPLE_MONEY_BUY");
}

PurchaseBox::Terms AddCoin::terms() const {
    const auto& player = state::player();
    const int used = player.flag_point_to_money_times();
    const int fee = player.flag_point_to_money_fee();
    const int coins = coinsPerPurchase(player.level(), used);
    return {used, player.flag_max_point_to_money_times(), fee, coins,
            LANG("BUY_COIN_INTRODUCE", {{"diamonds", fee}, {"coins", coins}})};
}

void AddCoin::onEnter() {
    ChainPurchaseBox::onEnter();
    // A spotlight needs its button at rest.
    if (!checkGuide("img_bg/btn_use")) helper::action::scalePop(main_node);
}

void AddCoin::onBtnUse() {
    // The purchase goes out first; the mask then moves to the close button without waiting for the
    // reply.
    ChainPurchaseBox::onBtnUse();
    checkGuide("img_bg/btn_close");
}

void AddCoin::onPopClose() {
    ChainPurchaseBox::onPopClose();
    if (const auto city = Router::getCurScene().scene.as<CityScreen>()) city->checkGuide();
}

bool AddCoin::checkGuide(std::string_view button) {
    constexpr int kDailyMissionStep = 157;
    auto& guide = state::guide();
    if (guide.checkGuide(kDailyMissionStep) != kDailyMissionStep) return false;
    guide.makeMask(*this, main_node->child(button), {.delay = 0.1});
    return true;
}

}  // namespace korvane
