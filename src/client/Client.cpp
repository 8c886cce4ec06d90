#include "client/Client.h"

#include "app/MyApp.h"
#include "app/comm/StoreReceipt.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/helper/web/HttpHelper.h"
#include "app/module/Features.h"
#include "app/system/native/VoiceChat.h"
#include "app/system/order/OrderManager.h"
#include "engine/demo/TestScene.h"

namespace korvane {

Client::Client(Settings settings, const Surroundings& surroundings)
    : runtime(surroundings.clock, surroundings.zone, surroundings.seed, surroundings.data_folder),
      config(std::move(settings)),
      director(surroundings.screen),
      voice_kit(voiceChat(), config.platform == Platform::Ios ? config.ios_web_hosts : config.web_hosts,
                helper::http::withAppSign),
      application(std::make_unique<MyApp>()) {
    installFeatures(*application);
    simulated_host.store = signedReceipt;
}

// The phone's store knows its products' prices, and keeps its key from the client.
std::string Client::signedReceipt(std::int64_t order_id, const std::string& product_id) {
    const auto product = OrderManager::getCsvByChannelRechargeID(product_id);
    const int amount = product ? product->price() : 0;
    return store_receipt::sign({order_id, product_id, amount}, store_receipt::storeKey());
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
