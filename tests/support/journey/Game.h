#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/Client.h"
#include "tests/support/base/Capture.h"
#include "tests/support/journey/GamePlayer.h"
#include "tests/support/sandbox/TestSandbox.h"

namespace support {

struct GameOptions {
    /// "zh" or "en"; empty leaves it to the settings.
    std::string language = "en";
    /// Of the window, in pixels.
    engine::Size size{1136, 640};
    /// In place of the settings' platform.
    std::optional<korvane::Platform> platform;
    /// Such as "game.GUEST_LOGIN=true".
    std::vector<std::string> settings;
    std::optional<engine::Path> settings_file;
    /// Resources by name and content, which take the place of the baked ones: `{{"sdk_flag/sdk.txt", "..."}}`.
    std::map<std::string, std::string> files;
    /// The client's user data; a new folder unless given.
    engine::Path data;
    std::uint64_t seed = 1;
    bool test_scene = false;
    /// Each snapshot also reads the layout of the screen in front as the gallery's check does, and fails on its
    /// faults. Every journey does, but one whose screen in front is not yet a screen of its own.
    bool check_layouts = true;
};

/// The real client off-screen and a sandbox in the same process, on one virtual clock. The client starts with the
/// player's first frame, so its host can be scripted until then. When it asks for a restart, it gets one.
class Game {
public:
    explicit Game(GameOptions options);

    korvane::SimulatedHost& host() { return client->host(); }
    korvane::StandInNative& native() { return client->native(); }
    korvane::BattleCallbacks& bridge() { return client->bridge(); }
    /// Whether the client has asked to end. Its time stands still from then on.
    bool hasQuit() const;
    /// Ends the client and makes a new one on the same data. The sandbox has `sandbox.restart()`.
    void restartClient();
    /// What the next `restartClient()` starts with.
    korvane::Settings& nextSettings() { return settings; }
    /// How many clients have started on this game, the first included. Each new one starts from its login.
    int starts() const { return client_starts; }

    /// Normally a report to the error hook throws out of the player's act. A test that expects one switches that off,
    /// and takes the report from `errors`.
    bool stop_at_error = true;
    CapturedErrors errors;
    engine::ManualClock clock;

private:
    void advanceFrame();

    GameOptions options;
    korvane::Settings settings;
    TempFolder scratch;

public:
    TestSandbox sandbox;
    GamePlayer player;

private:
    std::optional<korvane::Client> client;
    bool started = false;
    int client_starts = 0;
};

}  // namespace support
