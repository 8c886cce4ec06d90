/*
 * Declares a pop-up that is a layer and a receiver of payment results at once: entering and
 * leaving drive the shop request and the registration for charges, while the payment callbacks end
 * the offer.
 */
#pragma once

#include "app/csv/rows/RechargeRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ResultArgs.h"
#include "app/system/sdk/SdkScreens.h"

namespace ConfigMsg_pb {
class ConfigCalVineShopList;
}

namespace korvane {

/// Sells a pack of revive items for money, in the middle of a battle.
class ReliveBuy : public PopupLayer, public ChargeScreen {
public:
    explicit ReliveBuy(ReliveBuyArgs args);

    void onResult(PayResultCode code, const std::string& message, const HostTable& info) override;
    bool onPurchaseSuccess(const std::string& order_id, const std::string& recharge_id) override;

private:
    void onEnter() override;
    void onExit() override;
    void onPopClose() override;
    void onPackageListResp(const ConfigMsg_pb::ConfigCalVineShopList& shop);
    void onBtnBuy();

    Answer<void()> on_close;
    // Looked up once in the constructor and tests false when the table has no such row.
    RechargeRow product;
    Ref<Node> main_node;
    Request<ConfigMsg_pb::ConfigCalVineShopList> shop_list;
};

}  // namespace korvane
