#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/face/Router.h"
#include "engine/base/Strings.h"
#include "tests/support/sandbox/TestSandbox.h"

namespace support {
class Game;
}

namespace bench {

/// How the table of screens opens a screen that its default arguments do not open well: with a sample of what it
/// needs, and the sandbox's state that it reads. A screen without a sample opens with its default arguments.
struct ScreenSample {
    /// Opens the screen over the veteran's city, as its opener in the game would.
    std::function<void()> open;
    /// Prepares the sandbox before the client enters the city; may be empty.
    std::function<void(sandbox::Sandbox&)> prepare;
    /// Seconds that its picture waits beyond the usual, for a screen that shows itself in steps.
    double unfolds = 0;
};

/// Another state of a registered screen, which a player reaches only by playing it, such as a tab that the server's
/// data opens or a pop-up that a button of the screen opens. The gallery pictures and checks it beside its screen, as
/// "<screen>.<state>"; the table of openings does not time it.
struct ScreenState {
    std::string screen;
    std::string name;
    /// Plays from the veteran's city, at rest, to the state, as a player would.
    std::function<void(support::Game&)> play;
    /// Prepares the sandbox before the client enters the city; may be empty.
    std::function<void(sandbox::Sandbox&)> prepare;
    /// Seconds that its picture waits beyond the usual.
    double unfolds = 0;
    /// The node that `play` brings up over the screen, by name, whose layout is checked as a pop-up's is; the whole
    /// screen without one.
    std::string part;
    /// Puts back, once the state is pictured and closed, what `play` changed on the server for it, and the veteran's
    /// city when `play` started the client afresh; may be empty.
    std::function<void(support::Game&)> undo;

    /// The name of its picture.
    std::string picture() const { return screen + "." + name; }
};

/// A state of `screen` that a player reaches by tapping `taps` in turn, a moment apart, on the screen that `open`
/// opens over the city; the last of them brings up `part` when it is given.
ScreenState tapped(std::string_view screen, std::string name, std::function<void()> open, std::vector<std::string> taps,
                   std::string part = {});

/// The samples of each feature, by the name of the screen.
class ScreenSamples {
public:
    /// A pop-up that opens with these arguments.
    template <korvane::ScreenArgs Args>
    void popup(std::function<Args()> args, std::function<void(sandbox::Sandbox&)> prepare = {}) {
        add(Args::kScreen, {[args = std::move(args)] { korvane::Router::openPopup(args()); }, std::move(prepare)});
    }
    /// A scene that is entered with these arguments.
    template <korvane::ScreenArgs Args>
    void scene(std::function<Args()> args, std::function<void(sandbox::Sandbox&)> prepare = {}) {
        add(Args::kScreen, {[args = std::move(args)] { korvane::Router::enterScene(args()); }, std::move(prepare)});
    }

    /// A screen that the game shows only inside another, which is entered with these arguments.
    template <korvane::ScreenArgs Args>
    void inside(std::string_view screen, std::function<Args()> args,
                std::function<void(sandbox::Sandbox&)> prepare = {}) {
        add(screen, {[args = std::move(args)] { korvane::Router::enterScene(args()); }, std::move(prepare)});
    }

    /// A screen that the game opens over others, which `open` opens as the game would.
    void over(std::string_view screen, std::function<void()> open,
              std::function<void(sandbox::Sandbox&)> prepare = {}) {
        add(screen, {std::move(open), std::move(prepare)});
    }

    /// Lets the picture of a screen that has a sample wait until it has shown all of itself.
    void unfolding(std::string_view screen, double seconds);

    /// Another state of a screen, for the gallery.
    void state(ScreenState state) { more_states.push_back(std::move(state)); }
    /// A state that `tapped` reaches on the screen opened by its sample, which is given before.
    void tapping(std::string_view screen, std::string name, std::vector<std::string> taps, std::string part = {});

    const ScreenSample* find(std::string_view screen) const;
    /// The screens that have samples.
    std::vector<std::string_view> names() const;
    /// The other states of the screens, in the order given.
    const std::vector<ScreenState>& states() const { return more_states; }

private:
    void add(std::string_view screen, ScreenSample sample);

    engine::StringMap<ScreenSample> samples;
    std::vector<ScreenState> more_states;
};

/// The one of the two that the client's language reads: sample names and texts in the language pictured.
std::string inLanguage(std::string_view chinese, std::string_view english);

/// A story stage that the veteran has cleared.
inline constexpr int kStoryStage = 1002;

/// Every feature's samples. A feature whose screens need them adds a line here and a function of its own.
ScreenSamples allScreenSamples();

void addHeroSamples(ScreenSamples& samples);
void addGunSamples(ScreenSamples& samples);
void addCarrierSamples(ScreenSamples& samples);
void addBagSamples(ScreenSamples& samples);
void addNoticeSamples(ScreenSamples& samples);
void addPetSamples(ScreenSamples& samples);
void addResultSamples(ScreenSamples& samples);
void addSquadSamples(ScreenSamples& samples);
void addSweepSamples(ScreenSamples& samples);
void addGrowthSamples(ScreenSamples& samples);
void addLeagueSamples(ScreenSamples& samples);
void addSportSamples(ScreenSamples& samples);
void addLeagueGameSamples(ScreenSamples& samples);
void addTowerSamples(ScreenSamples& samples);
void addCitadelSamples(ScreenSamples& samples);
void addFactorySamples(ScreenSamples& samples);
void addWaysSamples(ScreenSamples& samples);
void addUnfoldingSamples(ScreenSamples& samples);
void addEventSamples(ScreenSamples& samples);
void addTeamPassSamples(ScreenSamples& samples);
void addAuctionSamples(ScreenSamples& samples);
void addPopupSamples(ScreenSamples& samples);
void addRichmanSamples(ScreenSamples& samples);
void addLoginSamples(ScreenSamples& samples);
void addOverlaySamples(ScreenSamples& samples);

}  // namespace bench
