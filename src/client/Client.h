#pragma once

#include <memory>

#include "app/config/Config.h"
#include "app/session/native/BattleBridge.h"
#include "app/session/native/DataAnswers.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "host/simulated/SimulatedHost.h"
#include "host/voice/WebVoiceKit.h"
#include "native/standin/StandInBattles.h"
#include "native/standin/StandInNative.h"

namespace korvane {

class MyApp;

/// What differs between a run in a window and one off-screen on virtual time.
struct Surroundings {
    const Clock& clock;
    TimeZone zone;
    std::uint64_t seed;
    /// In points.
    Size screen;
    Path data_folder;
};

/// One run of the client: the place where its pieces are wired together. Its owner starts it and advances the
/// director; a restart is a new client.
class Client {
public:
    Client(Settings settings, const Surroundings& surroundings);
    ~Client();

    /// Starts the game, or shows the engine's test scene in its place.
    void start(bool test_scene = false);

    SimulatedHost& host() { return simulated_host; }
    StandInNative& native() { return native_part; }
    BattleCallbacks& bridge() { return battle_bridge; }

private:
    static engine::FormFields withLoginToken(engine::FormFields fields);
    static std::string signedReceipt(std::int64_t order_id, const std::string& product_id);

    Runtime runtime;
    Config config;
    Director director;
    SimulatedHost simulated_host{config.platform};
    DataAnswers data_answers;
    StandInNative native_part{data_answers};
    BattleBridge battle_bridge;
    StandInBattles battles{native_part, data_answers, battle_bridge};
    WebVoiceKit voice_kit;
    std::unique_ptr<MyApp> application;
};

}  // namespace korvane
