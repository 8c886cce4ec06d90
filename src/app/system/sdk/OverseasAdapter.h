#pragma once

#include "app/system/sdk/FacebookAndroidAdapter.h"

namespace korvane {

/// The overseas Android edition. It signs in, binds guests, shares and reports as the Facebook edition does; it sells
/// through its kit's store and subscriptions, and the rows marked for the web through a web payment whose token the
/// web service asks for, so that the merchant's key stays there.
class OverseasAdapter final : public FacebookAndroidAdapter {
public:
    static constexpr auto kEdition = "_calvine_androidsdk";

    void setSdkPlatform() override;
    std::string getSDKName() override { return "calvine"; }
    void login(SdkLoginScene* scene) override;
    void sdkLoginBack(const std::string& answer) override;
    void onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) override;
    void initCharge(ChargeScreen&) override {}
    void chargeOrderBack(const ChargeOrder& order) override;
    void webCallback(const std::string&) override {}

protected:
    void logout(const std::string& mode) override;

private:
    /// One web payment: each answer is reported with the ids of its own order.
    struct WebOrder {
        std::string order_id;
        /// The game's.
        int recharge_id = 0;
        /// The channel's.
        std::string product_id;
    };

    void onInit(const std::string& answer);
    void payCallback(const std::string& answer);
    void getXsollaToken(WebOrder order);
    void onXsollaTokenBack(const WebOrder& order, const WebReply& reply);
    void xsollaPayCallback(const WebOrder& order, const std::string& answer);
};

}  // namespace korvane
