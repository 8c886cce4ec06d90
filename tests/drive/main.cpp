#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/helper/links/ToolArgs.h"
#include "app/system/Screens.h"
#include "client/LaunchOptions.h"
#include "engine/display/Fit.h"
#include "engine/scene/Director.h"
#include "sandbox/Hostility.h"
#include "sandbox/features/notice/Notices.h"
#include "tests/support/journey/Game.h"
#include "tests/support/journey/Ledger.h"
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

/// What a real window is to be shown: the player's acts in its pixels, and the clock of a real sandbox.
struct Replay {
    /// Where each act goes, a line each: the virtual second, the act and its pixels or text.
    Path acts;
    /// Seconds since 1970 at the start, for the sandbox's hours to agree with a real one's; its own date if absent.
    std::optional<double> wall;
    /// The sandbox posts the notices that it posts when it runs on its own.
    bool welcome = false;
};

/// Writes each act as a window of `size` would take it, in its pixels from the top left.
std::function<void(const support::Act&)> actWriter(std::ostream& out, const engine::Clock& clock, Size size) {
    return [&out, &clock, size](const support::Act& act) {
        using Kind = support::Act::Kind;
        const auto pixel = [&] {
            const auto point = windowToStage(size, screenSize()).inverse().value_or(Transform()).apply(act.point);
            return fmt::format("{:.0f} {:.0f}", point.x, point.y);
        };
        std::string line;
        switch (act.kind) {
            case Kind::Press: line = "down " + pixel(); break;
            case Kind::Move: line = "move " + pixel(); break;
            case Kind::Release: line = "up " + pixel(); break;
            case Kind::Wheel: line = fmt::format("wheel {} {:g}", pixel(), act.notches); break;
            case Kind::Text: line = "text " + act.text; break;
            case Kind::Key: line = "key " + act.text; break;
            case Kind::Back: line = "key Escape"; break;
            case Kind::Look: line = "look " + act.text; break;
        }
        out << fmt::format("{:.3f} {}\n", clock.monotonic(), line) << std::flush;
    };
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t") != std::string::npos && !line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

void drive(const LaunchOptions& options, std::uint64_t seed, const Path& screens, const std::string& script_name,
           const MonkeyRun& monkey, const Replay& replay) {
    support::Game game({.language = "",
                        .size = options.size,
                        .settings = options.settings.overrides,
                        .settings_file = options.settings.file,
                        .data = options.data,
                        .seed = seed,
                        .test_scene = options.test_scene,
                        // A run goes where a script or the monkey takes it, mid-effect too: its pictures are not read.
                        .check_layouts = false});
    auto& player = game.player;
    if (!screens.empty()) player.options.screens = screens;
    if (replay.wall) game.clock.setDate(*replay.wall);
    std::ofstream acts;
    if (!replay.acts.empty()) {
        acts.open(replay.acts);
        if (!acts) fail("{} cannot be written", replay.acts.string());
        player.options.on_act = actWriter(acts, game.clock, options.size);
    }
    player.wait(support::Player::kFrame);

    Script script(player, std::cout);
    script.define("start", [&](const Script::Arguments&) { player.awaitStart(); });
    script.define("login ACCOUNT", [&](const Script::Arguments& args) { player.logIn(args[0]); });
    script.define("queue LENGTH", [&](const Script::Arguments& args) {
        game.sandbox.setQueue(static_cast<int>(Script::number(args[0])));
    });
    script.define("scene NAME", [&](const Script::Arguments& args) { player.expectScene(args[0]); });
    script.define("follow", [&](const Script::Arguments&) { player.tapSpotlit(); });
    script.define("leave", [&](const Script::Arguments&) { player.leave(); });
    script.define("tutorial TARGET", [&](const Script::Arguments& args) {
        player.followTutorial(args[0], [&] { return player.sees(args[0]); });
    });
    script.define("restart", [&](const Script::Arguments&) { game.restartClient(); });
    // What the screens say after an act, against the sandbox's record.
    support::Ledger ledger(game.sandbox);
    script.define("mark", [&](const Script::Arguments&) { ledger.mark(); });
    script.define("holds", [&](const Script::Arguments&) {
        ledger.expectTopBars();
        ledger.expectGifts();
    });
    script.define("gained TARGET", [&](const Script::Arguments& args) { ledger.expectGained(args[0]); });
    std::string opening;
    sandbox::Hostility hostility(game.sandbox);
    script.define("harass SEED", [&](const Script::Arguments& args) {
        // What a handler makes of a senseless reply may go to the error hook, even much later.
        game.stop_at_error = false;
        hostility.strike(static_cast<std::uint64_t>(Script::number(args[0])));
    });
    script.define("calm", [&](const Script::Arguments&) { hostility.calm(); });
    script.define("welcome", [&](const Script::Arguments&) { sandbox::postWelcomeNotices(game.sandbox.rules()); });
    // The random player meets the world of the standalone sandbox, whose board greets every login; its transcript
    // says so first, so that it replays as printed.
    if (monkey.seed) std::cout << "welcome" << std::endl;
    if (replay.welcome || monkey.seed) script.runLine("welcome");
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
        // A scene that only a developer's setting starts in is no part of the game that a player can reach.
        std::vector<std::string> registered;
        for (const auto name : korvane::screens().names()) {
            if (std::ranges::find(kDevelopersScenes, name) != kDevelopersScenes.end()) {
                std::cout << "# not counted, as no player opens it: " << name << '\n';
            } else {
                registered.emplace_back(name);
            }
        }
        random_player.watch(std::move(registered));
        try {
            random_player.play(monkey.steps);
        } catch (...) {
            random_player.report(std::cout, monkey.unreached);
            throw;
        }
        random_player.report(std::cout, monkey.unreached);
        // A replay that strays from the run fails on its last line.
        if (const auto scene = director().scene();
            scene && !director().changingScene() && !director().pendingScene() && !director().ending()) {
            std::cout << "scene " << scene->name() << std::endl;
        }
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
    Replay replay;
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
    program.add_option("--acts", replay.acts, "Write each act in the window's pixels, for playing in a real window")
        ->option_text("FILE");
    program.add_option("--wall", replay.wall, "Start the clock at this second since 1970, as a real sandbox's")
        ->option_text("SECONDS");
    program.add_flag("--welcome", replay.welcome, "Post the notices that the sandbox posts when it runs on its own");
    program.add_option("script", script_name, "The script; without it, the standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(program, argc, argv);

    if (!options.data.empty()) prepareDataFolder(options.data);
    drive(options, seed, screens, script_name, monkey, replay);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
