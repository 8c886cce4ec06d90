#include "app/helper/ui/Bubble.h"

#include <algorithm>

#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/RichText.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"

namespace korvane::helper {
namespace {

constexpr int kSharedZ = 999999;
constexpr int kOwnZ = 9999999;

/// From the finger to the root, and from the root to the box's nearest corner, on each axis.
constexpr double kFingerGap = 30;
constexpr double kBoxGap = 20;
/// When the arrow stands on an edge of the box: how much further off the box lies, and the least edge beyond it.
constexpr double kEdgeGap = 10;
constexpr double kLeastOverhang = 25;
constexpr double kBorder = 20;
/// Above and below the contents, in all.
constexpr double kTextMargin = 30;

struct Placement {
    Vec2 root_offset;
    Vec2 box_anchor;
    Vec2 box_pos;
    Vec2 arrow_pos;
    double arrow_rotation = 0;
};

/// A box that is `length` long and opens in `direction` (1 or -1) along one axis of the screen.
struct Extent {
    double room() const { return direction > 0 ? screen - finger : finger; }
    bool overflows() const { return kFingerGap + kBoxGap + length > room(); }
    /// The box's offset when it slides back to end at the screen's edge.
    double slid() const { return direction * std::min(room() - length, -kLeastOverhang); }

    double finger;
    double length;
    double screen;
    int direction;
};

Placement place(Vec2 finger, Size box) {
    const auto screen = screenSize();
    const bool left = finger.x < screen.width / 2;
    const bool low = finger.y < screen.height / 2 || finger.y + kFingerGap + box.height < screen.height;
    const Extent across{finger.x, box.width, screen.width, left ? 1 : -1};
    const Extent up{finger.y, box.height, screen.height, low ? 1 : -1};
    const Vec2 direction(across.direction, up.direction);

    Placement placed{direction * kFingerGap, {left ? 0 : 1, low ? 0 : 1}, direction * kBoxGap, direction * kBoxGap};
    if (across.overflows()) {
        placed.root_offset.x = placed.arrow_pos.x = 0;
        placed.box_pos = {across.slid(), direction.y * (kBoxGap + kEdgeGap)};
        placed.arrow_rotation = -45 * direction.x * direction.y;
        // With room on neither axis, the box rather covers the finger than leaves the screen.
        placed.box_pos.y -= direction.y * std::max(0.0, kFingerGap + kBoxGap + kEdgeGap + box.height - up.room());
    } else if (up.overflows()) {
        placed.root_offset.y = placed.arrow_pos.y = 0;
        placed.box_pos = {direction.x * (kBoxGap + kEdgeGap), up.slid()};
        placed.arrow_rotation = 45 * direction.x * direction.y;
    }
    return placed;
}

/// A text so long that its box would leave the screen takes smaller letters.
Ref<Node> makeText(const BubbleContent& content) {
    constexpr double kSmallestFont = 14;
    RichTextOptions lettering{.font_size = 22, .content_size = Size(content.width - 2 * kBorder, 0)};
    const double room = screenSize().height * 0.6;
    for (;; lettering.font_size -= 2) {
        const auto text = make<RichText>(content.text, lettering);
        if (text->size().height <= room || lettering.font_size <= kSmallestFont) return text;
    }
}

Ref<Image> makeBox(const BubbleContent& content) {
    const auto inside = content.build ? content.build() : makeText(content);
    const auto box = make<Image>("#ui/public/press_pop_box.png");
    box->insets({kBorder, kBorder, kBorder, kBorder}).name("box");
    box->size(content.build ? inside->size().width + kBorder : content.width, inside->size().height + kTextMargin);
    layout::addChildCenter(box, inside->anchor(kCenter));
    box->scale(0).run(act::ease(act::scaleTo(0.2, 1), easing::backOut));
    return box;
}

/// A box with an arrow that points at the finger.
class PointingBubble : public Node {
public:
    PointingBubble(Vec2 finger, Ref<Image> box) {
        const auto placed = place(finger, box->size());
        offset = placed.root_offset;
        const auto arrow = add<Sprite>("#ui/public/press_pop_arrow.png");
        arrow->name("arrow").pos(placed.arrow_pos).rotation(placed.arrow_rotation);
        arrow->flipX(placed.box_anchor.x > 0).flipY(placed.box_anchor.y > 0);
        box->state<engine::DeliberateOverlap>() = {
            .over = "arrow", .reason = "the arrow's foot tucks under the box's edge, its tip at the finger"};
        addChild(box->anchor(placed.box_anchor).pos(placed.box_pos));
    }

    void follow(Vec2 finger) { pos(parent()->toLocal(finger + offset)); }

private:
    Vec2 offset;
};

/// The state of the stage for the shared bubble, and of a widget for its own.
struct Current {
    void follow(Vec2 finger) const {
        if (const auto pointing = root.as<PointingBubble>(); pointing && root->parent()) pointing->follow(finger);
    }
    void hide() {
        if (const auto old = std::exchange(root, nullptr)) old->removeFromParent();
    }
    Ref<Node> show(Vec2 finger, const BubbleContent& content, Ref<Node> parent, int z) {
        hide();
        root = make<PointingBubble>(finger, makeBox(content))->name("bubble").addTo(parent, z);
        follow(finger);
        return root;
    }

    Ref<Node> root;
};

Current& shared() {
    return director().service<Current>();
}

Ref<Node> showModal(const BubbleContent& content) {
    const auto box = makeBox(content);
    const auto root = director().scene()->add<Node>();
    root->name("bubble").pos(screenSize().center()).zOrder(kSharedZ).addChild(box);
    const auto mask = root->add<Panel>();
    // It closes its own bubble, which need not be the current one any more.
    mask->fill(kBlack).onTouch([root](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) root->removeFromParent();
    });
    mask->name("mask").zOrder(-100).size(screenSize()).anchor(kCenter).opacity(0).run(act::fadeTo(0.5, 120));
    return root;
}

}  // namespace

Ref<Node> pop::showBubble(Vec2 where, const BubbleContent& content, Ref<Node> parent) {
    if (content.modal) return shared().root = showModal(content);
    return shared().show(where, content, parent ? parent : director().scene(), kSharedZ);
}

void pop::moveBubble(Vec2 where) {
    shared().follow(where);
}

void pop::hideBubble() {
    shared().hide();
}

void pop::resetBubble() {
    shared().root = nullptr;
}

Ref<Node> tip::showBubble(Ref<Node> widget, Vec2 where, std::string text) {
    return widget->state<Current>().show(where, {std::move(text)}, director().scene(), kOwnZ);
}

void tip::moveBubble(Ref<Node> widget, Vec2 where) {
    widget->state<Current>().follow(where);
}

void tip::hideBubble(Ref<Node> widget) {
    widget->state<Current>().hide();
}

}  // namespace korvane::helper
