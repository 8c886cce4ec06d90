#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "client/Client.h"
#include "engine/display/Fit.h"
#include "tests/support/base/Capture.h"
#include "tests/support/player/Script.h"

using namespace korvane;
using support::Player;

namespace {

std::vector<std::string> missingTexts() {
    std::vector<std::string> faults;
    for (const auto& key : config().texts.missing()) faults.push_back("there is no text for the key " + key);
    return faults;
}

void drive(const LaunchOptions& options, std::uint64_t seed, const Path& screens, const std::string& script_name) {
    support::CapturedErrors errors;
    ManualClock clock;
    const Client client(options, {clock, TimeZone::fixed(0), seed, fitScreen(options.size, kDesignSize)});
    const auto frame = [&] {
        clock.advance(Player::kFrame);
        director().step(Player::kFrame);
        if (!errors.reports.empty()) fail("{}\n{}", errors.reports[0].message, errors.reports[0].stack_trace);
    };
    Player player(frame, {.english = config().language == "en", .screens = screens, .further_faults = missingTexts});
    frame();

    support::Script script(player, std::cout);
    if (script_name.empty()) {
        script.run(std::cin, "input");
    } else {
        std::istringstream lines(readFile(script_name));
        script.run(lines, script_name);
    }
    frame();
}

}  // namespace

int main(int argc, char** argv) try {
    LaunchOptions options;
    std::uint64_t seed = 1;
    Path screens;
    std::string script_name;
    CLI::App program("Plays Korvane off-screen from a script. The command \"help\" lists the others.");
    options.declare(program);
    program.add_option("--seed", seed, "The seed of the client's random numbers");
    program.add_option("--screens", screens, "The folder for snapshots, in place of build/screens")->option_text("DIR");
    program.add_option("script", script_name, "The script; without it, the standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(program, argc, argv);

    drive(options, seed, screens, script_name);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
