/*
 * Turns the command line into options, brings up one Sandbox and polls it until a stop signal
 * arrives. main owns the Arguments that declare binds to the parser, and hands them to serve once
 * parsing has filled them. serve settles the folder, settings, merchant and language first, then
 * blocks the stop signals, and only then builds the server. An exception from serve is logged and
 * becomes a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/config/Config.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/notice/Notices.h"

namespace {

using namespace engine;

/// The web port is the one that the shipped settings name; the client learns the game port from there.
constexpr int kWebPort = 18080;
constexpr int kHighestPort = 65535;
// Four milliseconds: the wait for a stop signal doubles as the pause between two polls. A timeout
// makes sigtimedwait return -1, which keeps the loop going, and a signal's positive number ends
// it.
constexpr timespec kPollTick{.tv_nsec = 4'000'000};

struct Arguments {
    sandbox::Options options{.web_port = kWebPort, .zone = TimeZone::system(), .seed = Random::freshSeed()};
    korvane::SettingSources sources;
    std::optional<Path> merchant;
    std::string language;
    int queue = 0;
    std::vector<Path> updates;
    bool verbose = false;
};

// The parser keeps references to these fields and writes them while it parses, so arguments must
// stay in place until then. An option that is not given leaves its field's default.
void declare(CLI::App& command, Arguments& arguments) {
    auto& options = arguments.options;
    const CLI::Range port(0, kHighestPort);
    command.add_option("--data", options.data_folder, "The folder for the accounts");
    command.add_option("--game-port", options.game_port, "The game server's port; 0 picks a free one")->check(port);
    command.add_option("--web-port", options.web_port, "The web service's port; 0 picks a free one")->check(port);
    command.add_option("--lang", arguments.language, "The client's language")->check(CLI::IsMember({"zh", "en"}));
    command.add_option("--settings", arguments.sources.file, "A file of settings that differ from the shipped ones");
    command.add_option("--merchant", arguments.merchant, "The web payment merchant's account, for the shipped one");
    command.add_option("--seed", options.seed, "Repeats a run's luck");
    command.add_option("--queue", arguments.queue, "The players ahead of each login")->check(CLI::NonNegativeNumber);
    command.add_option("--update", arguments.updates, "Zip archives to offer as updates, oldest first");
    command.add_flag("--verbose", arguments.verbose, "Logs every request");
}

/// Blocks the signals that stop the program, in this thread and all that it starts, so that it can wait for them.
sigset_t takeOverStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(Arguments arguments) {
    auto& options = arguments.options;
    if (arguments.verbose) log::level(log::Level::Debug);
    if (options.data_folder.empty()) options.data_folder = userDataFolder("korvane-sandbox");
    options.settings = korvane::Settings::load(arguments.sources);
    if (arguments.merchant) options.merchant = sandbox::WebPaymentMerchant::load(*arguments.merchant);
    // The option wins over the settings, and those over the locale. Whatever is not zh in the end,
    // such as fr in the settings, becomes English.
    if (arguments.language.empty()) arguments.language = options.settings.language;
    if (arguments.language.empty()) arguments.language = korvane::localeLanguage();
    options.language = arguments.language == "zh" ? sandbox::Language::Chinese : sandbox::Language::English;

    // A thread takes its signal mask from the one that starts it, so the block must be in place
    // before the server is built.
    const auto stop_signals = takeOverStopSignals();
    const SystemClock clock;
    sandbox::Sandbox server(clock, options);
    sandbox::postWelcomeNotices(server.rules());
    server.setQueue(arguments.queue);
    int number = 0;
    // Updates are numbered from 1 in the order given, so the second file becomes number 2.
    for (const auto& file : arguments.updates) server.offerUpdate({++number, readFile(file)});

    fmt::print("ready: web service {} game port {}\n", server.webHost(), server.gamePort());
    // Output to a pipe is held in a buffer, so without the flush a program that waits for this
    // line might not see it while the loop runs.
    std::fflush(stdout);
    while (sigtimedwait(&stop_signals, nullptr, &kPollTick) < 0) server.poll();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("A local game server and web service for Korvane.");
    Arguments arguments;
    declare(command, arguments);
    // On a bad option or a call for help, the macro returns from main with the parser's exit code,
    // and serve does not run.
    CLI11_PARSE(command, argc, argv);
    try {
        serve(std::move(arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log::error("korvane-sandbox: {}", error.what());
        return EXIT_FAILURE;
    }
}
