/*
 * Shows floating messages, power figures, scrolling announcements, success banners and the waiting
 * indicator. All but the indicator lie on the director's overlay layer, and `Notices` holds what
 * their calls share: the toasts' container, the stacking of power figures and the queue of
 * announcements. `init` has to make the container before `message` can show anything. States
 * attached to nodes mark leaving toasts, grouped figures and results, so that later calls can
 * recognise them. Once started, toasts, figures and banners remove themselves through their
 * actions.
 */
#include "app/helper/ui/PopHelper.h"

#include <algorithm>
#include <deque>
#include <set>

#include "app/comm/Quality.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GunActivationRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/face/PopupLayer.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/DigitStrip.h"

namespace korvane::helper::pop {
namespace {

constexpr int kToastContainerTag = 1000;
/// A message's ground fades out towards its ends, so it is this much wider than the text.
constexpr double kGroundPerText = 1.6;
constexpr double kScreenMargin = 30;

constexpr double kPowerStackSeconds = 2;
// Also the height given to each figure, so that stacked ones touch without overlapping.
constexpr double kPowerStackStep = 39;
constexpr int kPowerCountSteps = 100;

constexpr auto kBarName = "_roll_msg_bg_";
constexpr double kBarPointsPerSecond = 100;

constexpr auto kWaitingName = "_waiting_";
constexpr int kWaitingZ = 99999999;

struct Notices {
    Ref<Node> toasts;
    // Empty before the first figure and after any removal, so that the next one starts at the
    // centre.
    std::optional<double> last_power_time;
    double power_offset = 0;
    std::deque<std::string> announcements;
};

// Set when a toast begins to leave. Newer toasts then stop pushing it, as a push would add to its
// flight.
struct Toast {
    bool start_move = false;
};

// Carries no data; its presence on a figure is the mark that `powerClearGroup` looks for.
struct GroupedPower {};

struct ResultMark {};

struct WaitingReasons {
    std::set<std::string> options;
};

Notices& notices() {
    return director().service<Notices>();
}

// Searches the whole tree below the node and stops at the first hit. A marked node that is not
// showing does not count, but its children are still searched.
bool holdsShownResult(const Node& node) {
    if (node.findState<ResultMark>() && node.showing()) return true;
    return std::ranges::any_of(node.children(), [](const auto& child) { return holdsShownResult(*child); });
}

bool resultShown() {
    // Both trees are searched, since the banner of `success` lies on the overlay and not in the
    // scene.
    const auto scene = director().scene();
    const auto overlay = director().overlay();
    return (scene && holdsShownResult(*scene)) || (overlay && holdsShownResult(*overlay));
}

void removePowers(bool grouped_only) {
    notices().last_power_time.reset();
    if (!director().overlay()) return;
    for (const auto& child : director().overlay()->children()) {
        if (child->name() == "power_toast" && (!grouped_only || child->findState<GroupedPower>()))
            child->removeFromParent();
    }
}

/// Empty until start-up has made the overlay layer and loaded the sheets.
Ref<Sprite> addGround(Ref<Node> parent, Vec2 pos) {
    // Callers take null as a sign to show nothing. A message or power figure that comes this early
    // is dropped, while an announcement stays in its queue.
    const auto picture = findPicture("#ui/public/pop_msg_bg.png");
    if (!parent || !picture) return nullptr;
    const auto ground = parent->add<Sprite>(*picture);
    ground->pos(pos).cascadeOpacity(true);
    return ground;
}

void centreOnGround(Ref<Node> ground, Ref<Node> content) {
    // Content 300 wide widens the ground to 480; short content leaves it at the picture's own
    // width. This comes before the centring, which needs the final size.
    ground->size(std::max(ground->size().width, content->box().width * kGroundPerText), ground->size().height);
    layout::addChildCenter(ground, content->anchor(kCenter));
}

// Rests for 1.7 seconds, then moves off, shrinks and fades together in 0.8, so a toast lives for
// 2.5 seconds.
Action toastLife() {
    constexpr double kLeaving = 0.8;
    return act::sequence({
        act::delay(1.7),
        act::call([](Node& toast) { toast.state<Toast>().start_move = true; }),
        act::spawn({act::ease(act::moveBy(kLeaving, {0, screenSize().height / 2 + 30}), easing::rateIn(3)),
                    act::ease(act::scaleTo(kLeaving, 0.01), easing::rateIn(3)),
                    act::ease(act::fadeOut(kLeaving), easing::rateIn(2))}),
        act::remove(),
    });
}

Ref<DigitStrip> makePowerCounter(std::int64_t from, std::int64_t to) {
    const bool rise = from <= to;
    const auto* sign = rise ? "/" : ".";
    const auto change = rise ? to - from : from - to;
    // Rounded up, so that 100 steps always reach the end: a change of 250 counts by 3 and is done
    // at the 84th step. Rounded down, a change below 100 would never move.
    const auto step = (change + kPowerCountSteps - 1) / kPowerCountSteps;
    // Starts with as many zeros as the final amount has digits, "000" for 250, so the toast is
    // measured at about its full width.
    const auto counter = make<DigitStrip>(fmt::format("ui/atlas/battle_num_pop_{}.png", rise ? "yellow" : "green"),
                                          J(sign, std::string(std::to_string(change).size(), '0')));
    counter->name("number").perform(
        [=, shown = std::int64_t()]() mutable {
            // The cap is needed because of the rounding: 100 steps of 3 would run on to 300.
            shown = std::min(shown + step, change);
            counter->text(J(sign, shown));
        },
        0.02, {.count = kPowerCountSteps});
    return counter;
}

Ref<Node> announcementBar() {
    return director().overlay() ? director().overlay()->child(kBarName) : nullptr;
}

Ref<Node> openAnnouncementBar() {
    const auto bar = addGround(director().overlay(), {screenSize().width / 2, screenSize().height - 100});
    if (!bar) return nullptr;
    // This inner panel clips the texts, so they appear and vanish at the bar's ends.
    bar->add<Node>()->name("panel").size(bar->size()).clips(true);
    bar->name(kBarName).scaleY(0).run(act::scaleTo(0.2, 1, 1));
    return bar;
}

// Shows the announcement at the front and calls itself again once that has passed, until the queue
// is empty and the bar closes. Texts queued meanwhile therefore follow in the same bar.
void rollNext(Ref<Node> bar) {
    auto& queue = notices().announcements;
    if (queue.empty()) {
        // Without its name, it lets a new bar open at once.
        bar->name("").run(act::sequence({act::scaleTo(0.2, 1, 0), act::remove()}));
        return;
    }
    const auto text = bar->child("panel")->add<RichText>(queue.front(), RichTextOptions{.font_size = 24});
    queue.pop_front();
    // The text starts just outside one end and stops just outside the other: a bar of 500 and a
    // text of 300 make 800 points, or 8 seconds.
    const double distance = bar->size().width + text->size().width;
    const double seconds = distance / kBarPointsPerSecond;
    // With `ISLEFT()` the text's left edge starts at the bar's right end and moves left; otherwise
    // its right edge starts at the left end and moves right.
    const double start = ISLEFT() ? 1 : 0;
    text->anchor(1 - start, 0.5).pos(bar->size().at({start, 0.5})).opacity(0);
    text->run(act::sequence({
        act::spawn({act::moveBy(seconds, {ISLEFT() ? -distance : distance, 0}), act::fadeIn(1),
                    act::sequence({act::delay(seconds - 1), act::fadeOut(0.5)})}),
        act::call([bar] { rollNext(bar); }),
        act::remove(),
    }));
}

void showSuccessWord(Ref<Node> holder, const std::string& picture) {
    holder->addChild(make<Sprite>(picture), 1);
    // The same spark on both sides of the centre: at -20 as it is, and at 20 mirrored by a
    // negative scale.
    for (const int side : {1, -1}) {
        const auto spark = animation::createByName("word_effect_front", {.end_action = act::remove()});
        spark->anchor(0, 0.5).pos(-20 * side, 0).scaleX(side * spark->scaleX()).addTo(holder, 2);
    }
}

}  // namespace

void init() {
    // Toasts get a container of their own, so `message` can count and push them without touching
    // the power figures or the bar beside it.
    notices().toasts = director().overlay()->add<Node>()->name("toasts").tag(kToastContainerTag);
}

void clear() {
    if (!director().overlay()) return;
    // This takes the toasts' container away too, so `init` must follow, or later messages would go
    // to a node that is no longer shown.
    director().overlay()->removeAllChildren();
    init();
}

void message(std::string_view text) {
    if (text.empty()) return;
    constexpr double kFontSize = 22;
    const auto content = make<RichText>(text, RichTextOptions{.font_size = kFontSize});
    // Two smaller lines, where one would run off the screen.
    const Size room(screenSize().width - 2 * kScreenMargin, 2 * kFontSize);
    // A screen 640 wide leaves 580 for the text.
    if (content->size().width > room.width) content->format({.size = kFontSize, .align = Align::Center}, room);
    message(content);
}

void message(Ref<Node> content) {
    const auto toast = content ? addGround(notices().toasts, screenSize().center()) : nullptr;
    if (!toast) return;
    centreOnGround(toast, content);
    toast->name("toast").run(toastLife());
    // Each toast pushes all the others, so a flood of them would freeze the game. So many reach well off the screen.
    constexpr std::size_t kMaxToasts = 20;
    // Removing one is enough, as each call adds only one: the 21st toast drives out the first.
    if (const auto column = notices().toasts->children(); column.size() > kMaxToasts)
        column.front()->removeFromParent();
    for (const auto& earlier : notices().toasts->children()) {
        if (earlier == toast || earlier->state<Toast>().start_move) continue;
        // Each toast moves by its own height plus 1, not by that of the new one.
        earlier->run(act::moveBy(0.1, {0, earlier->size().height + 1}));
    }
}

void gunGet(int gun_id) {
    const auto gun = csv<GunRow>(gun_id, 1);
    const auto activation = csv<GunActivationRow>(gun_id);
    if (!gun || !activation) return;
    message(LANG("GUN_UNLOCK_ADD_POP", {{"tag", logic::getQualityRichTag(gun->series())},
                                        {"name", gun->name()},
                                        {"attr", logic::attributeName(activation->activation_type())},
                                        {"num", activation->activation_value()}}));
}

void equip_suit(const std::vector<std::string>& texts) {
    for (const auto& text : texts) message(text);
}

void power(std::string_view text, std::int64_t from, std::int64_t to, bool grouped) {
    // Checked before the time is noted, so a suppressed figure leaves no gap in the stack.
    if (resultShown()) return;
    auto& state = notices();
    const double now = runtime().clock.monotonic();
    // Measured from the previous figure, not from the first: figures at 10, 11.5 and 13 seconds
    // get offsets 0, -39 and -78, and one at 16 starts at 0 again.
    const bool stacks = state.last_power_time && now - *state.last_power_time <= kPowerStackSeconds;
    state.power_offset = stacks ? state.power_offset - kPowerStackStep : 0;
    state.last_power_time = now;

    const auto toast = addGround(director().overlay(), screenSize().center() + Vec2(0, state.power_offset));
    if (!toast) return;
    toast->size(toast->size().width, kPowerStackStep);
    if (grouped) toast->state<GroupedPower>();
    const auto content = make<RichText>(text, RichTextOptions{.font_size = 36});
    // The counter joins the text before the ground is fitted, so the width covers both.
    content->pushNode(makePowerCounter(from, to)).scale(0.9);
    centreOnGround(toast, content);
    toast->name("power_toast")
        .run(act::sequence({
            act::ease(act::moveBy(1, {0, screenSize().height / 2 - 100}), easing::rateIn(3)),
            act::delay(1.5),
            act::ease(act::fadeOut(0.3), easing::rateIn(3)),
            act::remove(),
        }));
    music::playSound("power_num_roll");
}

void powerClearGroup() {
    removePowers(true);
}

void showsResult(Node& result) {
    // Nothing has to undo the mark: once the result is hidden or removed, figures may show again.
    result.state<ResultMark>();
    removePowers(false);
}

void rollmsg(std::string text) {
    // Queued first, so that either the bar already rolling or the one opened below picks it up.
    notices().announcements.push_back(std::move(text));
    if (announcementBar()) return;
    if (const auto bar = openAnnouncementBar()) rollNext(bar);
}

void success(std::string_view word) {
    const auto holder = make<Node>();
    director().overlay()->addChild(holder->name("success").pos(screenSize().center()));
    showsResult(*holder);
    // The back animation decides how long the banner lives: its end removes the holder with
    // everything in it. The word and its sparks come in when the middle one ends.
    const auto close = act::call([holder] { holder->removeFromParent(); });
    const auto reveal =
        act::call([holder, picture = fmt::format("#ui/font/{}", word)] { showSuccessWord(holder, picture); });
    holder->addChild(animation::createByName("word_effect_back", {.end_action = close}), 0);
    holder->addChild(animation::createByName("word_effect_middle", {.end_action = reveal}), 1);
}

Owner runningScene() {
    return director().scene();
}

void waiting(bool on, const WaitingOptions& options) {
    const auto parent = options.parent ? options.parent : director().scene();
    if (!parent) return;
    // Looked up below the parent, so each parent has its own indicator and reasons, and a release
    // must name the same parent as the request.
    auto indicator = parent->child(kWaitingName);
    if (!indicator) {
        if (!on) return;
        indicator = make<PopupLayer>()->name(kWaitingName).addTo(parent, kWaitingZ);
        layout::addChildCenter(indicator, animation::createByName("netbusy"));
    }
    // A set, so a reason given twice needs one release. With "a" and "b" set, releasing "a" keeps
    // the indicator and releasing "b" then removes it.
    auto& reasons = indicator->state<WaitingReasons>().options;
    if (on) {
        reasons.emplace(options.reason);
        return;
    }
    reasons.erase(std::string(options.reason));
    if (reasons.empty() || options.force) indicator->removeFromParent();
}

}  // namespace korvane::helper::pop
