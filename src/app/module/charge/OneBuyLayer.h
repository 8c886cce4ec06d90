#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/system/sdk/SdkScreens.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// One product at one price, bought once with real money; its goods are then claimed here. While open it is the
/// screen that the kit reports payments to.
class OneBuyLayer : public PopupLayer, public ChargeScreen {
public:
    explicit OneBuyLayer(OneBuyArgs args);

    /// Acted on a second later, on the newest result held by then.
    void onResult(PayResultCode code, const std::string& message, const HostTable& info) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBtn(Ref<Widget> button);
    void buy();
    void onQueryResp(const ConfigMsg_pb::MissionRewardList& state);
    void onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards);
    void onPayOk();
    void actOnResult();
    void usable(bool on);

    /// Until the server says that it has been bought.
    bool claims = false;
    PayResultCode newest_result{};
    Ref<Node> root;
    Ref<Button> btn_buy;
    Request<ConfigMsg_pb::MissionRewardList> query;
    Request<ConfigMsg_pb::MissionRewardList> claim;
};

}  // namespace korvane
