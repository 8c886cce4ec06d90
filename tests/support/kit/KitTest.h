#pragma once

#include <memory>

#include "app/config/Config.h"
#include "app/net/Reply.h"
#include "app/session/native/DataAnswers.h"
#include "host/simulated/SimulatedHost.h"
#include "native/standin/StandInNative.h"
#include "tests/support/kit/Languages.h"
#include "tests/support/kit/MissingTexts.h"
#include "tests/support/player/Player.h"
#include "tests/support/stage/StageTest.h"

namespace korvane {
class GlobalObj;
class MyApp;
}  // namespace korvane

namespace support {

/// A player's records, each in protobuf's text form: `{.player = "level: 30 money: 500", .guns = "list { id: 1 }"}`.
struct SessionRecords {
    std::string player;
    std::string flags;
    /// Each stack goes onto the `page` that it names.
    std::string items;
    std::string heroes;
    std::string guns;
};

/// The application object with its tables and sheets over an empty scene, and no server: for the UI kit.
class KitTest : public StageTest {
protected:
    /// `overrides` are settings such as "language=zh".
    explicit KitTest(std::vector<std::string> overrides = {});
    ~KitTest() override;

    /// Makes a new state registry with these records, for `global()`. Nothing listens to pushes on its behalf.
    korvane::GlobalObj& logIn(const SessionRecords& records = {});
    /// Hands a packet to the channel's listeners as if the server had sent it.
    void receive(const korvane::Reply& reply);

    korvane::Config config;
    korvane::SimulatedHost host{config.platform};
    korvane::DataAnswers native_answers;
    korvane::StandInNative native{native_answers};
    /// Include "app/global/GlobalObj.h" to use it.
    std::unique_ptr<korvane::GlobalObj> state_registry;
    std::unique_ptr<korvane::MyApp> own_application;
    /// Include "app/face/MyApp.h" to use it.
    korvane::MyApp& application;
    Player player{[this] { wait(kFrame); }, {.english = config.language == "en", .further_faults = missingTexts}};

private:
    static korvane::Settings settingsWith(std::vector<std::string> overrides) {
        overrides.insert(overrides.begin(), "language=en");
        return korvane::Settings::load({.overrides = std::move(overrides)});
    }
};

/// Runs each test once in Chinese and once in English:
/// `INSTANTIATE_TEST_SUITE_P(, MyTest, support::kBothLanguages, support::languageName);`
class BilingualKitTest : public testing::WithParamInterface<const char*>, public KitTest {
protected:
    BilingualKitTest() : KitTest({std::string("language=") + GetParam()}) {}

    void snapshot(std::string_view name) { player.snapshot(fmt::format("{}-{}", name, GetParam())); }
};

}  // namespace support
