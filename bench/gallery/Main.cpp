// The gallery: every registered screen opened over the veteran's city, on the narrowest and the widest screen and in
// both languages, pictured in build/screens/gallery/<size>-<language>/, with what the pictures show wrong. The
// contact sheets beside those folders are made from them by scripts/gallery. KORVANE_SCREENS=MailLayer,BagScene
// pictures only those. The other states of a screen that the samples give, such as a tab that only a tap opens, are
// pictured beside it as <screen>.<state>.png. With --check it also reads each screen's tree, and each pop-up's over its
// screen, for what a player would call a fault of the layout (see tests/support/player/LayoutCheck.h), and fails on
// any; with
// --check-report it lists them and fails only on what the pictures show wrong. Its last line counts the screens, their
// other states, the layout files that they loaded of all there are, the labels and controls read and the faults; the
// lines before it name each layout file that none of them loaded.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bench/City.h"
#include "bench/Openings.h"
#include "bench/screens/Samples.h"
#include "engine/base/Files.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Element.h"
#include "engine/layout/Library.h"
#include "engine/scene/Director.h"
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
    /// The layout files that some screen or state has loaded, in any look.
    std::set<std::string> layouts;
    std::set<std::string> all_layouts;
};

/// Every layout file among the resources: the XML files whose top element is a layout, and not the shared styles.
std::set<std::string> allLayouts() {
    std::set<std::string> found;
    for (const auto& folder : engine::runtime().files.folders()) {
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const auto name = entry.path().filename().string();
            if (entry.path().extension() == ".xml" && engine::layout::Element::read(name).tag == "Layout")
                found.insert(name);
        }
    }
    return found;
}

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

/// Reads the tree of the screen just opened, or of its part that a state brought up over it, and adds a line for each
/// fault of its layout.
void checkLayout(const std::string& where, const std::vector<engine::Ref<engine::Node>>& beneath,
                 const engine::Ref<engine::Node>& part, Checked& checked, std::vector<std::string>& faults) {
    const auto screen = part ? part : openedScreen(beneath);
    const auto behind = support::layout::captureBehindTexts(screen);
    const auto report = support::layout::check(screen, &behind);
    checked.labels_and_controls += report.checked;
    for (const auto& fault : report.faults) {
        ++checked.by_rule[fault.rule];
        ++checked.faults;
        faults.push_back(fmt::format("{}: {}: {}", where, fault.rule, fault.what));
    }
}

/// What the gallery opens over the city: a registered screen, or another state of one.
struct Opening {
    /// The name of its picture and of its lines.
    std::string name;
    std::function<void()> open;
    double unfolds = 0;
    /// The node that a state brings up over its screen, by name, which is checked as a pop-up is; the whole screen
    /// without one.
    std::string part;
    /// Why it cannot be opened at all, if so.
    std::string fault;
    /// What puts back the server's records that `open` changed, once it is closed; may be empty.
    std::function<void()> undo;
};

/// Pictures what `opening` opens over the city in one look, reads its layout if asked, and closes it again; adds a
/// line for what was wrong.
void picture(City& city, const Look& look, const Opening& opening, Checked& checked, std::vector<std::string>& faults) {
    const auto scene = engine::director().scene();
    const auto where = fmt::format("{} {}", look.folder(), opening.name);
    if (!opening.fault.empty()) {
        faults.push_back(fmt::format("{}: {}", where, opening.fault));
        return;
    }
    const auto beneath = popups();
    const int client = city.starts();
    std::string fault;
    try {
        opening.open();
        city.player.wait(opening.unfolds > 0 ? opening.unfolds : kRest);
        city.player.snapshot(fmt::format("gallery/{}/{}", look.folder(), opening.name));
    } catch (const std::exception& error) {
        fault = error.what();
    }
    if (checked.wanted && (engine::director().scene() != scene || popups() != beneath)) {
        try {
            checkLayout(where, beneath, opening.part.empty() ? nullptr : city.player.find(opening.part), checked,
                        faults);
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{}: the layout check failed: {}", where, error.what()));
        }
    }
    if (const auto errors = city.errors.take(); fault.empty() && !errors.empty()) fault = errors.front();
    if (fault.empty() && engine::director().scene() == scene && popups() == beneath) fault = "nothing opened";
    if (!fault.empty()) faults.push_back(fmt::format("{}: {}", where, fault));
    // A state that started the client afresh leaves nothing of the city to close: its undo brings the city back.
    if (city.starts() == client) close(city, beneath, scene);
    // A fresh client's library has read nothing yet.
    for (auto& file : engine::director().service<engine::layout::Library>().read()) checked.layouts.insert(file);
    if (opening.undo) opening.undo();
}

/// Each chosen screen, each followed by its other states, as the city opens them, and last the states that stand for
/// no registered screen, as faults.
std::vector<Opening> openings(City& city, const ScreenSamples& samples, const std::vector<Probe>& probes) {
    const auto state = [&city](const ScreenState& each, std::string fault = {}) {
        return Opening{
            .name = each.picture(),
            .open = [&city, &each] { each.play(city); },
            .unfolds = each.unfolds,
            .part = each.part,
            .fault = std::move(fault),
            .undo = each.undo ? std::function<void()>([&city, &each] { each.undo(city); }) : std::function<void()>()};
    };
    std::vector<Opening> found;
    for (const auto& probed : probes) {
        const auto* sample = samples.find(probed.screen);
        if (!sample && !probed.fault.empty()) {
            found.push_back({.name = probed.screen, .fault = "needs a sample: " + probed.fault});
            continue;
        }
        found.push_back({.name = probed.screen,
                         .open = sample ? sample->open : openerOf(probed.screen, probed.popup),
                         .unfolds = sample ? sample->unfolds : 0});
        // While the screen's sample still holds: a war it signed up for is still running.
        for (const auto& each : samples.states()) {
            if (each.screen == probed.screen) found.push_back(state(each));
        }
    }
    for (const auto& each : samples.states()) {
        if (chosen(each.screen) && std::ranges::count(probes, each.screen, &Probe::screen) == 0)
            found.push_back(state(each, "stands for no registered screen"));
    }
    return found;
}

/// What the chosen screens' samples and their other states ask of the sandbox.
Preparation preparationOfAllStates(const ScreenSamples& samples, const std::vector<Probe>& probes) {
    return [&samples, screens = preparationOfAll(samples, probes)](sandbox::Sandbox& server) {
        screens(server);
        for (const auto& state : samples.states()) {
            if (state.prepare && chosen(state.screen)) state.prepare(server);
        }
    };
}

/// Pictures each screen in one look; gives what was wrong, a line for each screen, or for each fault of its layout.
std::vector<std::string> picture(const Look& look, const ScreenSamples& samples, const std::vector<Probe>& probes,
                                 Checked& checked) {
    std::vector<std::string> faults;
    City city(preparationOfAllStates(samples, probes),
              {.language = look.language, .size = look.size, .check_layouts = false});
    city.stop_at_error = false;
    for (const auto& opening : openings(city, samples, probes)) picture(city, look, opening, checked, faults);
    if (checked.wanted && look.folder() == kLooks[0].folder()) checked.all_layouts = allLayouts();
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
        std::fprintf(stderr, "Picturing %zu screens and their other states in %s\n", probes.size(),
                     look.folder().c_str());
        for (auto& fault : bench::picture(look, samples, probes, checked)) faults.push_back(std::move(fault));
    }
    for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
    if (checked.wanted) {
        std::string rules;
        for (const auto* rule : support::layout::kRules) rules += fmt::format(", {} {}", rule, checked.by_rule[rule]);
        std::printf("Layout faults by rule: %s\n", rules.c_str() + 2);
        const auto loaded = std::ranges::count_if(checked.all_layouts,
                                                  [&](const auto& file) { return checked.layouts.contains(file); });
        for (const auto& file : checked.all_layouts) {
            if (!checked.layouts.contains(file)) std::printf("No screen or state loads %s\n", file.c_str());
        }
        std::printf(
            "%zu screens and %zu states in %zu looks, %td of %zu layouts, %s labels and controls checked, %zu "
            "faults\n",
            probes.size(), samples.states().size(), std::size(bench::kLooks), loaded, checked.all_layouts.size(),
            bench::withThousands(checked.labels_and_controls).c_str(), faults.size());
    } else {
        std::printf("%zu screens in %zu looks, %zu faults\n", probes.size(), std::size(bench::kLooks), faults.size());
    }
    const auto failing = std::ssize(faults) - (checked.failing ? 0 : checked.faults);
    return failing == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
