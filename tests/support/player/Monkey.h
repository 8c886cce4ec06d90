#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "tests/support/player/Script.h"

namespace support {

/// A seeded random player that knows no screen. Each of its acts is a line of a script, which it prints before it
/// acts, so that even a crash leaves behind the way to repeat it.
class Monkey {
public:
    /// For how many seconds of game time a screen may ignore every touch.
    static constexpr double kPatience = 30;

    /// When the game has quit, the monkey uses the script's command "restart".
    Monkey(Script& script, std::uint64_t seed, std::ostream& transcript);

    /// Throws, with the seed and the step, when an act throws or a screen is dead.
    void play(int steps);

    /// Now and then it sets the server against the game with "harass SEED", and ends that with "calm".
    /// A screen's time to answer counts from then.
    bool hostile = false;

    /// The lines that brought the game to where the monkey began. Whenever the game starts afresh, from "restart" or
    /// of its own accord, the monkey plays them again, so that it goes on as the same player.
    std::vector<std::string> opening;
    /// Whether the game has started afresh since the last call.
    std::function<bool()> restarted = [] { return false; };

    /// The names of the screens to watch for. A showing node of one of these names counts as that screen entered.
    void watch(std::vector<std::string> screens);
    /// "reached N of M screens": the watched screens entered, of all watched.
    std::string tally() const;
    /// The tally, and with `unreached` the names of the others, one a line; in comments, so that a transcript that
    /// ends with it still plays as a script.
    void report(std::ostream& out, bool unreached) const;
    const std::set<std::string>& reached() const { return entered; }

private:
    struct Control {
        std::string path;
        engine::Vec2 point;
    };

    void look();
    void act();
    void struggle();
    void touch(engine::Vec2 point);
    engine::Vec2 visit(const Control& control);
    /// From 1 for a control never used, falling with each use of it.
    double novelty(const Control& control) const;
    const Control& pickControl();
    engine::Vec2 pickSpot();
    engine::Vec2 pickGap();
    void perform(const std::string& line);
    void resume();

    Script& script;
    std::uint64_t seed;
    std::ostream& transcript;
    engine::Random random;
    int step = 0;
    bool harassed = false;

    /// What a finger can reach. While these stay the same, the screen counts as not having answered.
    std::vector<Control> controls;
    /// What would take a touch but lies out of reach, such as a control scrolled out of sight.
    std::vector<engine::Ref<engine::Node>> hidden;
    double unchanged_since = 0;
    /// How many of the controls `struggle` has tapped since then.
    std::size_t tried = 0;
    std::map<std::string, int> visits;
    /// The controls before the last press of the back key, until the next look tells what it did.
    std::optional<std::vector<std::string>> before_back;
    /// Whether the back key, when last pressed, raised something new, such as the question whether to quit, rather
    /// than leading back.
    bool back_asks = false;

    std::set<std::string> watched;
    std::set<std::string> entered;
    /// The short names of the nodes' classes.
    std::map<std::type_index, std::string> kinds;
};

}  // namespace support
