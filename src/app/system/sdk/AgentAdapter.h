#pragma once

#include <optional>

#include "app/system/sdk/SdkAdapter.h"

namespace korvane {

class PluginAgent;

/// The Android edition whose kit is reached through the host's plug-in agent: its user plug-in signs in, switches
/// account, takes role reports and shows the kit's exit page; its payment plug-ins pay; its share plug-in shares.
class AgentAdapter : public SdkAdapter {
public:
    static constexpr auto kEdition = "_velsa_androidsdk";

    void setSdkPlatform() override;
    void setSdkPlatformListener(UserPlugin& plugin, UserActionCode code, const std::string& message) override;
    std::string getSDKName() override { return "velsa"; }
    std::string getMainChannel() override;
    void login(SdkLoginScene* scene) override;
    void sdkLoginBack(const std::string& user_id) override;
    void onLoginResp(SdkLoginScene& scene, const LogicMsg_pb::LoginResp& reply) override;
    void switchAccount() override;
    void loginForegroundProcess() override;
    void loginBackgroundProcess() override;
    void onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) override;
    void initCharge(ChargeScreen& screen) override;
    void chargeOrderBack(const ChargeOrder& order) override;
    void ChargeListener(PayResultCode code, const std::string& message, const HostTable& info) override;
    void share(ShareType type) override;
    void shareCallback(const std::string& code) override;
    void onEnterForeground() override;
    void onEnterBackground() override;
    bool addKeyPadEvent() override;
    void exitGame() override;

protected:
    /// The kit has signed a player in, or switched to another.
    virtual void onKitLogin(const std::string& message);
    virtual void onLoginRefused();
    /// The role report for `submitLoginGameRole`.
    virtual HostTable roleReport(AppEvent event);
    virtual HostTable paymentParameters(const ChargeScreen::Product& product, const ChargeOrder& order);

    UserPlugin* userPlugin();
    /// Calls the user plug-in's function when it has it.
    bool callIfSupported(std::string_view function, const UserPlugin::Parameter& parameter = {});
    /// As an action of the running scene 0.2 s later, or at once when no scene runs.
    void deferred(std::function<void()> step);
    void logInAgain();

    PluginAgent* selosdk_agent = nullptr;
    bool need_logout_response = false;
    bool charge_payNowing = false;

private:
    void addStartButton();
};

/// A publisher's kit on the same agent. It also reports logins, server entries and payments to a second
/// install-attribution kit, and switches account without keeping the kit's account for the next login.
class MarloAdapter final : public AgentAdapter {
public:
    static constexpr auto kEdition = "_marlo_androidsdk";

    std::string getSDKName() override { return "marlo"; }
    void loginForegroundProcess() override {}
    void onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) override;
    void chargeOrderBack(const ChargeOrder& order) override;
    void ChargeListener(PayResultCode code, const std::string& message, const HostTable& info) override;

protected:
    void onKitLogin(const std::string& message) override;
    void onLoginRefused() override;
    HostTable roleReport(AppEvent event) override;
    HostTable paymentParameters(const ChargeScreen::Product& product, const ChargeOrder& order) override;

private:
    std::optional<HostTable> marlo_pay_info;
};

}  // namespace korvane
