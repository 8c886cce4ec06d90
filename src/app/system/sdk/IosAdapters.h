#pragma once

#include "app/system/sdk/FacebookAndroidAdapter.h"

namespace korvane {

/// The iOS edition that signs in, reports and shares through Facebook as the Android one does, and pays through the
/// host's own store. The store's answer only reports the purchase; the screen is told by the game server's pushes.
class FacebookIosAdapter final : public FacebookAndroidAdapter {
public:
    static constexpr auto kEdition = "_fb_iossdk";

    void setSdkPlatform() override;
    std::string getMainChannel() override;
    void login(SdkLoginScene* scene) override;
    void onLoginResp(SdkLoginScene& scene, const LogicMsg_pb::LoginResp& reply) override;
    void initCharge(ChargeScreen&) override {}
    void chargeOrderBack(const ChargeOrder& order) override;
    void webCallback(const std::string&) override {}
    void share(ShareType type) override;
    void exitGame() override;

protected:
    void logout(const std::string& mode) override;
    void report(std::string_view method, const std::string& event, const nlohmann::json& values) override;

private:
    void payCallback(const HostTable& answer);
};

/// An iOS publisher's kit with a plain sign-in, a payment and WeChat share.
class PublisherIosAdapter final : public SdkAdapter {
public:
    static constexpr auto kEdition = "_bixo_iossdk";

    void setSdkPlatform() override;
    std::string getSDKName() override { return "bixoios"; }
    std::string getMainChannel() override;
    void login(SdkLoginScene* scene) override;
    void sdkLoginBack(const std::string& account) override;
    void onLoginResp(SdkLoginScene& scene, const LogicMsg_pb::LoginResp& reply) override;
    void switchAccount() override;
    void chargeOrderBack(const ChargeOrder& order) override;
    void share(ShareType type) override;
    void shareCallback(const std::string& code) override;
    void exitGame() override;
};

}  // namespace korvane
