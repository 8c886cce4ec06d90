// The half of Node that maps spaces, draws, and finds what is in front.

#include <algorithm>
#include <cstdint>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Taken as the size of a cache line in bytes. It must be a power of two for the mask in prefetch
// to work.
constexpr std::size_t kLine = 64;
/// How far ahead of its turn a child is asked of the memory: far enough for the memory to answer meanwhile.
constexpr std::size_t kNodesAhead = 2;
/// What drawing a node reads: its own members and, after them, those of its kind, as a sprite's picture.
constexpr std::size_t kDrawnBytes = sizeof(Node) + 2 * kLine;

}  // namespace

void Node::prefetch(std::size_t bytes) const {
    const auto start = reinterpret_cast<std::uintptr_t>(this);
    // Rounds down to the start of a line, so that the last line is not missed when the node starts
    // within one: 100 bytes from address 100 touch the lines at 64, 128 and 192.
    for (auto line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

Transform Node::toParent() const {
    auto factor = props.scale;
    // Seen from the front, a turn about the vertical axis only narrows the node: 60 degrees halves
    // its width, and beyond 90 the cosine is negative and mirrors it.
    if (props.spin != 0) factor.x *= std::cos(radians(props.spin));
    auto transform = Transform::scaling(factor);
    if (props.rotation != 0) transform = Transform::rotation(props.rotation) * transform;
    // Shifts the result so that the anchor lands on the position. With size 100 by 50, anchor
    // (0.5, 0.5), scale 2 and position (200, 100), the anchor maps to (100, 50), so the origin is
    // (100, 50).
    const auto origin = props.pos - transform.apply(props.size.at(props.anchor));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toScreen() const {
    return parent_node ? parent_node->toScreen() * toParent() : toParent();
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto inverse = toScreen().inverse();
    // A node scaled to nothing has no inverse; its anchor point stands in for the answer.
    return inverse ? inverse->apply(world) : size().at(anchor());
}

bool Node::hitTest(Vec2 world) const {
    // The node itself is always tested, its ancestors only if they clip. The walk ends at a lifted
    // node, because clipping above it does not apply.
    for (const Node* node = this; node; node = node->props.global_z == 0 ? node->parent_node : nullptr) {
        if (node != this && !node->clips()) continue;
        const auto inverse = node->toScreen().inverse();
        if (!inverse || !Rect(node->size()).contains(inverse->apply(world))) return false;
    }
    return true;
}

Color Node::inheritedColor() const {
    return parent_node ? parent_node->passedColor(parent_node->shownColor()) : kWhite;
}

// Colour and opacity cascade separately. What does not cascade is passed on as white or 255, which
// leaves the children unchanged.
Color Node::passedColor(Color shown) const {
    return (props.cascade_color ? shown : kWhite).withAlpha(props.cascade_opacity ? shown.a : 255);
}

void Node::render(Canvas& canvas, const Transform& outer, Color inherited) {
    if (!props.visible) return;
    const Paint paint{outer * toParent(), inherited * props.color};
    if (props.clips) {
        canvas.clipped(Rect(size()), paint.transform, [&] { drawTree(canvas, paint); });
    } else {
        drawTree(canvas, paint);
    }
}

void Node::drawTree(Canvas& canvas, const Paint& paint) {
    const auto passed = passedColor(paint.color);
    bool self_drawn = false;
    // By index, because a node may lay out its children as it is drawn.
    for (std::size_t i = 0; i < child_nodes.size(); ++i) {
        if (i + kNodesAhead < child_nodes.size()) child_nodes[i + kNodesAhead]->prefetch(kDrawnBytes);
        Node& child = *child_nodes[i];
        // The node draws itself once, just before the first child at 0 or above: with children at
        // -1, 0 and 3 it comes second. A lifted child also triggers this, though it is not drawn
        // here.
        if (child.props.z_order >= 0 && !std::exchange(self_drawn, true)) drawSelf(canvas, paint);
        if (child.props.global_z == 0) child.render(canvas, paint.transform, passed);
    }
    // Reached when there are no children or all are below 0.
    if (!self_drawn) drawSelf(canvas, paint);
}

// The paint is a copy, so the flip, made about the node's centre, does not reach the children.
// Zero opacity skips only the node's own drawing.
void Node::drawSelf(Canvas& canvas, Paint paint) {
    if (paint.color.a == 0) return;
    if (props.flip_x || props.flip_y) {
        const Vec2 mirror{props.flip_x ? -1 : 1, props.flip_y ? -1 : 1};
        paint.transform = paint.transform * Transform::scaling(mirror, size().center());
    }
    paint.additive = props.additive;
    paint.grey = props.grey ? &*props.grey : nullptr;
    guarded([&] { draw(canvas, paint); });
}

std::vector<Node*> Node::layers() {
    std::vector<Node*> layers{this};
    if (director().lifted_nodes > 0) collectLifted(layers);
    // The sort is stable, so equals keep the order of the tree. A root at 0 with lifted nodes at 5
    // and -1 gives -1, root, 5.
    std::ranges::stable_sort(layers, {}, [](const Node* node) { return node->globalZOrder(); });
    return layers;
}

void Node::collectLifted(std::vector<Node*>& lifted) {
    if (!props.visible) return;
    for (auto* child : child_nodes) {
        if (child->props.global_z != 0) lifted.push_back(child);
        // Goes on below a lifted child too, since lifted nodes inside it form layers of their own.
        child->collectLifted(lifted);
    }
}

// Follows the order of drawTree, so the last node collected is the one in front. Lifted children
// are left out, as they belong to other layers.
void Node::collectTouchable(std::vector<Ref<Node>>& back_to_front) {
    if (!props.visible) return;
    const auto collect = [&](bool behind) {
        for (auto* child : child_nodes) {
            if ((child->zOrder() < 0) == behind && child->props.global_z == 0) child->collectTouchable(back_to_front);
        }
    };
    collect(true);
    if (props.touchable) back_to_front.emplace_back(this);
    collect(false);
}

}  // namespace engine
