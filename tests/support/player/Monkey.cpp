#include "tests/support/player/Monkey.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "tests/support/player/Aim.h"
#include "tests/support/player/Screen.h"

namespace support {

using namespace engine;

namespace {

/// After this many seconds without an answer, the monkey stops playing about and looks for a way out.
constexpr double kBoredom = 5;
constexpr int kLongestDrag = 500;
constexpr int kMisdeeds = 1'000'000;
/// A long run tells how far it has come this often, in steps.
constexpr int kTally = 10'000;
/// The novelty below which no control of a screen tempts a player any more: each has been used this often.
constexpr double kWorn = 1.0 / (1 + 12);
/// The chances of a press of the back key at a step: on a screen with something left to try, on one worn out, and
/// once the key has been seen to ask something rather than lead back.
constexpr double kBack = 0.015;
constexpr double kBackWhenWorn = 0.2;
constexpr double kBackThatAsks = 0.0015;

std::string keysLine(Random& random) {
    static const std::string kTexts[] = {
        "Falcon", "veteran", "猎鹰小队", "7",       "123456",    "0",       "-1",     "99999999999999999999",
        "",       " ",       "%s{}\"\\", "../a&b=", "<b>$num</", "a,b;c|_", "😀مرحبا", std::string(300, 'W')};
    std::ostringstream line;
    line << "keys " << std::quoted(random.pick(kTexts));
    return line.str();
}

}  // namespace

Monkey::Monkey(Script& script, std::uint64_t seed, std::ostream& transcript)
    : script(script), seed(seed), transcript(transcript), random(seed) {}

void Monkey::play(int steps) {
    unchanged_since = runtime().clock.monotonic();
    for (step = 1; step <= steps; ++step) {
        look();
        if (step % kTally == 0 && !watched.empty()) transcript << "# by step " << step << ": " << tally() << '\n';
        const double stalled = runtime().clock.monotonic() - unchanged_since;
        if (director().ending() == Director::Ending::Quit) {
            perform("restart");
            resume();
        } else if (restarted()) {
            resume();
        } else if (harassed && (stalled >= kBoredom || random.chance(0.02))) {
            perform("calm");
            harassed = false;
            unchanged_since = runtime().clock.monotonic();
        } else if (hostile && stalled == 0 && random.chance(0.15)) {
            perform(fmt::format("harass {}", random.between(1, kMisdeeds)));
            harassed = true;
        } else if (stalled < kBoredom) {
            act();
        } else if (stalled < kPatience || tried < controls.size()) {
            struggle();
        } else {
            fail("monkey {}, step {}: this screen has taken no input for {:.0f} s\n{}", seed, step, stalled,
                 screen::tree());
        }
    }
}

void Monkey::watch(std::vector<std::string> screens) {
    watched = {std::make_move_iterator(screens.begin()), std::make_move_iterator(screens.end())};
    std::erase_if(entered, [this](const auto& name) { return !watched.contains(name); });
}

std::string Monkey::tally() const {
    return fmt::format("reached {} of {} screens", entered.size(), watched.size());
}

void Monkey::report(std::ostream& out, bool unreached) const {
    out << "# " << tally() << '\n';
    if (!unreached) return;
    for (const auto& name : watched) {
        if (!entered.contains(name)) out << "#   never reached: " << name << '\n';
    }
}

// A screen is known by its class, or by its name when one class serves several; an opener may rename it.
void Monkey::look() {
    if (!watched.empty()) {
        for (const auto& node : screen::nodes()) {
            if (watched.contains(node->name())) entered.insert(node->name());
            auto [kind, added] = kinds.try_emplace(typeid(*node));
            if (added) {
                kind->second = demangle(typeid(*node).name());
                kind->second.erase(0, kind->second.rfind(':') + 1);
            }
            if (watched.contains(kind->second)) entered.insert(kind->second);
        }
    }
    std::vector<Control> reachable;
    hidden.clear();
    for (const auto& node : director().touchOrder()) {
        const auto aim = Aim::at(node);
        if (aim.point && aim.receiver == node) reachable.push_back({node->path(), *aim.point});
        if (!aim.point) hidden.push_back(node);
    }
    const bool changed = !std::ranges::equal(reachable, controls, {}, &Control::path, &Control::path);
    if (changed) {
        unchanged_since = runtime().clock.monotonic();
        tried = 0;
    }
    if (const auto before = std::exchange(before_back, std::nullopt); before && changed) {
        back_asks = std::ranges::any_of(reachable, [&](const Control& control) {
            return std::ranges::find(*before, control.path) == before->end();
        });
    }
    controls = std::move(reachable);
}

void Monkey::act() {
    if (director().input.focus() && random.chance(0.8)) return perform(keysLine(random));
    // A player who has tried all that a screen offers leaves it, rather than tapping it through again. One who has
    // found that the back key asks him something, such as whether to quit, rather than leading back, seldom uses it,
    // however worn the screen: he leaves by its own buttons. Otherwise the quits, and the fresh starts that follow
    // them, would grow with the length of a run, as more and more screens wear out.
    const bool worn = !controls.empty() && std::ranges::all_of(controls, [this](const Control& control) {
        return novelty(control) < kWorn;
    });
    if (random.chance(back_asks ? kBackThatAsks : worn ? kBackWhenWorn : kBack)) {
        before_back.emplace();
        for (const auto& control : controls) before_back->push_back(control.path);
        return perform("back");
    }
    if (random.chance(controls.empty() ? 0.5 : 0.02)) return perform(fmt::format("wait {}", random.between(1, 3)));
    if (!hidden.empty() && random.chance(0.05)) {
        // A player scrolls to what lies out of sight, such as the far buildings of a map.
        const auto& node = random.pick(hidden);
        if (const auto drag = RevealingDrag::of(node)) {
            transcript << "# towards " << node->path() << '\n';
            return perform(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", drag->from.x, drag->from.y, drag->travel.x,
                                       drag->travel.y));
        }
    }
    touch(controls.empty() || random.chance(0.1) ? pickSpot() : visit(pickControl()));
}

// Never the back key: some phones have none, and the question that it raises would pass for an answer.
// A typing player who gets nowhere puts the keyboard down now and then, or a focused field that leads nowhere would
// hold the monkey for good.
void Monkey::struggle() {
    if (director().input.focus() && random.chance(0.5)) return perform(keysLine(random));
    const bool in_turn = !controls.empty() && random.chance(0.7);
    const auto point = in_turn              ? visit(controls[tried++ % controls.size()])
                       : random.chance(0.5) ? pickGap()
                                            : pickSpot();
    perform(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
}

void Monkey::touch(Vec2 point) {
    const auto at = fmt::format("{:.0f} {:.0f}", point.x, point.y);
    if (random.chance(0.1)) {
        const int across = random.between(-kLongestDrag, kLongestDrag);
        const int up = random.between(-kLongestDrag, kLongestDrag);
        return perform(fmt::format("drag {} {} {}", at, across, up));
    }
    if (random.chance(0.03)) return perform(fmt::format("hold {} {}", at, random.between(1, 3)));
    perform(fmt::format("{} {}", random.chance(0.2) ? "jab" : "tap", at));
}

Vec2 Monkey::visit(const Control& control) {
    ++visits[control.path];
    transcript << "# " << control.path << '\n';
    return control.point;
}

double Monkey::novelty(const Control& control) const {
    const auto used = visits.find(control.path);
    return 1.0 / (1 + (used == visits.end() ? 0 : used->second));
}

// The less a control has been used, the likelier it is, which leads into the screens that lie deep.
const Monkey::Control& Monkey::pickControl() {
    std::vector<double> bounds;
    double total = 0;
    for (const auto& control : controls) bounds.push_back(total += novelty(control));
    return controls[std::ranges::lower_bound(bounds, random.real(0, total)) - bounds.begin()];
}

// Some screens hit-test their pictures themselves, so whatever shows is worth a touch.
Vec2 Monkey::pickSpot() {
    const auto nodes = screen::nodes();
    const Rect whole(screenSize());
    const auto box = nodes.empty() ? whole : random.pick(nodes)->worldBox().intersection(whole);
    return box.empty() || box == whole ? whole.size().at({random.real(), random.real()}) : box.center();
}

// Each node that stops touches somewhere is as likely as any other, so a small hole in a mask is soon found.
Vec2 Monkey::pickGap() {
    constexpr int kProbes = 500;
    const auto order = director().touchOrder();
    std::map<std::ptrdiff_t, Vec2> by_blocker;
    for (int probe = 0; probe < kProbes; ++probe) {
        const auto point = screenSize().at({random.real(), random.real()});
        const auto blocker = std::ranges::find_if(order, [&](const auto& node) { return node->blocksTouch(point); });
        by_blocker[blocker - order.begin()] = point;
    }
    return random.pick(by_blocker).second;
}

// A fresh game knows nothing of the account or the state that the opening made, so it is made again, in peace.
void Monkey::resume() {
    restarted();
    if (std::exchange(harassed, false)) perform("calm");
    for (const auto& line : opening) perform(line);
    controls.clear();
    unchanged_since = runtime().clock.monotonic();
}

void Monkey::perform(const std::string& line) {
    transcript << line << std::endl;
    try {
        script.runLine(line);
    } catch (const std::exception& error) {
        fail("monkey {}, step {}: {}", seed, step, error.what());
    }
}

}  // namespace support
