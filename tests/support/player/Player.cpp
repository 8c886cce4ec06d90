/*
 * Plays the stage through the director's input, one frame at a time. A target's name goes through
 * `reach`, which waits, scrolls and aims; `putDown` then presses at the point found, and `slide`
 * and `release` go on from the position kept in `finger`. The events of finger and keys are told
 * to `on_act` just before the input gets them, so a listener hears them in playing order. Waiting
 * and expecting rest on `insist`, which looks, lets frames pass and looks again until there is no
 * complaint or the time is up. A snapshot first lets the scene settle, then saves the picture, and
 * only then judges it.
 */
#include "tests/support/player/Player.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/display/Snapshot.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"
#include "tests/support/player/Aim.h"
#include "tests/support/player/Screen.h"

namespace support {

using namespace engine;

namespace {

/// Between two acts; longer than the guard against double taps.
constexpr double kPause = 0.35;
/// How long entrances and other movements are given to finish.
constexpr double kSettle = 0.6;
// One move and one frame each, so a slide lasts 12/60 = 0.2 s whatever its length; a longer travel
// is a faster finger.
constexpr int kDragFrames = 12;
// Counted for each call of `reach`. A revealing drag takes about 0.9 s (0.2 s of sliding and two
// pauses of 0.35 s) that `insist` does not charge to the patience, so this bounds the scrolling.
// Once it is used up, the target is still looked for, but without dragging.
constexpr int kMaxRevealingDrags = 40;

Input& input() {
    return director().input;
}

std::string absent(std::string_view target) {
    return fmt::format("\"{}\" is not shown; the screen has\n{}", target, screen::tree());
}

// Blanks are dropped on both sides first, so "Level 12" contains "l1". A part that is empty or all
// blanks is found in any text.
bool contains(std::string_view text, std::string_view part) {
    return screen::withoutBlanks(text).find(screen::withoutBlanks(part)) != std::string::npos;
}

/// The nodes that the target means, but for those that have faded out.
std::vector<Ref<Node>> seen(std::string_view target) {
    // Names also find nodes that are visible but wholly transparent; a person would not see those.
    auto nodes = screen::find(target);
    std::erase_if(nodes, [](const auto& node) { return node->shownColor().a == 0; });
    return nodes;
}

}  // namespace

Player::Player(std::function<void()> advance_frame, PlayerOptions given)
    : options(std::move(given)), advance_frame(std::move(advance_frame)) {
    // In this body `advance_frame` is the parameter, which has already been moved from; the member
    // of that name holds the function.
    if (options.screens.empty()) options.screens = resourceFolder().parent_path().parent_path() / "screens";
}

Player& Player::tap(std::string_view target) {
    return press(target).release();
}

Player& Player::hold(std::string_view target, double seconds) {
    return press(target).wait(seconds).release();
}

Player& Player::drag(std::string_view target, Vec2 travel) {
    return press(target).slide(travel).wait(kPause).release();
}

Player& Player::flick(std::string_view target, Vec2 travel) {
    return press(target).slide(travel).release();
}

Player& Player::wheel(std::string_view target, double notches) {
    // `reach` returns only with a point set and throws otherwise, so the point can be read without
    // a check.
    const auto point = *reach(target).point;
    told({.kind = Act::Kind::Wheel, .point = point, .notches = notches});
    input().wheel(point, {0, notches});
    return wait(kPause);
}

Player& Player::type(std::string_view target, std::string_view text) {
    tap(target);
    // The tap is what brings the focus, so a target that leaves no field focused fails here,
    // before any key is sent.
    const auto field = input().focus();
    if (!field) fail("\"{}\" takes no text", target);
    told({.kind = Act::Kind::Key, .text = "End"});
    // The tap may have put the cursor amid the text, and a backspace takes only what stands before
    // it.
    input().type({TextInput::Kind::End});
    // The real window may hold another text than this run does (a suggested name is drawn at random there): the
    // acts clear more than this field holds, which takes nothing away here.
    constexpr std::size_t kCleared = 32;
    // The size is in bytes, which is never less than the number of characters: 20 Chinese
    // characters are 60 bytes and get 60 backspaces, while a field with 5 letters gets 32. It is
    // read once, before the first backspace shortens the text.
    for (auto left = std::max(screen::textOf(field).size(), kCleared); left > 0; --left) {
        told({.kind = Act::Kind::Key, .text = "BackSpace"});
        input().type({TextInput::Kind::Backspace});
    }
    told({.kind = Act::Kind::Text, .text = std::string(text)});
    input().type({TextInput::Kind::Insert, std::string(text)});
    told({.kind = Act::Kind::Key, .text = "Return"});
    input().type({TextInput::Kind::Return});
    return wait(kPause);
}

Player& Player::press(std::string_view target) {
    const auto aim = reach(target);
    putDown(*aim.point);
    const auto& claimants = input().claimants();
    // The aim foretells who should get the touch, and the claimants show who did. Only a widget is
    // held to this; a receiver of another class passes without the check.
    if (aim.receiver.as<Widget>() && std::ranges::count(claimants, aim.receiver) == 0) {
        // Worked out before the cancel, because `claimants` refers to the input's own list, not to
        // a copy.
        const auto taker = claimants.empty() || !claimants.back() ? "nothing" : claimants.back()->path();
        // Lifts the finger without a tap before throwing, so that a caller who catches the failure
        // does not go on with a touch still down.
        input().cancel();
        fail("the touch on \"{}\" went to {}", target, taker);
    }
    return *this;
}

Player& Player::release() {
    told({.kind = Act::Kind::Release, .point = finger});
    input().release(finger);
    return wait(kPause);
}

Player& Player::tapAt(Vec2 point) {
    putDown(point);
    return release();
}

Player& Player::pressAt(Vec2 point) {
    putDown(point);
    return *this;
}

// Takes the point as it is, with no search or aim. `reach` scrolls with this, and could not use
// `drag`, which would call `reach` again. Its scrolling is thus told to `on_act` like any other
// act.
Player& Player::dragAt(Vec2 point, Vec2 travel) {
    putDown(point);
    return slide(travel).wait(kPause).release();
}

Player& Player::back() {
    told({.kind = Act::Kind::Back});
    input().back();
    return wait(kPause);
}

// `finger` must be set here, since `slide` starts from it and `release` lifts at it.
void Player::putDown(Vec2 point) {
    finger = point;
    told({.kind = Act::Kind::Press, .point = point});
    input().press(point);
}

void Player::told(Act act) const {
    if (options.on_act) options.on_act(act);
}

Player& Player::slide(Vec2 travel) {
    const auto start = finger;
    for (int step = 1; step <= kDragFrames; ++step) {
        // Reckoned from the start each time, so that rounding does not add up: a travel of 120
        // passes 10, 20 and so on to 120.
        finger = start + travel * step / kDragFrames;
        told({.kind = Act::Kind::Move, .point = finger});
        input().move(finger);
        advance_frame();
    }
    return *this;
}

Aim Player::reach(std::string_view target) {
    Aim aim;
    bool rested = false;
    int drags = 0;
    // Keeps the aim as it tests, so when the search below stops at a node, `aim` is the one for
    // that node.
    const auto reachable = [&](const Ref<Node>& node) { return (aim = Aim::at(node)).point.has_value(); };
    const auto attempt = [&]() -> std::string {
        const auto nodes = screen::find(target);
        if (nodes.empty()) {
            // A cell view makes the cells of the places in its window only.
            const auto reveal = RevealingDrag::toPlace(target);
            // The drag alone does not settle anything; the complaint returned makes `insist` look
            // again, now at the scrolled view.
            if (reveal && ++drags <= kMaxRevealingDrags) dragAt(reveal->from, reveal->travel);
            return absent(target);
        }
        if (const auto node = std::ranges::find_if(nodes, reachable); node != nodes.end()) {
            // The first time a node is within reach, it is given time to come to rest and a
            // complaint is returned on purpose, so that the next look aims afresh at where it has
            // stopped. The second time, the aim stands.
            if (std::exchange(rested, true)) return "";
            awaitRest(*node);
            return fmt::format("\"{}\" is still moving", target);
        }
        // Put into words before the drag, so that it tells of the obstacle that called for it.
        // Only the frontmost match is scrolled to.
        const auto complaint = fmt::format("{} {}", nodes.front()->path(), Aim::at(nodes.front()).obstacle);
        const auto reveal = RevealingDrag::of(nodes.front());
        if (reveal && ++drags <= kMaxRevealingDrags) dragAt(reveal->from, reveal->travel);
        return complaint;
    };
    insist(attempt);
    return aim;
}

// Returns after the first frame that leaves the node's box unchanged, or after about 36 frames.
void Player::awaitRest(const Ref<Node>& node) {
    // Some nodes bob for ever, and are then touched on the move.
    for (double waited = 0; node && waited < kSettle; waited += kFrame) {
        const auto before = node->worldBox();
        advance_frame();
        if (node && node->worldBox() == before) return;
    }
}

Player& Player::wait(double seconds) {
    // Rounded to whole frames: 0.35 s is 21 of them, and less than half a frame is none.
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) advance_frame();
    return *this;
}

double Player::hiddenFor(const engine::Ref<engine::Node>& node, double seconds) {
    double hidden = 0;
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        advance_frame();
        // Looks once after each frame, so the answer is a multiple of `kFrame`. Only `visible`
        // counts; a node faded to nothing is not hidden here.
        if (!node->visible()) hidden += kFrame;
    }
    return hidden;
}

void Player::insist(const std::function<std::string()>& complaint, double seconds) {
    constexpr double kBetweenLooks = 3 * kFrame;
    // Only the waits between looks count against the time, not the frames that `complaint` itself
    // plays. With a patience of 10 s that makes about 200 looks. The look comes before the check
    // of the time, so there is at least one, and a last one when the time is up.
    for (double left = seconds > 0 ? seconds : options.patience;; left -= kBetweenLooks) {
        const auto problem = complaint();
        if (problem.empty()) return;
        if (left <= 0) fail("{}", problem);
        wait(kBetweenLooks);
    }
}

Player& Player::waitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    insist([&] { return condition() ? "" : fmt::format("waited in vain for {}", what); }, seconds);
    return *this;
}

void Player::insistOnText(std::string_view target, std::string_view expected, bool whole) {
    insist([&]() -> std::string {
        const auto nodes = seen(target);
        if (nodes.empty()) return absent(target);
        const auto text = screen::textOf(nodes.front());
        // Containing each other means being equal but for blanks. With `whole`, "Level 12" does
        // not pass for "Level 1", which it merely contains.
        if (contains(text, expected) && (!whole || contains(expected, text))) return "";
        return fmt::format("{} says \"{}\", not \"{}\"", nodes.front()->path(), text, expected);
    });
}

Player& Player::expectText(std::string_view target, std::string_view text) {
    insistOnText(target, text, true);
    return *this;
}

Player& Player::expectTextContaining(std::string_view target, std::string_view part) {
    insistOnText(target, part, false);
    return *this;
}

Player& Player::expectText(std::string_view part) {
    // Tests each node's own text by itself, so a phrase spread over two labels is not found.
    const auto says = [&](const auto& node) {
        return node->shownColor().a > 0 && contains(screen::ownText(node), part);
    };
    insist([&] { return std::ranges::any_of(screen::nodes(), says) ? "" : absent(part); });
    return *this;
}

Player& Player::expectShown(std::string_view target) {
    insist([&] { return sees(target) ? "" : absent(target); });
    return *this;
}

Player& Player::expectGone(std::string_view target) {
    // Holds at the first look without the target, so it also passes for one that has yet to
    // appear. Fading out wholly counts as gone.
    insist([&] { return sees(target) ? seen(target).front()->path() + " is still shown" : ""; });
    return *this;
}

Ref<Node> Player::findNode(std::string_view target) {
    insist([&] { return screen::find(target).empty() ? absent(target) : ""; });
    // No frame passes between the last look and this one, so the list still has a front.
    return screen::find(target).front();
}

std::string Player::text(std::string_view target) {
    return screen::textOf(findNode(target));
}

bool Player::sees(std::string_view target) const {
    return !seen(target).empty();
}

std::string Player::tree() const {
    return screen::tree();
}

Player& Player::snapshot(std::string_view name) {
    // Taken out first, so the pairs serve this snapshot alone, even if it throws on the way. The
    // accepted texts stay for later ones.
    const auto pairs = std::exchange(accepted_pairs, {});
    waitFor("the end of the scene change", [] { return !director().changingScene() && !director().pendingScene(); });
    wait(kSettle);
    const auto file = options.screens / (std::string(name) + ".png");
    // Saved before the faults are gathered, so a snapshot that fails still leaves its picture to
    // look at.
    saveStage(file);
    told({.kind = Act::Kind::Look, .text = std::string(name)});
    auto faults = screen::faults(options.english, accepted_texts);
    if (options.further_faults) std::ranges::move(options.further_faults(), std::back_inserter(faults));
    if (const auto front = options.screen_in_front ? options.screen_in_front() : nullptr) {
        for (const auto& fault : layout::checkAsShown(front, pairs).faults) {
            const auto screen = front->name().empty() ? front->className() : front->name();
            faults.push_back(fmt::format("{}: {}: {}", screen, fault.rule, fault.what));
        }
    }
    if (!faults.empty()) fail("{} shows faults:\n  {}", file.string(), fmt::join(faults, "\n  "));
    return *this;
}

Player& Player::accept(std::string part) {
    accepted_texts.push_back(std::move(part));
    return *this;
}

Player& Player::accept(std::string one, std::string other, std::string why) {
    if (one.empty() || other.empty() || why.empty()) fail("an accepted overlap names two nodes and says why");
    accepted_pairs.push_back({std::move(one), std::move(other), std::move(why)});
    return *this;
}

}  // namespace support
