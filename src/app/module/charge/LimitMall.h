#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/system/sdk/SdkScreens.h"
#include "engine/base/Scheduler.h"

namespace ConfigMsg_pb {
class ConfigLimitShop;
}

namespace korvane {

/// Today's limited offer, bought once with real money: the server names it, the `limit_shop` row shows it, and a
/// countdown runs to its end. While open it is the screen that the kit reports payments to.
class LimitMall : public PopupLayer, public ChargeScreen {
public:
    explicit LimitMall(LimitMallArgs args);

    /// Acted on a second later, on the newest result held by then.
    void onResult(PayResultCode code, const std::string& message, const HostTable& info) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onOffer(const ConfigMsg_pb::ConfigLimitShop& offer);
    void showSoldOut();
    void tick();
    void buy();
    void actOnResult();

    int recharge_id = 0;
    int price = 0;
    std::int64_t end_time = 0;
    /// The server has been asked again at the offer's end.
    bool asked_at_end = false;
    PayResultCode newest_result{};
    Ref<Node> root;
    Ref<Node> offer_panel;
    Ref<Button> btn_buy;
    Timer ticking;
    Request<ConfigMsg_pb::ConfigLimitShop> query;
};

}  // namespace korvane
