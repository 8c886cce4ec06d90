/*
 * Ties the shared command line options to the fields of LaunchOptions, with some of them turned
 * into setting overrides.
 */
#include "client/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace korvane {

// The parser keeps references to the fields and callbacks that hold this object, so it must stay
// in place until parsing is over.
void LaunchOptions::declare(CLI::App& program) {
    constexpr int kSmallestSide = 160;
    constexpr int kLargestSide = 8192;
    const auto setter = [this](std::string prefix) {
        // The prefix is copied because the callback runs after declare has returned. "--lang en"
        // adds "language=en"; the empty prefix of --set passes its value on unchanged.
        return [this, prefix](const std::string& value) { settings.overrides.push_back(prefix + value); };
    };
    const auto set_size = [this](const std::pair<int, int>& sides) { size = {sides.first, sides.second}; };

    program.add_option("--data", data, "The folder for user data")->option_text("DIR");
    program.add_option_function<std::string>("--lang", setter("language="), "The language; the locale's by default")
        ->check(CLI::IsMember({"en", "zh"}));
    program.add_option_function<std::pair<int, int>>("--size", set_size, "The size of the window")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide))
        ->option_text("WIDTHxHEIGHT");
    program.add_option_function<std::string>("--platform", setter("platform="), "The device to simulate")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    program.add_option("--settings", settings.file, "A file of settings that differ from the shipped ones")
        ->option_text("FILE");
    program.add_option_function<std::string>("--set", setter(""), "One setting, such as game.CAN_PAY=false")
        ->trigger_on_parse()
        ->option_text("NAME=VALUE");
    program.add_flag("--test-scene", test_scene, "Show the engine's test scene in place of the game");
}

// Only meaningful after parsing, since until then the folder is still empty and the user's own is
// chosen.
Path LaunchOptions::dataFolder() const {
    return data.empty() ? userDataFolder("korvane") : data;
}

}  // namespace korvane
