#include "tests/support/player/Aim.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ScrollView.h"
#include "tests/support/player/Screen.h"

namespace support {

using namespace engine;

namespace {

bool isWithin(Ref<Node> node, const Ref<Node>& ancestor) {
    while (node && node != ancestor) node = node->parent();
    return bool(node);
}

/// The part of the node that neither the screen's edges nor a clipping ancestor cut off; absent when none is left.
std::optional<Rect> visibleBox(Ref<Node> node) {
    // Nodes without a size are aimed at by their position.
    auto box = node->worldBox();
    if (node->size() == Size()) box = Rect::around(box.center(), {1, 1});
    box = box.intersection(Rect(screenSize()));
    while (node->globalZOrder() == 0 && (node = node->parent())) {
        if (node->clips()) box = box.intersection(node->worldBox());
    }
    return box.empty() ? std::nullopt : std::optional(box);
}

/// The nearest node, from this one outwards, that is meant to be touched.
Ref<Node> controlOf(Ref<Node> node) {
    for (; node; node = node->parent()) {
        const auto widget = node.as<Widget>();
        if (node->touchable() || node.as<Button>() || (widget && widget->hasTouchHandler())) break;
    }
    return node;
}

bool isBehind(const Ref<Node>& node, const Ref<Node>& other) {
    const auto all = screen::nodes();
    return std::ranges::find(all, node) > std::ranges::find(all, other);
}

Aim aimThrough(Vec2 point, const Ref<Node>& node, const std::vector<Ref<Node>>& touch_order) {
    const auto control = controlOf(node);
    for (const auto& candidate : touch_order) {
        const bool related = candidate == control || isWithin(candidate, node);
        if (related && (candidate->hitTest(point) || !candidate.as<Widget>())) return {point, candidate};
        if (!candidate->blocksTouch(point)) continue;
        // A caption passes the touch on to whatever it is written on.
        if (!node->touchable() && isBehind(candidate, node)) return {point, candidate};
        return {.obstacle = "is covered by " + candidate->path()};
    }
    return {.obstacle = "takes no touches"};
}

}  // namespace

Aim Aim::at(const Ref<Node>& node) {
    const auto box = visibleBox(node);
    if (!box)
        return {.obstacle =
                    node->worldBox().intersection(Rect(screenSize())).empty() ? "is off-screen" : "is clipped away"};
    if (director().changingScene() || director().pendingScene()) return {.obstacle = "is in a changing scene"};
    if (const auto control = controlOf(node); control && !control->touchable()) return {.obstacle = "takes no touches"};

    const auto touch_order = director().touchOrder();
    auto best = aimThrough(box->center(), node, touch_order);
    // A player whose finger does not fit in the middle tries nearer the edges.
    constexpr double kFractions[] = {0.5, 0.25, 0.75, 0.08, 0.92};
    for (const double x : kFractions) {
        for (const double y : kFractions) {
            if (best.point && (best.receiver == node || !node->touchable())) return best;
            const auto aim = aimThrough(box->origin() + box->size().at({x, y}), node, touch_order);
            if (aim.point && (!best.point || aim.receiver == node)) best = aim;
        }
    }
    return best;
}

std::optional<RevealingDrag> RevealingDrag::of(const Ref<Node>& node) {
    // An outer scroller has to show an inner one before that can be dragged.
    Ref<Node> outermost;
    Vec2 travel;
    auto wanted = node->worldBox().center();
    for (auto ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        const auto view = ancestor.as<ScrollView>();
        if (!view) continue;
        auto window = view->worldBox().intersection(Rect(screenSize()));
        if (window.empty()) window = view->worldBox();
        if (window.contains(wanted)) continue;
        outermost = view;
        travel = window.center() - std::exchange(wanted, window.center());
        if (view->direction() == ScrollView::Direction::Vertical) travel.x = 0;
        if (view->direction() == ScrollView::Direction::Horizontal) travel.y = 0;
    }
    if (!outermost || travel.length() <= ScrollView::kTapSlop) return std::nullopt;
    const auto grip = Aim::at(outermost).point;
    return grip ? std::optional(RevealingDrag{*grip, travel}) : std::nullopt;
}

std::optional<RevealingDrag> RevealingDrag::toPlace(std::string_view target) {
    // The last step that names a place, as in "list/#12" or "list/#12/btn_ok".
    const auto mark = target.rfind("/#");
    if (mark == std::string_view::npos) return std::nullopt;
    const auto rest = target.substr(mark + 2);
    const auto place = engine::parseNumber<int>(rest.substr(0, rest.find('/')));
    if (!place) return std::nullopt;
    for (const auto& node : screen::find(target.substr(0, mark))) {
        const auto view = node.as<CellView>();
        if (!view || *place >= view->count() || view->cellAt(*place)) continue;
        const auto grip = Aim::at(view).point;
        if (!grip) return std::nullopt;
        // Half a window on, or back, along the view's axis.
        const bool sideways = view->direction() == ScrollView::Direction::Horizontal;
        const double half = (sideways ? -view->size().width : view->size().height) / 2;
        const double way = *place >= view->firstPlace() ? 1 : -1;
        return RevealingDrag{*grip, sideways ? Vec2(half * way, 0) : Vec2(0, half * way)};
    }
    return std::nullopt;
}

}  // namespace support
