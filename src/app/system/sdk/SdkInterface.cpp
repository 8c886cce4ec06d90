/*
 * Links the publisher kit's adapter with the login and payment screens. The adapter is picked by
 * the edition name that the platform gives, created at its first use and then kept by the
 * director, as is the `Shared` record through which screens and adapters reach one another. Kit
 * results go to the open screen and, for payments without one, to the order manager.
 */
#include "app/system/sdk/SdkInterface.h"

#include <memory>

#include "app/config/Lang.h"
#include "app/face/LoginAccount.h"
#include "app/face/Router.h"
#include "app/face/StartServices.h"
#include "app/helper/links/LoginArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/AgentAdapter.h"
#include "app/system/sdk/AggregatorAdapter.h"
#include "app/system/sdk/DesktopAdapter.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "app/system/sdk/IosAdapters.h"
#include "app/system/sdk/OverseasAdapter.h"
#include "app/system/sdk/PlatformHelper.h"
#include "engine/scene/Director.h"

namespace korvane::helper::sdkInterface {
namespace {

struct Edition {
    std::string_view name;
    std::unique_ptr<SdkAdapter> (*create)();
};

template <class Adapter>
std::unique_ptr<SdkAdapter> create() {
    return std::make_unique<Adapter>();
}

// Function pointers keep the table constant and build no adapter until its name is chosen. The
// first match wins, so the names must differ.
constexpr Edition kEditions[]{
    {platform::kDefaultEdition, create<DesktopAdapter>},
    {FacebookAndroidAdapter::kEdition, create<FacebookAndroidAdapter>},
    {FacebookIosAdapter::kEdition, create<FacebookIosAdapter>},
    {PublisherIosAdapter::kEdition, create<PublisherIosAdapter>},
    {OverseasAdapter::kEdition, create<OverseasAdapter>},
    {AgentAdapter::kEdition, create<AgentAdapter>},
    {MarloAdapter::kEdition, create<MarloAdapter>},
    {AggregatorAdapter::kEdition, create<AggregatorAdapter>},
};

std::unique_ptr<SdkAdapter> load(std::string_view name) {
    for (const auto& edition : kEditions) {
        if (edition.name == name) return edition.create();
    }
    fail("the edition file names \"{}\", which is no known adapter", name);
}

}  // namespace

Shared& shared() {
    return director().service<Shared>();
}

SdkAdapter& adapter() {
    auto& loaded = director().service<std::unique_ptr<SdkAdapter>>();
    if (!loaded) loaded = load(platform::getSdkFile());
    return *loaded;
}

bool continueLogin(const std::string& account) {
    // Cleared before the scene is looked at, so a return of false leaves no kit callbacks behind.
    shared().loginForegroundProcess = nullptr;
    shared().loginBackgroundProcess = nullptr;
    const auto scene = shared().selo_login_scene;
    if (!scene) return false;
    // Without this the button to log in again could still appear while the web login runs.
    scene->stop(SdkLoginScene::TAG_CREATE_RELOGIN_BUTTON);
    pop::waiting(false);
    // Both copies are set before `loginWebServer`, which goes on with the scene's
    // `original_account`.
    scene->original_account = account;
    loginAccount().original_account = account;
    scene->loginWebServer();
    return true;
}

void exitForInitFailure() {
    StartServices::loadCommonResources();
    Router::enterScene(ExitArgs{LANG("SDK_LOGIN_INIT_FAIL")});
}

// Without an open screen `message` and `info` are dropped, and the order manager gets the code
// alone.
void tellChargeScreen(PayResultCode code, const std::string& message, const HostTable& info) {
    if (const auto screen = shared().selo_charge_layer) return screen->onResult(code, message, info);
    OrderManager::onResultCommon(code);
}

void tellPurchaseSuccess(const std::string& order_id, const std::string& recharge_id) {
    const auto screen = shared().selo_charge_layer;
    // A screen that keeps the default `onPurchaseSuccess` returns false and so gets `kPaySuccess`
    // through `onResult`, without the two ids.
    if (screen && screen->onPurchaseSuccess(order_id, recharge_id)) return;
    tellChargeScreen(PayResultCode::kPaySuccess);
}

// The lambdas look the adapter up when they run, so making the kit loads none.
OrderKit orderKit() {
    return {.app_id = [] { return platform::getAppID(); },
            .version = [] { return platform::getVersion(); },
            .pay =
                [](const std::string& order_id, const std::string& recharge_id) {
                    adapter().chargeOrderBack({order_id, recharge_id});
                },
            .confirm = [](const std::string& reply) { adapter().webCallback(reply); }};
}

}  // namespace korvane::helper::sdkInterface
