#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node whose layers follow its movement over the screen at different speeds, which gives depth.
class Parallax : public Node {
public:
    Parallax();

    /// When this node moves by d, the layer moves by `ratio` times d. It stands at `offset`
    /// while this node's origin is at the screen's.
    Parallax& addLayer(Ref<Node> layer, int z, Vec2 ratio, Vec2 offset = {});
    /// Places the layers now. That happens by itself in every frame.
    void arrange();

protected:
    void update(double) override { arrange(); }
    void drawTree(Canvas& canvas, const Paint& paint) override;

private:
    struct Plane {
        Ref<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    std::vector<Plane> planes;
};

}  // namespace engine
