#pragma once

#include "app/system/sdk/SdkAdapter.h"

namespace korvane {

/// The Android edition of an aggregator's kit, with its own login, account switch, payment, user centre and exit
/// page. Its payment codes are one above the client's.
class AggregatorAdapter final : public SdkAdapter {
public:
    static constexpr auto kEdition = "_ry_androidsdk";

    void setSdkPlatform() override;
    std::string getSDKName() override { return "ry"; }
    std::string getMainChannel() override;
    void login(SdkLoginScene* scene) override;
    void sdkLoginBack(const std::string& account) override;
    void onLoginResp(SdkLoginScene& scene, const LogicMsg_pb::LoginResp& reply) override;
    void switchAccount() override;
    void switchAccountCallBack() override;
    void onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) override;
    void chargeOrderBack(const ChargeOrder& order) override;
    void ChargeListener(PayResultCode code, const std::string& message, const HostTable& info) override;
    bool userCenter() override;
    void userCenterEnter() override;
    bool addKeyPadEvent() override;
    void exitGame() override;
};

}  // namespace korvane
