#include <iostream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/system/Screens.h"
#include "client/LaunchOptions.h"
#include "sandbox/Hostility.h"
#include "tests/support/journey/Game.h"
#include "tests/support/player/Monkey.h"
#include "tests/support/player/Script.h"

using namespace korvane;
using support::Script;

namespace {

/// The random player's share of a run, which comes after the script.
struct MonkeyRun {
    std::optional<std::uint64_t> seed;
    int steps = 1000;
    bool hostile = false;
    /// Names the registered screens that it never entered, beside the count of those it did.
    bool unreached = false;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t") != std::string::npos && !line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

void drive(const LaunchOptions& options, std::uint64_t seed, const Path& screens, const std::string& script_name,
           const MonkeyRun& monkey) {
    support::Game game({.language = "",
                        .size = options.size,
                        .settings = options.settings.overrides,
                        .settings_file = options.settings.file,
                        .data = options.data,
                        .seed = seed,
                        .test_scene = options.test_scene});
    auto& player = game.player;
    if (!screens.empty()) player.options.screens = screens;
    player.wait(support::Player::kFrame);

    Script script(player, std::cout);
    script.define("start", [&](const Script::Arguments&) { player.awaitStart(); });
    script.define("login ACCOUNT", [&](const Script::Arguments& args) { player.logIn(args[0]); });
    script.define("queue LENGTH", [&](const Script::Arguments& args) {
        game.sandbox.setQueue(static_cast<int>(Script::number(args[0])));
    });
    script.define("scene NAME", [&](const Script::Arguments& args) { player.expectScene(args[0]); });
    script.define("follow", [&](const Script::Arguments&) { player.tapSpotlit(); });
    script.define("restart", [&](const Script::Arguments&) { game.restartClient(); });
    std::string opening;
    sandbox::Hostility hostility(game.sandbox);
    script.define("harass SEED", [&](const Script::Arguments& args) {
        // What a handler makes of a senseless reply may go to the error hook, even much later.
        game.stop_at_error = false;
        hostility.strike(static_cast<std::uint64_t>(Script::number(args[0])));
    });
    script.define("calm", [&](const Script::Arguments&) { hostility.calm(); });
    if (!script_name.empty()) {
        opening = readFile(script_name);
        std::istringstream lines(opening);
        if (monkey.seed) std::cout << opening << std::endl;
        script.run(lines, script_name);
    } else if (!monkey.seed) {
        script.run(std::cin, "input");
    }
    if (monkey.seed) {
        std::cout << "# The acts of monkey " << *monkey.seed << std::endl;
        support::Monkey random_player(script, *monkey.seed, std::cout);
        random_player.hostile = monkey.hostile;
        random_player.opening = linesOf(opening);
        random_player.restarted = [&, starts = game.starts()]() mutable {
            return std::exchange(starts, game.starts()) != game.starts();
        };
        std::vector<std::string> registered;
        for (const auto name : korvane::screens().names()) registered.emplace_back(name);
        random_player.watch(std::move(registered));
        try {
            random_player.play(monkey.steps);
        } catch (...) {
            random_player.report(std::cout, monkey.unreached);
            throw;
        }
        random_player.report(std::cout, monkey.unreached);
    }
    player.wait(support::Player::kFrame);
}

}  // namespace

int main(int argc, char** argv) try {
    LaunchOptions options;
    std::uint64_t seed = 1;
    Path screens;
    std::string script_name;
    MonkeyRun monkey;
    CLI::App program("Plays Korvane off-screen from a script. The command \"help\" lists the others.");
    options.declare(program);
    program.add_option("--seed", seed, "The seed of the client's random numbers");
    program.add_option("--screens", screens, "The folder for snapshots, in place of build/screens")->option_text("DIR");
    const auto seeded =
        program.add_option("--monkey", monkey.seed, "Then play at random, and print a script that repeats the run")
            ->option_text("SEED");
    program.add_option("--steps", monkey.steps, "How many random acts")->check(CLI::PositiveNumber)->needs(seeded);
    program.add_flag("--hostile", monkey.hostile, "The sandbox misbehaves meanwhile")->needs(seeded);
    program.add_flag("--unreached", monkey.unreached, "At the end, name the screens that it never entered")
        ->needs(seeded);
    program.add_option("script", script_name, "The script; without it, the standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(program, argc, argv);

    if (!options.data.empty()) prepareDataFolder(options.data);
    drive(options, seed, screens, script_name, monkey);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
