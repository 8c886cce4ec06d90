/*
 * Computes positions and scales for nodes from their sizes, anchors and boxes. Docking and
 * stretching work in screen coordinates and pass the result through the parent's `toLocal`, so
 * they fail on a node without a parent; rows, grids and centred children are worked out without
 * the screen. Results follow the sizes at the time of the call, so a node resized later has to be
 * placed again.
 */
#include "app/helper/ui/LayoutHelper.h"

#include "engine/render/Shapes.h"
#include "engine/scene/Director.h"

namespace korvane::helper::layout {
namespace {

// Gives the x of the row's left edge. In a parent 400 wide, a row of 100 with offset 10 starts at
// 290 for Right and at 160 for Center. First and Last ignore the offset and read the boxes as they
// stand, so call this before any node is moved.
double rowStart(LinkMode mode, double offset, double width, const std::vector<Ref<Node>>& nodes) {
    const auto room = [&] { return nodes.front()->parent()->size().width - width; };
    switch (mode) {
        case LinkMode::Left: return offset;
        case LinkMode::Right: return room() - offset;
        case LinkMode::Center: return room() / 2 + offset;
        case LinkMode::Last: return nodes.back()->box().right() - width;
        case LinkMode::First: break;
    }
    return nodes.front()->box().x;
}

}  // namespace

Ref<Node> align(Ref<Node> node, std::string_view placement, const std::vector<double>& offsets) {
    if (!node->parent()) fail("Dock node must has parent!");
    const auto screen = screenSize();
    const auto box = node->box().size();
    const auto anchor = box.at(node->anchor());
    auto point = node->pos();
    for (int i = 0; i < std::ssize(placement); ++i) {
        // The offset is looked up before the letter is examined, so even an unknown letter uses up
        // its place.
        const double offset = checkedAt(offsets, i);
        switch (placement[i]) {
            case 'l': point.x = offset + anchor.x; break;
            // A position names the anchor, not the box's edge: on a screen 1000 wide, a box of 100
            // with its anchor at 50 and offset 20 goes to 930.
            case 'r': point.x = screen.width - box.width - offset + anchor.x; break;
            case 'h': point.x = (screen.width - box.width) / 2 + offset + anchor.x; break;
            case 'b': point.y = offset + anchor.y; break;
            case 't': point.y = screen.height - box.height - offset + anchor.y; break;
            case 'v': point.y = (screen.height - box.height) / 2 + offset + anchor.y; break;
            default: break;
        }
    }
    return node->pos(node->parent()->toLocal(point));
}

void fullScreen(Ref<Node> node, Vec2 factors) {
    if (!node->parent()) fail("must has parent");
    const auto screen = screenSize();
    const auto size = node->size();
    const auto point = node->parent()->toLocal(screen.at(node->anchor()));
    // An axis without size is skipped, which avoids a division by zero.
    if (factors.x > 0 && size.width > 0) node->scaleX(factors.x * screen.width / size.width).px(point.x);
    if (factors.y > 0 && size.height > 0) node->scaleY(factors.y * screen.height / size.height).py(point.y);
}

void addChildCenter(Ref<Node> parent, Ref<Node> child, Vec2 offset) {
    child->pos(parent->size().center() + offset).addTo(parent);
}

void addChildRight(Ref<Node> parent, Ref<Node> child, Vec2 offset) {
    // Half the width is taken off, so the child's right edge meets the parent's only if its anchor
    // is centred.
    child->pos(parent->size().at({1, 0.5}) + Vec2(-child->size().width / 2 - offset.x, offset.y)).addTo(parent);
}

void changeAnchor(Ref<Node> node, Vec2 anchor) {
    // The new anchor's point must be mapped into the parent before the anchor changes, because the
    // transform depends on the old one.
    node->pos(node->toParent().apply(node->size().at(anchor))).anchor(anchor);
}

Vec2 gridPos(int columns, Vec2 gap, Ref<Node> model, int index) {
    if (columns < 1) fail("a grid of {} columns has no cells", columns);
    const auto cell = model->box().size();
    // With 3 columns, index 5 gives column 1 and row 1, both counted from 0.
    const int column = (index - 1) % columns;
    const int row = (index - 1) / columns;
    return Vec2(column * (cell.width + gap.x), row * (cell.height + gap.y)) + cell.at(model->anchor());
}

void link(LinkMode mode, double offset, double gap, std::vector<Ref<Node>> nodes) {
    std::erase_if(nodes, [](const auto& node) { return !node; });
    if (nodes.empty()) return;
    // Starts one gap below zero because n nodes have n - 1 gaps: widths 50, 30 and 20 with gap 10
    // make 120.
    double width = -gap;
    for (const auto& node : nodes) width += node->box().width + gap;
    double x = rowStart(mode, offset, width, nodes);
    for (const auto& node : nodes) {
        node->px(x + node->anchor().x * node->box().width);
        x += node->box().width + gap;
    }
}

void resizeRich(Ref<Node> text) {
    text->size(text->child("rich")->size());
}

void track(Ref<Node> node, Color border, Color fill, double line_width) {
    const auto size = node->size();
    node->add<Shapes>()
        ->rect(Rect(size), fill)
        .outline({{0, 0}, size.at({1, 0}), size.at({1, 1}), size.at({0, 1})}, line_width, border)
        .dot(size.at(node->anchor()), 5 * line_width, border);
}

void dumpChild(Ref<Node> node) {
    for (const auto& child : node->children()) {
        log::info(
            "name:\t{}\ttype:\t{}\tlocal zorder:\t{}\tglobal zorder\t{}\twidth:\t{}\theight:\t{}\tisTouchEnabled:\t{}",
            child->name(), child->className(), child->zOrder(), child->globalZOrder(), child->size().width,
            child->size().height, child->touchable());
    }
}

}  // namespace korvane::helper::layout
