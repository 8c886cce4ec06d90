#pragma once

#include <functional>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The base of the managers of the figures that live on the city's walking ground.
class CityLife : public Object {
public:
    using TapCallback = std::function<void(Ref<Node>)>;

protected:
    explicit CityLife(const Ref<Node>& main_node);

    /// A whole number between the whole parts of both bounds, which are included.
    static int draw(double low, double high);
    static bool percentChance(int percent) { return draw(1, 100) <= percent; }
    /// Draws lower figures in front.
    static void objZorder(Node& figure);

    /// A tap area on the ground that stands on the middle of its lower edge.
    Ref<Widget> addFigure(std::string name, Size size) const;
    /// A spot in the upper three quarters of the ground, from `left` on.
    Vec2 fixPos(double left) const;
    /// The first of ten spots that is farther than `distance` from all the others, or else the last.
    static Vec2 spotApart(const std::vector<Ref<Node>>& others, double distance, const std::function<Vec2()>& spot);

    const Ref<Node> panel_middle;
    const Ref<Node> panel_run;
};

}  // namespace korvane
