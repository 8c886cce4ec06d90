/*
 * Keeps at most one sample for each screen name and, apart from these, a list of further states.
 * `allScreenSamples` fills one registry by passing it to each feature in turn; `tapping` and
 * `unfolding` look up a sample that is already there, so it has to be added before them. A screen
 * added twice, or one of those calls without a sample, ends in `engine::fail`.
 */
#include "bench/screens/Samples.h"

#include "app/config/Config.h"
#include "engine/base/Error.h"
#include "tests/support/journey/Game.h"

namespace bench {

namespace {

/// Seconds that a screen takes to show its parts, such as a list that the server fills, and that a tap's answer
/// takes to come.
constexpr double kOpening = 2;
constexpr double kAfterTap = 1;

}  // namespace

const ScreenSample* ScreenSamples::find(std::string_view screen) const {
    const auto found = samples.find(screen);
    return found == samples.end() ? nullptr : &found->second;
}

// The views point at the map's own keys, so they must not outlive the registry.
std::vector<std::string_view> ScreenSamples::names() const {
    std::vector<std::string_view> found;
    for (const auto& [screen, sample] : samples) found.emplace_back(screen);
    return found;
}

void ScreenSamples::unfolding(std::string_view screen, double seconds) {
    const auto found = samples.find(screen);
    if (found == samples.end()) engine::fail("the screen {} has no sample", screen);
    found->second.unfolds = seconds;
}

void ScreenSamples::tapping(std::string_view screen, std::string name, std::vector<std::string> taps,
                            std::string part) {
    const auto* sample = find(screen);
    if (!sample) engine::fail("the screen {} has no sample", screen);
    // Takes over only the sample's opener; its `prepare` is not carried into the state.
    state(tapped(screen, std::move(name), sample->open, std::move(taps), std::move(part)));
}

void ScreenSamples::add(std::string_view screen, ScreenSample sample) {
    // `emplace` keeps the first sample when the name is taken, and its false result turns the
    // duplicate into a failure.
    if (!samples.emplace(screen, std::move(sample)).second) engine::fail("the screen {} has two samples", screen);
}

ScreenState tapped(std::string_view screen, std::string name, std::function<void()> open, std::vector<std::string> taps,
                   std::string part) {
    // Members are initialised in order, so the closure copies `part` before the last line moves it
    // away.
    return {.screen = std::string(screen),
            .name = std::move(name),
            .play =
                [open = std::move(open), taps = std::move(taps), part](support::Game& game) {
                    open();
                    game.player.wait(kOpening);
                    for (const auto& target : taps) game.player.tap(target).wait(kAfterTap);
                    if (!part.empty()) game.player.expectShown(part);
                },
            .part = std::move(part)};
}

std::string inLanguage(std::string_view chinese, std::string_view english) {
    // An empty setting picks the Chinese text, and any other value the English.
    return std::string(korvane::config().game.USE_LANG.empty() ? chinese : english);
}

ScreenSamples allScreenSamples() {
    ScreenSamples samples;
    addHeroSamples(samples);
    addGunSamples(samples);
    addCarrierSamples(samples);
    addBagSamples(samples);
    addNoticeSamples(samples);
    addPetSamples(samples);
    addResultSamples(samples);
    addSquadSamples(samples);
    addSweepSamples(samples);
    addGrowthSamples(samples);
    addSportSamples(samples);
    addLeagueSamples(samples);
    addLeagueGameSamples(samples);
    addTowerSamples(samples);
    addCitadelSamples(samples);
    addFactorySamples(samples);
    addWaysSamples(samples);
    addUnfoldingSamples(samples);
    addEventSamples(samples);
    addTeamPassSamples(samples);
    addAuctionSamples(samples);
    // Its `tapping` calls borrow the openers of other samples, so the functions that add those
    // have to stand above it.
    addPopupSamples(samples);
    addRichmanSamples(samples);
    addLoginSamples(samples);
    addOverlaySamples(samples);
    return samples;
}

}  // namespace bench
