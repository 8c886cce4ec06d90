#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/text/Math.h"
#include "engine/widget/Widget.h"

namespace korvane::sky {

class Unit;

enum class Group { Planes = 1, Ufos = 2 };

/// The four sides of a turned rectangle.
using Outline = std::array<helper::math::Segment, 4>;

/// The mark of a shot among the world's children.
struct Bullet {
    Group group = Group::Planes;
    const char* explode = "";
    /// It has flown its range, and only fades.
    bool is_dead = false;
};

/// The toy air battle over the city: planes and UFOs hunt each other in a rectangle of sky, and a tap downs either.
class World : public Widget {
public:
    World(Size area, Answer<void(Ref<Node>)> click_callback);

    /// The units of a group that are not dead, oldest first.
    std::vector<Ref<Unit>> alive(Group group) const;
    /// Puts a new unit outside the side from which it enters, if it can clear of those that fly its way.
    void setBornPos(Unit& unit) const;

    static Outline getObjectLines(const Node& node, std::optional<double> angle = {});
    /// Where the two first cross.
    static std::optional<Vec2> isHit(const Outline& a, const Outline& b);

    const Answer<void(Ref<Node>)> click_callback;

protected:
    void onEnter() override;

private:
    void tick();
    void reinforce();
    void testBullet(Node& shot, const Bullet& bullet);
    void explode(Node& shot, Vec2 point);
    std::vector<Ref<Unit>> units() const;
    Vec2 drawEntry(const Unit& unit) const;
};

}  // namespace korvane::sky
