/*
 * Reads the options and settings, then runs one `Client` after another in the same window until a
 * run ends with `Quit`.
 */
#include <CLI/CLI.hpp>

#include "app/config/Constants.h"
#include "client/Client.h"
#include "client/LaunchOptions.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/display/Window.h"

using namespace korvane;

int main(int argc, char** argv) try {
    LaunchOptions options;
    CLI::App program("Korvane");
    options.declare(program);
    CLI11_PARSE(program, argc, argv);

    const auto settings = Settings::load(options.settings);
    const auto data_folder = options.dataFolder();
    prepareDataFolder(data_folder);
    const SystemClock clock;
    Window window({.title = "Korvane", .size = options.size, .design = kDesignSize});
    for (;;) {
        // Each pass has a fresh client and seed, and the old client is destroyed before the next
        // is made. Settings, clock and window are declared outside the loop and outlive them.
        Client client(settings, {clock, TimeZone::system(), Random::freshSeed(), window.screen(), data_folder});
        client.start(options.test_scene);
        if (window.run() == Director::Ending::Quit) return EXIT_SUCCESS;
    }
} catch (const std::exception& error) {
    engine::log::error("{}", error.what());
    return EXIT_FAILURE;
}
