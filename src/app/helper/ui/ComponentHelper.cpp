/*
 * Assembles small pieces that screens share: centred frame animations, an arrow in place of a
 * placeholder, a line that types itself and a gauge that fills over several laps. Timed effects
 * are handed to the nodes as actions, so the functions return at once and the motion plays out
 * afterwards. The typed line is measured and laid out whole before it shows, and each piece then
 * waits out its own delay, with no timer shared between them.
 */
#include "app/helper/ui/ComponentHelper.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/Gauge.h"

namespace korvane::helper::component {
namespace {

constexpr double kKeystroke = 0.15;
constexpr double kLetterGap = 2;

void typeOut(const TypedPiece& piece, const std::function<void(const TypedPiece&)>& on_typed) {
    const auto strike = [] { music::playSound("key_pressed"); };
    const auto report = [piece, on_typed] {
        if (on_typed) on_typed(piece);
    };
    // A letter lands at twice its size and shrinks into its place, over its neighbours for that moment only.
    piece.label->state<engine::DeliberateOverlap>() = {.reason = "a typed letter lands on the line", .passing = true};
    // Each piece waits for those before it: the third stays hidden for (3 - 1) * 0.15 = 0.3
    // seconds, then shows, sounds and shrinks for 0.15, by which time the fourth is due. The
    // report comes last, when the piece has its final size.
    piece.label->hide().scale(2).run(
        act::sequence({act::delay((piece.index - 1) * kKeystroke), act::show(), act::call(strike),
                       act::scaleTo(kKeystroke, 1), act::call(report)}));
}

}  // namespace

void setAllVisible(bool visible, const std::vector<Ref<Node>>& nodes) {
    for (const auto& node : nodes) node->visible(visible);
}

void allStroke(Color color, const std::vector<Ref<Node>>& nodes) {
    for (const auto& node : nodes) stroke(node, color);
}

Ref<Sprite> addAnimation(Ref<Node> parent, std::string_view name, const AnimationPlace& place) {
    const auto sprite = animation::createByName(name, place.play);
    layout::addChildCenter(parent, sprite->zOrder(place.z), place.offset);
    return sprite;
}

Ref<Sprite> addPassingAnimation(Ref<Node> parent, std::string_view name, std::string reason, int z) {
    const auto sprite = addAnimation(parent, name, {.play = {.end_action = act::remove()}, .z = z});
    sprite->state<engine::DeliberateOverlap>() = {.reason = std::move(reason), .passing = true};
    return sprite;
}

Ref<Sprite> addCommonArrow(Ref<Node> placeholder, double rotation) {
    const auto arrow = animation::createByName("common_arrow");
    arrow->name(placeholder->name()).anchor(placeholder->anchor()).pos(placeholder->pos()).rotation(rotation);
    arrow->flipX(!ISLEFT() && placeholder->flipX()).addTo(placeholder->parent());
    // Last, because the name, anchor, position, flip and parent are all read from the placeholder
    // above.
    placeholder->removeFromParent();
    return arrow;
}

Ref<Panel> addTypeWords(std::string_view text, std::function<void(const TypedPiece&)> on_typed, double font_size) {
    // When ISLEFT() is false the pieces are put in reverse and later placed from the right edge,
    // so the first in the list stands rightmost and is typed first.
    auto pieces = mystring::splitUTF8(ISLEFT() ? std::string(text) : mystring::reverseBySpace(text));
    if (!ISLEFT()) std::ranges::reverse(pieces);

    const auto line = make<Panel>();
    std::vector<Ref<Text>> labels;
    Size size;
    for (const auto& piece : pieces) {
        const auto label = labels.emplace_back(line->add<Text>(piece, TextStyle{.size = font_size}));
        // The gap counts only between labels: three of width 10 make 10 + 12 + 12 = 34. The total
        // must be known before the second loop, which measures mirrored positions from it.
        size.width += label->size().width + (labels.size() > 1 ? kLetterGap : 0);
        size.height = std::max(size.height, label->size().height);
    }
    line->size(size).anchor(kCenter);

    double start = 0;
    for (int index = 1; const auto& label : labels) {
        const double middle = start + label->size().width / 2;
        // In that line of 34 the second label has its middle at 12 + 5 = 17, or at 34 - 1 - 17 =
        // 16 when mirrored.
        label->color(COLOR_WHITE).pos(ISLEFT() ? middle : size.width - 1 - middle, size.height / 2);
        start += label->size().width + kLetterGap;
        typeOut({label, index++, label == labels.back()}, on_typed);
    }
    return line;
}

void progressTo(Ref<Node> gauge, int full_fills, double percent, double seconds_per_fill) {
    // More laps than this show nothing more, and a level that a garbled record puts in the millions would otherwise
    // build as many actions.
    constexpr int kMostFills = 10;
    full_fills = std::clamp(full_fills, 0, kMostFills);
    std::vector<Action> fills;
    // The first fill starts from where the gauge stands, the later ones from zero. Two full fills
    // and 30 percent run from the present value to 100, from 0 to 100 and from 0 to 30; with no
    // full fill the gauge goes straight to `percent`.
    for (int i = 0; i <= full_fills; ++i) {
        const double target = i < full_fills ? 100 : percent;
        fills.push_back(i == 0 ? act::progressTo(seconds_per_fill, target)
                               : act::progressFromTo(seconds_per_fill, 0, target));
    }
    gauge->run(act::sequence(std::move(fills)));
}

}  // namespace korvane::helper::component
