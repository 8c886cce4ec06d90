#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/scene/Node.h"
#include "tests/support/player/LayoutCheck.h"

namespace support {

struct Aim;

/// One act of the finger or the keyboard, as the player does it, so that it can be done again elsewhere.
struct Act {
    /// `Look` is a snapshot taken, named by `text`.
    enum class Kind { Press, Move, Release, Wheel, Text, Key, Back, Look };
    Kind kind;
    /// Where the finger is, in the stage's points, for all but the keyboard's acts.
    engine::Vec2 point;
    /// Notches of the wheel, positive up.
    double notches = 0;
    /// What is typed, or the key: "End", "BackSpace" or "Return".
    std::string text;
};

struct PlayerOptions {
    /// Chinese on the screen is then a fault.
    bool english = true;
    /// How many virtual seconds the player waits for something to appear or happen.
    double patience = 10;
    /// Where snapshots go; `build/screens` unless given.
    engine::Path screens;
    /// Asked at each snapshot for faults that only the application knows of, such as texts that it did not find.
    std::function<std::vector<std::string>()> further_faults;
    /// The screen in front, whose layout each snapshot reads as the gallery's check does, and fails on its faults;
    /// without it, the layout is not read.
    std::function<engine::Ref<engine::Node>()> screen_in_front;
    /// Told of each act as it is done.
    std::function<void(const Act&)> on_act;
};

/// Plays the running stage as a person does: through the input alone, and on virtual time.
/// What cannot be done or is not as expected throws. Targets are named as for `screen::find`.
class Player {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// `advance_frame` lets `kFrame` seconds pass, on the clock and on the stage.
    explicit Player(std::function<void()> advance_frame, PlayerOptions options = {});

    // These wait for the target to come within reach, scroll it into view, and pause a moment afterwards.
    Player& tap(std::string_view target);
    Player& hold(std::string_view target, double seconds);
    /// The finger comes to rest before it lifts.
    Player& drag(std::string_view target, engine::Vec2 travel);
    /// The finger lifts at full speed.
    Player& flick(std::string_view target, engine::Vec2 travel);
    /// Positive is up.
    Player& wheel(std::string_view target, double notches);
    /// Replaces what the field holds, and presses Return.
    Player& type(std::string_view target, std::string_view text);
    /// Keeps the finger down until `release`, to look at a tooltip.
    Player& press(std::string_view target);
    Player& release();
    Player& tapAt(engine::Vec2 point);
    /// Puts a finger down at a screen point and keeps it there until `release`.
    Player& pressAt(engine::Vec2 point);
    Player& dragAt(engine::Vec2 point, engine::Vec2 travel);
    Player& back();

    Player& wait(double seconds);
    /// `what` completes "waited in vain for". Without `seconds`, the player's patience applies.
    Player& waitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 0);
    /// Plays on for `seconds` and says for how many of them the node was hidden, as a blinking light is.
    double hiddenFor(const engine::Ref<engine::Node>& node, double seconds);

    // These wait until they hold. Blanks in texts do not count.
    Player& expectText(std::string_view target, std::string_view text);
    Player& expectTextContaining(std::string_view target, std::string_view part);
    /// Some text on the screen contains `part`.
    Player& expectText(std::string_view part);
    Player& expectShown(std::string_view target);
    Player& expectGone(std::string_view target);

    /// Waits for the target, and gives the frontmost node that it means.
    template <class T = engine::Node>
    engine::Ref<T> find(std::string_view target) {
        const auto node = findNode(target);
        if (!node.as<T>()) engine::fail("{} is of the class {}", node->path(), node->className());
        return node.as<T>();
    }
    std::string text(std::string_view target);
    /// At this moment, without waiting.
    bool sees(std::string_view target) const;
    std::string tree() const;

    /// Lets entrances finish, writes `<name>.png`, and then throws if `screen::faults` finds any, or the layout check
    /// of the screen in front.
    Player& snapshot(std::string_view name);
    /// Snapshots find no fault in texts that contain `part`, such as a name that the journey has typed.
    Player& accept(std::string part);
    /// The next snapshot's layout check lets the two nodes lie over each other, for the reason given, and nothing else.
    Player& accept(std::string one, std::string other, std::string why);

    PlayerOptions options;

private:
    /// Advances until `complaint` has none, and throws the last one when the time is up.
    void insist(const std::function<std::string()>& complaint, double seconds = 0);
    void insistOnText(std::string_view target, std::string_view expected, bool whole);
    engine::Ref<engine::Node> findNode(std::string_view target);
    Aim reach(std::string_view target);
    void awaitRest(const engine::Ref<engine::Node>& node);
    void putDown(engine::Vec2 point);
    void told(Act act) const;
    Player& slide(engine::Vec2 travel);

    std::function<void()> advance_frame;
    std::vector<std::string> accepted_texts;
    std::vector<layout::Accepted> accepted_pairs;
    engine::Vec2 finger;
};

}  // namespace support
