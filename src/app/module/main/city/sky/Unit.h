#pragma once

#include <optional>

#include "app/module/main/city/sky/World.h"

namespace korvane::sky {

constexpr Group enemyOf(Group group) {
    return group == Group::Planes ? Group::Ufos : Group::Planes;
}

/// A flier of the air battle. It places itself at its entry point and sets off; the caller adds it to the world.
class Unit : public Widget {
public:
    struct Weapon {
        double range;
        /// Seconds between shots.
        double interval;
        double bullet_speed;
        const char* bullet;
        const char* explode;
    };

    struct Kind {
        Group group;
        /// The animations of its body.
        const char *fly, *fire, *dead;
        /// The hit rectangle.
        Size size;
        Vec2 body_offset;
        int speed;
        Weapon weapon;
        /// Its picture and outline follow its heading.
        bool turns;
    };

    /// Leaves the world beyond its far side, or else aims and fires.
    void step();
    void hurt();
    Outline lines() const { return World::getObjectLines(*this, kind.turns ? dir : 0); }
    /// Whether it would take on an enemy in that direction.
    bool canAimAt(double bearing) const;

    const Kind& kind;
    const bool is_support;
    const bool to_left;
    bool is_dead = false;

protected:
    Unit(World& world, const Kind& kind, bool is_support);

    virtual Vec2 getFirePos() const = 0;

    /// The heading in degrees, clockwise from the right.
    double dir;

private:
    void onClick(const TouchEvent& event);
    void changeBody(const char* animation, std::optional<Action> at_end = {});
    Ref<Unit> findTarget() const;
    void updateTarget();
    void fire();
    void fly();
    void dead();

    const Ref<World> world;
    const int speed;
    int hp = 2;
    std::optional<double> last_fire_time;
    std::optional<double> last_dir_time;
};

class Plane : public Unit {
public:
    /// A supporter does not count towards the planes that the world keeps in the sky.
    explicit Plane(World& world, bool is_support = false);

protected:
    Vec2 getFirePos() const override { return pos() + helper::math::calcPosition(dir, size().width / 2); }
};

class UFO : public Unit {
public:
    explicit UFO(World& world);

protected:
    Vec2 getFirePos() const override { return pos() - Vec2(0, size().height / 2); }
};

}  // namespace korvane::sky
