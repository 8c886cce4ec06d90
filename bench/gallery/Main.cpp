// The gallery: every registered screen opened over the veteran's city, on the narrowest and the widest screen and in
// both languages, pictured in build/screens/gallery/<size>-<language>/, with what the pictures show wrong. The
// contact sheets beside those folders are made from them by scripts/gallery. KORVANE_SCREENS=MailLayer,BagScene
// pictures only those.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/City.h"
#include "bench/Openings.h"
#include "bench/screens/Samples.h"
#include "engine/base/Files.h"

namespace bench {
namespace {

struct Look {
    engine::Size size;
    std::string language;

    std::string folder() const { return fmt::format("{}x{}-{}", size.width, size.height, language); }
};

/// Seconds that every screen is given to come to rest, beyond the usual: bars and tabs slide in after a moment.
constexpr double kRest = 0.5;

const Look kLooks[] = {{{960, 640}, "zh"}, {{960, 640}, "en"}, {{1136, 640}, "zh"}, {{1136, 640}, "en"}};

/// Pictures each screen in one look; gives what was wrong, a line for each screen.
std::vector<std::string> picture(const Look& look, const ScreenSamples& samples, const std::vector<Probe>& probes) {
    std::vector<std::string> faults;
    City city(preparationOfAll(samples, probes), {.language = look.language, .size = look.size});
    city.stop_at_error = false;
    const auto scene = engine::director().scene();
    for (const auto& found : probes) {
        const auto* sample = samples.find(found.screen);
        const auto where = fmt::format("{} {}", look.folder(), found.screen);
        if (!sample && !found.fault.empty()) {
            faults.push_back(fmt::format("{}: needs a sample: {}", where, found.fault));
            continue;
        }
        const auto beneath = popups();
        std::string fault;
        try {
            (sample ? sample->open : openerOf(found.screen, found.popup))();
            city.player.wait(sample && sample->unfolds > 0 ? sample->unfolds : kRest);
            city.player.snapshot(fmt::format("gallery/{}/{}", look.folder(), found.screen));
        } catch (const std::exception& error) {
            fault = error.what();
        }
        if (const auto errors = city.errors.take(); fault.empty() && !errors.empty()) fault = errors.front();
        if (fault.empty() && engine::director().scene() == scene && popups() == beneath) fault = "nothing opened";
        if (!fault.empty()) faults.push_back(fmt::format("{}: {}", where, fault));
        close(city, beneath, scene);
    }
    return faults;
}

}  // namespace
}  // namespace bench

int main() try {
    bench::workInScratchFolder();
    const auto samples = bench::allScreenSamples();
    const auto probes = bench::probe(samples);
    std::vector<std::string> faults;
    for (const auto& look : bench::kLooks) {
        std::fprintf(stderr, "Picturing %zu screens in %s\n", probes.size(), look.folder().c_str());
        for (auto& fault : bench::picture(look, samples, probes)) faults.push_back(std::move(fault));
    }
    for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
    std::printf("%zu screens in %zu looks, %zu faults\n", probes.size(), std::size(bench::kLooks), faults.size());
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
