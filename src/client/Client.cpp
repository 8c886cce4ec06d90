#include "client/Client.h"

#include "app/comm/StoreReceipt.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/face/MyApp.h"
#include "app/face/Net.h"
#include "app/module/Features.h"
#include "app/net/MsgCenter.h"
#include "app/session/native/VoiceChat.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/web/HttpHelper.h"
#include "engine/demo/TestScene.h"

namespace korvane {

Client::Client(Settings settings, const Surroundings& surroundings)
    : runtime(surroundings.clock, surroundings.zone, surroundings.seed, surroundings.data_folder),
      config(std::move(settings)),
      director(surroundings.screen),
      voice_kit(voiceChat(), config.platform == Platform::Ios ? config.ios_web_hosts : config.web_hosts,
                withLoginToken),
      application(std::make_unique<MyApp>()) {
    installFeatures(*application);
    simulated_host.store = signedReceipt;
}

// The voice service keeps a recording for the role that is logged in with the token.
engine::FormFields Client::withLoginToken(engine::FormFields fields) {
    fields.emplace_back("token", net().login_token);
    return helper::http::withAppSign(std::move(fields));
}

// The phone's store knows its products' prices, and keeps its key from the client.
std::string Client::signedReceipt(std::int64_t order_id, const std::string& product_id) {
    // The store sells a product under the channel's id, or the game's own where the channel has none.
    const auto product = OrderManager::getCsvByChannelRechargeID(product_id, helper::sdk::getMainChannel());
    const auto recharge_id = product ? std::optional(product->recharge_id()) : parseNumber<int>(product_id);
    const auto amount = recharge_id ? store_receipt::priceOf(*recharge_id) : std::nullopt;
    return store_receipt::sign({order_id, product_id, amount.value_or(0)}, store_receipt::storeKey());
}

Client::~Client() = default;

void Client::start(bool test_scene) {
    if (test_scene) {
        director.replaceScene(make<demo::TestScene>());
    } else {
        application->run();
    }
}

}  // namespace korvane
