#pragma once

#include <functional>
#include <string>

#include "app/system/sdk/SdkAdapter.h"

/// Holds the edition's adapter, and what the adapters share with the screens.
namespace korvane {
struct OrderKit;
}

namespace korvane::helper::sdkInterface {

struct Shared {
    /// Each screen enters itself when it opens, and clears its entry when it is done.
    Ref<SdkLoginScene> selo_login_scene;
    ScreenLink<ChargeScreen> selo_charge_layer;
    ScreenLink<SdkShareBox> selo_share_box;

    /// Set by an adapter while its kit's login is up.
    std::function<void()> loginForegroundProcess;
    std::function<void()> loginBackgroundProcess;

    /// An adapter wants the session ended and the login scene back. The session listens.
    Signal<> toggle_account;
};

Shared& shared();

/// Loaded at its first use and kept for the run. Throws when the edition file names no known adapter.
SdkAdapter& adapter();

/// What every adapter does with an accepted kit account: the login scene goes on with it. False without that scene.
bool continueLogin(const std::string& account);

/// The kit could not start: the game can go no further than the exit scene, whose alert ends it.
void exitForInitFailure();

/// The kit's payment result, to the open payment screen or else as a common message.
void tellChargeScreen(PayResultCode code, const std::string& message = {}, const HostTable& info = {});
/// A paid purchase, to the open screen's `onPurchaseSuccess`, else its `onResult`, else as a common message.
void tellPurchaseSuccess(const std::string& order_id, const std::string& recharge_id);
/// What the order manager asks of the kit.
OrderKit orderKit();

}  // namespace korvane::helper::sdkInterface
