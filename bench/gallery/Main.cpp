// The gallery: every registered screen opened over the veteran's city, on the narrowest and the widest screen and in
// both languages, pictured in build/screens/gallery/<size>-<language>/, with what the pictures show wrong. The
// contact sheets beside those folders are made from them by scripts/gallery. KORVANE_SCREENS=MailLayer,BagScene
// pictures only those. With --check it also reads each screen's tree, and each pop-up's over its screen, for what a
// player would call a fault of the layout (see tests/support/player/LayoutCheck.h), and fails on any; with
// --check-report it lists them and fails only on what the pictures show wrong.

#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bench/City.h"
#include "bench/Openings.h"
#include "bench/screens/Samples.h"
#include "engine/base/Files.h"
#include "tests/support/player/LayoutCheck.h"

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

/// What the layout check found over all looks.
struct Checked {
    bool wanted = false;
    /// Whether a fault of the layout fails the gallery, or is only reported.
    bool failing = true;
    long labels_and_controls = 0;
    long faults = 0;
    std::map<std::string, int> by_rule;
};

/// 41203 as "41,203".
std::string withThousands(long number) {
    auto digits = std::to_string(number);
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

/// The pop-up that opened over `beneath`, or else the scene.
engine::Ref<engine::Node> openedScreen(const std::vector<engine::Ref<engine::Node>>& beneath) {
    const auto now = popups();
    for (const auto& popup : now) {
        if (std::ranges::count(beneath, popup) == 0) return popup;
    }
    return engine::director().scene();
}

/// Reads the tree of the screen just opened, and adds a line for each fault of its layout.
void checkLayout(const std::string& where, const std::vector<engine::Ref<engine::Node>>& beneath, Checked& checked,
                 std::vector<std::string>& faults) {
    const auto screen = openedScreen(beneath);
    const auto behind = support::layout::captureBehindTexts(screen);
    const auto report = support::layout::check(screen, &behind);
    checked.labels_and_controls += report.checked;
    for (const auto& fault : report.faults) {
        ++checked.by_rule[fault.rule];
        ++checked.faults;
        faults.push_back(fmt::format("{}: {}: {}", where, fault.rule, fault.what));
    }
}

/// Pictures each screen in one look; gives what was wrong, a line for each screen, or for each fault of its layout.
std::vector<std::string> picture(const Look& look, const ScreenSamples& samples, const std::vector<Probe>& probes,
                                 Checked& checked) {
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
            if (sample && sample->then) sample->then(city.player);
            city.player.snapshot(fmt::format("gallery/{}/{}", look.folder(), found.screen));
        } catch (const std::exception& error) {
            fault = error.what();
        }
        if (checked.wanted && (engine::director().scene() != scene || popups() != beneath)) {
            try {
                checkLayout(where, beneath, checked, faults);
            } catch (const std::exception& error) {
                faults.push_back(fmt::format("{}: the layout check failed: {}", where, error.what()));
            }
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

int main(int argc, char** argv) try {
    bench::Checked checked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option(argv[i]);
        if (option != "--check" && option != "--check-report")
            throw std::invalid_argument(fmt::format("unknown option {}", argv[i]));
        checked.wanted = true;
        checked.failing = option == "--check";
    }
    bench::workInScratchFolder();
    const auto samples = bench::allScreenSamples();
    const auto probes = bench::probe(samples);
    std::vector<std::string> faults;
    for (const auto& look : bench::kLooks) {
        std::fprintf(stderr, "Picturing %zu screens in %s\n", probes.size(), look.folder().c_str());
        for (auto& fault : bench::picture(look, samples, probes, checked)) faults.push_back(std::move(fault));
    }
    for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
    if (checked.wanted) {
        std::string rules;
        for (const auto* rule : support::layout::kRules) rules += fmt::format(", {} {}", rule, checked.by_rule[rule]);
        std::printf("Layout faults by rule: %s\n", rules.c_str() + 2);
        std::printf("%zu screens in %zu looks, %s labels and controls checked, %zu faults\n", probes.size(),
                    std::size(bench::kLooks), bench::withThousands(checked.labels_and_controls).c_str(), faults.size());
    } else {
        std::printf("%zu screens in %zu looks, %zu faults\n", probes.size(), std::size(bench::kLooks), faults.size());
    }
    const auto failing = std::ssize(faults) - (checked.failing ? 0 : checked.faults);
    return failing == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
