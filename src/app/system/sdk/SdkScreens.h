#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "app/config/Constants.h"
#include "engine/scene/Layer.h"
#include "host/HostValue.h"
#include "host/KitCodes.h"
#include "host/PluginAgent.h"

/// The screens as the adapters see them.
namespace korvane {

/// The base of the login scene.
class SdkLoginScene : public Layer {
public:
    /// Of the action that offers the kit's login again when no answer comes.
    static constexpr int TAG_CREATE_RELOGIN_BUTTON = 92713;

    virtual void showPanel(std::string_view name) = 0;
    /// Goes on with `original_account`.
    virtual void loginWebServer() = 0;

    /// The account as the kit knows it.
    std::string original_account;
};

/// A second base of each screen that takes payments.
class ChargeScreen {
public:
    struct Product {
        int recharge_id = 0;
        double price = 0;
    };

    virtual ~ChargeScreen() = default;
    virtual void onResult(PayResultCode code, const std::string& message, const HostTable& info) = 0;
    /// A purchase has been paid; either id may be empty. False when the screen has no such answer, and the kit's
    /// adapter then tells it through `onResult`.
    virtual bool onPurchaseSuccess(const std::string& /*order_id*/, const std::string& /*recharge_id*/) {
        return false;
    }

    /// What the player has chosen, set before the order is created.
    std::optional<Product> value;
    /// The kit's payment plug-ins, set by the editions that pay through the plug-in agent.
    std::vector<PaymentPlugin*> iap_plugin;
};

/// A second base of the share box.
struct SdkShareBox {
    virtual ~SdkShareBox() = default;
    /// Asks for the reward of a share that went well.
    virtual void claimReward() = 0;

    ShareType share_type{};
    std::string share_text;
};

/// A weak handle to a node that is also a `Face`. A screen assigns `this`; it reads as empty once the screen is gone.
template <class Face>
class ScreenLink {
public:
    ScreenLink() = default;
    template <std::derived_from<Face> Screen>
    ScreenLink(Screen* screen) : screen(screen), face(screen) {}

    explicit operator bool() const { return static_cast<bool>(screen); }
    Ref<Node> node() const { return screen; }
    Face* operator->() const {
        if (!screen) fail("the screen of a publisher's kit is not open");
        return face;
    }

private:
    Ref<Node> screen;
    Face* face = nullptr;
};

}  // namespace korvane
