#pragma once

#include <cstdint>
#include <map>

#include <nlohmann/json_fwd.hpp>

#include "app/system/sdk/SdkAdapter.h"

namespace korvane {

class WebReply;

/// The Android edition that signs in and shares through Facebook, and sells through Google Play. The web service
/// confirms each receipt, which stays in the order manager's queue until it has. The editions that sign in the same
/// way build on it.
class FacebookAndroidAdapter : public SdkAdapter {
public:
    static constexpr auto kEdition = "_fb_androidsdk";

    void setSdkPlatform() override;
    std::string getSDKName() override { return "facebook"; }
    std::string getMainChannel() override;
    void login(SdkLoginScene* scene) override;
    void sdkLoginBack(const std::string& answer) override;
    void onLoginResp(SdkLoginScene& scene, const LogicMsg_pb::LoginResp& reply) override;
    void switchAccount() override;
    void onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) override;
    void initCharge(ChargeScreen& screen) override;
    void chargeOrderBack(const ChargeOrder& order) override;
    void ChargeListener(PayResultCode code, const std::string& message, const HostTable& info) override;
    void webCallback(const std::string& reply) override;
    void share(ShareType type) override;
    void shareCallback(const std::string& code) override;
    void exitGame() override;

protected:
    // Why the kit is logged out. It answers with the same mode.
    static constexpr auto kToSwitchAccount = "1";
    static constexpr auto kToLogInAgain = "2";
    static constexpr auto kToExit = "";

    virtual void logout(const std::string& mode);
    void onLoginCancelled();
    void onLoginAccepted(const std::string& token);
    void sdKLogoutBack(const std::string& mode);
    /// To the install-attribution kit or the social network, with the values as JSON text.
    virtual void report(std::string_view method, const std::string& event, const nlohmann::json& values);
    /// The install-attribution kit's event, with the player's level and VIP level added.
    void reportAttribution(const std::string& event, nlohmann::json values);
    /// With the social network's own purchase event, unless `with_app_event` is false.
    void reportPurchase(const PurchaseRecord& purchase, bool with_app_event = true);
    /// The results that no screen takes go to the common messages.
    void tellScreen(PayResultCode code);

private:
    void setUpBilling();
    void payCallback(const std::string& receipt);
    void onConfirmation(const WebReply& reply);

    bool billing_set_up = false;
    /// By order id, for the purchase event that follows the confirmation.
    std::map<std::int64_t, PurchaseRecord> pending_purchases;
};

}  // namespace korvane
