/*
 * Places layers against the node's own movement, in updates and again before drawing.
 */
#include "engine/render/Parallax.h"

namespace engine {

Parallax::Parallax() {
    updates(true);
}

Parallax& Parallax::addLayer(Ref<Node> layer, int z, Vec2 ratio, Vec2 offset) {
    addChild(layer, z);
    planes.push_back({std::move(layer), ratio, offset});
    arrange();
    return *this;
}

void Parallax::arrange() {
    std::erase_if(planes, [this](const Plane& plane) { return !plane.node || plane.node->parent().get() != this; });
    const auto travelled = -toLocal({});
    for (const auto& [node, ratio, offset] : planes) {
        // Layers inherit this node's movement, so only the difference is added: moved by 100 with
        // ratio 0.5, a layer gets -50 and travels 50.
        node->pos(offset + Vec2(travelled.x * (ratio.x - 1), travelled.y * (ratio.y - 1)));
    }
}

void Parallax::drawTree(Canvas& canvas, const Paint& paint) {
    // An action may have moved the node since this frame's update.
    arrange();
    Node::drawTree(canvas, paint);
}

}  // namespace engine
