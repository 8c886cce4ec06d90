#include "bench/screens/Samples.h"

#include "app/config/Config.h"
#include "engine/base/Error.h"

namespace bench {

const ScreenSample* ScreenSamples::find(std::string_view screen) const {
    const auto found = samples.find(screen);
    return found == samples.end() ? nullptr : &found->second;
}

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

void ScreenSamples::add(std::string_view screen, ScreenSample sample) {
    if (!samples.emplace(screen, std::move(sample)).second) engine::fail("the screen {} has two samples", screen);
}

std::string inLanguage(std::string_view chinese, std::string_view english) {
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
    return samples;
}

}  // namespace bench
