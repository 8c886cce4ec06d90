#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A node that shows lines and filled shapes, in the order in which they were added.
/// However far it is scaled down, a line stays a pixel wide.
class Shapes : public Node {
public:
    /// With round ends.
    Shapes& line(Vec2 from, Vec2 to, double width, Color color);
    /// A closed line through the corners.
    Shapes& outline(const std::vector<Vec2>& corners, double width, Color color);
    /// It may be concave, but its edges must not cross.
    Shapes& polygon(std::vector<Vec2> corners, Color color);
    Shapes& rect(const Rect& rect, Color color);
    /// A filled circle.
    Shapes& dot(Vec2 center, double radius, Color color);
    /// The outline of a circle.
    Shapes& circle(Vec2 center, double radius, double width, Color color);
    Shapes& clear();

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    struct Figure {
        /// Gets the length of one pixel in the node's space.
        std::function<std::vector<Vec2>(double pixel)> triangles;
        Color color;
    };

    Shapes& addFixed(std::vector<Vec2> triangles, Color color);

    std::vector<Figure> figures;
};

}  // namespace engine
