#include "client/Client.h"

#include "app/MyApp.h"
#include "app/helper/web/HttpHelper.h"
#include "app/module/Features.h"
#include "app/system/native/VoiceChat.h"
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
