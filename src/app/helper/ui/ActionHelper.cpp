/*
 * Builds the short effects that screens run on their nodes: shakes, pulses, flashes, floating
 * gains, rolling numbers and dropping words. The shakes are put together from there-and-back
 * moves, so a finished one leaves the node where it was. `popValue` and `rollNum` are tied by the
 * child name "pop_value", by which a rich label finds the gain that floats over it. Gains and
 * dropped words remove themselves at the end, while the glow of `blinkScale` pulses on.
 */
#include "app/helper/ui/ActionHelper.h"

#include <cmath>

#include "app/config/Config.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/text/Math.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Image.h"

namespace korvane::helper::action {
namespace {

// `rollNum` stops by this tag, so a new count replaces the old one and leaves the label's
// differently tagged actions running.
constexpr int kRollTag = 7001;
constexpr int kRollSteps = 100;

// Zero or less means without end, which is what `kForever` relies on.
Action repeated(std::vector<Action> steps, int times) {
    const auto round = act::sequence(std::move(steps));
    return times > 0 ? act::repeat(round, times) : act::forever(round);
}

void landWord(Ref<Node> word, Ref<Node> shaken) {
    layout::addChildCenter(word, particle::create("particle/ui/star_smoke")->zOrder(-1));
    music::playSound("word_down_explode");
    if (shaken) shaken->run(createShakeAction(2));
}

}  // namespace

Action createMoveBackAction(Vec2 offset, double seconds, int times) {
    return repeated({act::moveBy(seconds, offset), act::moveBy(seconds, -offset)}, times);
}

// Three jolts of two moves each: at the default 0.05 s a round lasts 0.3 s.
Action createShakeAction(double amplitude, double seconds_per_move, int times) {
    const auto jolt = [&](Vec2 way) { return createMoveBackAction(way * amplitude, seconds_per_move, 1); };
    return repeated({jolt({1, 1}), jolt({-1, 1}), jolt({1, -1})}, times);
}

Action FastScaleChangeAction(int times, double scale_a, double scale_b, double seconds) {
    return act::repeat(act::sequence({act::scaleTo(seconds, scale_b), act::scaleTo(seconds, scale_a)}), times);
}

void scalePop(Ref<Node> node, double seconds, double from_scale) {
    node->scale(from_scale).run(act::ease(act::scaleTo(seconds, 1), easing::backOut));
}

// Integer shares make the jolts die away. An amplitude of 16 goes 16 down, then 24 across, 12
// down, 6 across, 3 down and 1 across, each with its way back. Below 4 the quarter is 0 and just
// the first three are left.
void shakeNode(Ref<Node> node, int amplitude) {
    std::vector jolts{createMoveBackAction({0, -amplitude}, 0.03, 1)};
    const auto jolt = [&](int x, int y) { jolts.push_back(createMoveBackAction({x, y}, 0.02, 1)); };
    const int half = amplitude / 2;
    const int quarter = amplitude / 4;
    const int eighth = amplitude / 8;
    const int sixteenth = amplitude / 16;
    jolt(amplitude + half, 0);
    jolt(0, -(half + quarter));
    if (quarter > 0) jolt(quarter + eighth, 0);
    if (eighth > 0) jolt(0, -(eighth + sixteenth));
    if (sixteenth > 0) jolt(sixteenth, 0);
    node->run(act::sequence(std::move(jolts)));
}

// The scale is read once here, so the three pulses come back to the node's own scale rather than
// to 1.
void shakeNodeScale(Ref<Node> node) {
    const auto pulse = [scale = node->scale()](double share, double seconds) {
        return FastScaleChangeAction(1, scale, scale * share, seconds);
    };
    node->run(act::sequence({pulse(0.85, 0.07), pulse(0.9, 0.05), pulse(0.95, 0.03)}));
}

// The sprite is not removed afterwards: it is left at opacity 0 and still additive.
void runBlink(Ref<Node> sprite, double fade_in, double fade_out) {
    sprite->opacity(0).additive(true).run(act::sequence({act::fadeIn(fade_in), act::fadeOut(fade_out)}));
}

Ref<Node> blinkScale(Ref<Node> widget, const GlowOptions& options) {
    const auto glow = clone(widget);
    if (!options.name.empty()) glow->name(options.name);
    // It lies on the widget, whose scale and turn it shares, and whose taps it must not take.
    glow->anchor(kCenter).scale(1).rotation(0).touchable(false).opacity(0).additive(true);
    layout::addChildCenter(widget, glow);
    const double half = options.period / 2;
    // With the default period of 0.5 a round takes 2.25 s: 0.75 s of swelling, shrinking and
    // brightening, then 0.5 s each of rest, fading and rest.
    glow->run(repeated({act::spawn({act::scaleTo(half, 1.2), act::fadeTo(half, 80)}), act::scaleTo(half, 1),
                        act::fadeIn(half), act::delay(0.5), act::fadeOut(options.period), act::delay(0.5)},
                       kForever));
    if (options.particle) layout::addChildCenter(widget, particle::create("particle/ui/lottery_point_box_light"));
    return glow;
}

Ref<Node> addStarEffect(Ref<Node> node, std::string name) {
    const auto stars = particle::create("particle/ui/comm_star_light");
    layout::addChildCenter(node, stars->name(std::move(name)));
    return stars;
}

Side leadingSide() {
    return ISLEFT() ? Side::Left : Side::Right;
}

void popValue(Ref<Node> node, std::string_view value, Side side) {
    const auto text = make<RichText>(fmt::format("<g>+{}", value), RichTextOptions{.font_size = 18});
    // Half of both widths and a gap of 5: a node 100 wide and a text 40 wide have their centres 75
    // apart.
    const double beside = (node->size().width + text->size().width) / 2 + 5;
    const double shift = side == Side::Center ? 0 : side == Side::Left ? -beside : beside;
    layout::addChildCenter(node, text->name("pop_value").zOrder(9999), {shift, 0});
    text->state<engine::DeliberateOverlap>() = {.reason = "a gain floats up off its figure and fades", .passing = true};
    text->run(act::sequence(
        {act::spawn({act::moveBy(0.5, {0, 20}), act::sequence({act::delay(0.3), act::fadeOut(0.2)})}), act::remove()}));
}

void rollNum(Ref<Text> label, double from, double to, const RollOptions& options) {
    const auto digits = [decimals = options.decimals](double number) {
        return fmt::format("{:.{}f}", number, decimals);
    };
    const auto show = [=](double number) {
        const auto text = J(options.prefix, digits(number));
        if (!options.rich) {
            label->text(text);
            return;
        }
        // New rich content sweeps the label's children away, so the floating value steps aside.
        const auto floating = label->child("pop_value");
        if (floating) floating->addTo(make<Node>());
        label->setRich(text);
        if (floating) floating->addTo(label);
    };
    label->stop(kRollTag);
    show(from);
    // Compared as shown: with no decimals 1.2 and 1.4 are both "1", so nothing rolls or floats.
    if (digits(from) == digits(to)) return;
    // `done` lives in the action and goes from 1 to 100, so the last step shows `to` itself. From
    // 0 to 50, step 50 shows 25.
    const auto step = act::call([=, done = 0]() mutable { show(std::lerp(from, to, ++done / double(kRollSteps))); });
    label->run(repeated({act::delay(options.seconds / kRollSteps), step}, kRollSteps), kRollTag);
    if (options.pop) popValue(label, digits(to - from), *options.pop);
}

Ref<Node> createDownWords(const DownWords& words) {
    const auto holder = make<Node>();
    const int count = std::ssize(words.pictures);
    for (int i = 0; i < count; ++i) {
        const auto word = holder->add<Image>(words.pictures[i]);
        // The pictures share a half circle: three get 180, 270 and 360 degrees. One alone gets
        // 270, as `count - 1` would divide by zero.
        const double angle = count == 1 ? 270 : 180 + i * 180.0 / (count - 1);
        word->pos(math::calcPosition(angle, words.radius)).scale(words.start_scale).hide();
        word->state<engine::DeliberateOverlap>() = {.reason = "a word drops, lands and fades", .passing = true};
        // With the defaults the third word appears after 0.4 s and lands at 0.6 s; its smoke,
        // sound and shake wait for that moment.
        word->run(act::sequence({
            act::delay(words.interval * i),
            act::show(),
            act::ease(act::scaleTo(words.drop_seconds, 1), easing::rateIn(3)),
            act::call([word, shaken = words.shaken] { landWord(word, shaken); }),
            act::delay(1),
            act::fadeOut(1),
            act::remove(),
        }));
    }
    return holder;
}

}  // namespace korvane::helper::action
