#pragma once

#include <optional>
#include <string>

#include "app/config/Constants.h"
#include "app/system/sdk/SdkScreens.h"

namespace LogicMsg_pb {
class LoginResp;
}

namespace korvane {

class UserPlugin;

/// The further events of `onLog`: a role's first login, every login, and a payment that the kit has taken.
inline constexpr AppEvent kFirstLoginEvent{5};
inline constexpr AppEvent kEveryLoginEvent{6};
inline constexpr AppEvent kKitPaymentEvent{7};

/// The web service's answer to "pay/create".
struct ChargeOrder {
    std::string order_id;
    /// The store's id of the product.
    std::string recharge_id;
};

struct PurchaseRecord {
    std::string order_id;
    /// With two decimals.
    std::string price;
    std::string content_id;
    std::string content_type;
};

/// Puts one publisher's kit behind the operations of `helper::sdk`. An adapter overrides only those that its kit
/// needs, and is named in the list of editions in SdkInterface.cpp.
class SdkAdapter : public Object {
public:
    /// Starts the kit, and calls `StartServices::startLogo()` when it is ready.
    virtual void setSdkPlatform() = 0;
    virtual void setSdkPlatformListener(UserPlugin&, UserActionCode, const std::string& /*message*/) {}
    /// Empty when the kit has no name.
    virtual std::string getSDKName() { return ""; }
    virtual std::string getMainChannel() { return "QAR9"; }
    /// The answer comes through `sdkLoginBack`. Without a scene, it is a login for binding a guest.
    virtual void login(SdkLoginScene*) {}
    virtual void sdkLoginBack(const std::string& /*answer*/) {}
    virtual void onLoginResp(SdkLoginScene&, const LogicMsg_pb::LoginResp&) {}
    virtual void switchAccount() {}
    virtual void switchAccountCallBack() {}
    virtual void loginForegroundProcess() {}
    virtual void loginBackgroundProcess() {}
    virtual void initFailedResp() {}
    virtual void onLog(AppEvent, const std::optional<PurchaseRecord>&) {}
    /// Whether the kit takes payments at all; the edition without a kit takes none.
    virtual bool pays() const { return true; }
    virtual void initCharge(ChargeScreen&) {}
    /// Starts the payment of an order that the web service has created.
    virtual void chargeOrderBack(const ChargeOrder&) {}
    virtual void ChargeListener(PayResultCode, const std::string& /*message*/, const HostTable& /*info*/) {}
    /// Takes the web service's answer to a payment's confirmation.
    virtual void webCallback(const std::string& /*reply*/) {}
    virtual void chargeExit() {}
    /// Asks the store for its products.
    virtual void getSkuList(const TextCallback&) {}
    virtual void shareInit(SdkShareBox&) {}
    virtual void share(ShareType) {}
    /// "0" is a success.
    virtual void shareCallback(const std::string& /*code*/) {}
    virtual void shareExit() {}
    /// Whether the kit has a user centre.
    virtual bool userCenter() { return false; }
    virtual void userCenterEnter() {}
    virtual void onEnterForeground() {}
    virtual void onEnterBackground() {}
    /// The back key was pressed. True when the kit has shown an exit page of its own.
    virtual bool addKeyPadEvent() { return false; }
    virtual void exitGame() {}
};

}  // namespace korvane
