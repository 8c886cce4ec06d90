#include "tests/support/journey/Game.h"

#include "app/config/Constants.h"
#include "engine/display/Fit.h"
#include "tests/support/kit/MissingTexts.h"

namespace support {
namespace {

using namespace korvane;

Settings settingsFor(const GameOptions& options) {
    auto settings = Settings::load({options.settings_file, options.settings});
    if (!options.language.empty()) settings.language = options.language;
    if (settings.language.empty()) settings.language = localeLanguage();
    settings.platform = options.platform.value_or(settings.platform);
    return settings;
}

}  // namespace

Game::Game(GameOptions given)
    : options(std::move(given)),
      settings(settingsFor(options)),
      sandbox(clock, settings.language == "zh" ? sandbox::Language::Chinese : sandbox::Language::English),
      player([this] { advanceFrame(); }, {.english = settings.language == "en",
                                          .further_faults = missingTexts,
                                          .screen_in_front = options.check_layouts ? screenInFront : nullptr}) {
    sandbox.direct(settings);
    if (options.data.empty()) options.data = scratch.path() / "data";
    for (const auto& [name, content] : options.files) scratch.write("files/" + name, content);
    if (!options.files.empty()) settings.resource_paths.push_back(scratch.path() / "files");
    restartClient();
}

bool Game::hasQuit() const {
    return director().ending() == Director::Ending::Quit;
}

void Game::restartClient() {
    const auto screen = fitScreen(options.size, kDesignSize);
    client.emplace(settings, Surroundings{clock, TimeZone::fixed(0), options.seed, screen, options.data});
    started = false;
    ++client_starts;
}

void Game::advanceFrame() {
    if (director().ending() == Director::Ending::Restart) restartClient();
    if (!std::exchange(started, true)) client->start(options.test_scene);
    clock.advance(Player::kFrame);
    if (!hasQuit()) director().step(Player::kFrame);
    sandbox.settle();
    if (stop_at_error && !errors.reports.empty()) {
        const auto report = std::exchange(errors.reports, {}).front();
        fail("{}\n{}", report.message, report.stack_trace);
    }
}

}  // namespace support
