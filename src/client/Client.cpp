#include "client/Client.h"

#include "engine/demo/TestScene.h"

namespace korvane {

Client::Client(const LaunchOptions& options, const Surroundings& surroundings)
    : runtime(surroundings.clock, surroundings.zone, surroundings.seed, options.dataFolder()),
      config(Settings::load(options.settings)),
      director(surroundings.screen) {
    director.replaceScene(make<demo::TestScene>());
}

}  // namespace korvane
