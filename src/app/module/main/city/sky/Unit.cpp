/*
 * Flies, aims, fires and ends the planes and UFOs of the air battle. The constructor places a unit
 * and sets it off; after that the world calls step on every tick, which removes a unit that has
 * left or lets it look for a target, steer and shoot. The heading in dir drives the flight, the
 * shots and the picture's rotation. Bullets and taps both lead to dead, whose flag takes the unit
 * out of the fight while its last animation still plays.
 */
#include "app/module/main/city/sky/Unit.h"

#include <cmath>

#include "app/helper/ui/AnimationHelper.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"

namespace korvane::sky {
namespace {

using helper::math::calcPosition;
using helper::math::calcRoation;

constexpr int kFlightTag = 1000;
constexpr double kFlightLength = 9999;
constexpr double kTurnInterval = 0.2;
constexpr double kSight = 1000;
/// How far a target may lie from the unit's way across the sky, and from its present heading, in degrees.
constexpr double kAimingCone = 15;
constexpr double kLargestTurn = 10;
constexpr double kBulletFade = 0.2;

constexpr Unit::Kind kPlane{.group = Group::Planes,
                            .fly = "city_plane_fly",
                            .fire = "city_plane_fire",
                            .dead = "city_plane_dead",
                            .size = {60, 25},
                            .body_offset = {-15, -1},
                            .speed = 300,
                            .weapon = {600, 0.8, 400, "city_plane_bullet", "city_plane_bullet_explode"},
                            .turns = true};

constexpr Unit::Kind kUfo{.group = Group::Ufos,
                          .fly = "city_ufo_fly",
                          .fire = "city_ufo_fire",
                          .dead = "city_ufo_dead",
                          .size = {32, 32},
                          .body_offset = {0, -10},
                          .speed = 200,
                          .weapon = {600, 0.85, 500, "city_ufo_bullet", "city_ufo_bullet_explode"},
                          .turns = false};

// The remainder brings the difference between -180 and 180, so headings on both sides of zero
// compare rightly: 350 and 10 give 20, not 340.
double angleBetween(double a, double b) {
    return std::abs(std::remainder(a - b, 360));
}

double now() {
    return runtime().clock.monotonic();
}

}  // namespace

Plane::Plane(World& world, bool is_support) : Unit(world, kPlane, is_support) {}

UFO::UFO(World& world) : Unit(world, kUfo, false) {}

// The kind is held by reference and must outlive the unit, as the constants above do. The heading
// is worked out from to_left, so to_left has to stay declared before dir.
Unit::Unit(World& world, const Kind& kind, bool is_support)
    : kind(kind),
      is_support(is_support),
      to_left(runtime().random.chance(0.5)),
      dir(to_left ? 180 : 0),
      world(world),
      speed(runtime().random.between(kind.speed - 20, kind.speed + 20)) {
    // The size comes first because changeBody centres the picture in it. The colour cascades
    // because hurt tints the unit, while the picture is its child.
    onTouch(handler(this, &Unit::onClick)).size(kind.size).cascadeColor(true);
    state<engine::DeliberateOverlap>() = {.reason = "a craft flies across the city's sky, behind its buildings",
                                          .passing = true};
    changeBody(kind.fly);
    world.setBornPos(*this);
    fly();
}

void Unit::onClick(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return;
    // A tap ends the unit whatever hp it has left, while bullets need two hits.
    dead();
    world->click_callback(this);
}

void Unit::hurt() {
    if (is_dead) return;
    if (--hp <= 0) return dead();
    run(act::repeat(act::sequence({act::tintTo(0.1, {255, 0, 0}), act::tintTo(0.1, kWhite)}), 2));
}

void Unit::changeBody(const char* animation, std::optional<Action> at_end) {
    const bool mirrored = kind.turns && to_left;
    const auto body = helper::animation::createByName(animation, {.end_action = std::move(at_end)});
    removeChild("body");
    body->name("body").flipX(mirrored).pos(size().center() + kind.body_offset * (mirrored ? -1 : 1)).addTo(this);
}

void Unit::step() {
    if (is_dead) return;
    const auto bounds = box();
    // Only the far side is tested, as a new unit starts outside the near one.
    const bool across = to_left ? bounds.right() < 0 : bounds.x > world->size().width;
    if (across || bounds.y > world->size().height || bounds.top() < 0) return removeFromParent();
    if (Rect(world->size()).contains(pos())) updateTarget();
}

// The first limit keeps a single turn small, the second keeps many turns from adding up. A unit
// flying right at heading 8 refuses a bearing of 17: it is only 9 from the heading, but more than
// 15 from the straight way.
bool Unit::canAimAt(double bearing) const {
    return angleBetween(bearing, dir) <= kLargestTurn && angleBetween(bearing, to_left ? 180 : 0) <= kAimingCone;
}

Ref<Unit> Unit::findTarget() const {
    const auto distance = [this](const Ref<Unit>& other) { return (other->pos() - pos()).length(); };
    Ref<Unit> nearest;
    for (const auto& enemy : world->alive(enemyOf(kind.group))) {
        if (distance(enemy) > kSight || !canAimAt(calcRoation(pos(), enemy->pos()))) continue;
        if (!nearest || distance(enemy) < distance(nearest)) nearest = enemy;
    }
    return nearest;
}

void Unit::updateTarget() {
    const auto target = findTarget();
    if (!target) return;
    // The first target is turned to at once, later corrections wait for the interval. In between,
    // shots still go along the last heading.
    if (!last_dir_time || now() - *last_dir_time > kTurnInterval) {
        last_dir_time = now();
        dir = calcRoation(pos(), target->pos());
        fly();
    }
    if ((target->pos() - pos()).length() < kind.weapon.range) fire();
    // A picture flying left is already mirrored, so heading 180 must give it rotation 0.
    if (kind.turns) rotation(to_left ? dir - 180 : dir);
}

void Unit::fire() {
    const auto& weapon = kind.weapon;
    if (last_fire_time && now() - *last_fire_time < weapon.interval) return;
    last_fire_time = now();

    const auto shot = helper::animation::createByName(weapon.bullet);
    shot->state<Bullet>() = {kind.group, weapon.explode};
    // Anchored at its rear end, the shot begins at the muzzle. It is a child of the world, not of
    // the unit, and so flies on when its shooter is gone.
    shot->anchor(0, 0.5).pos(getFirePos()).rotation(dir).addTo(world);
    const auto overrun = act::moveBy(kBulletFade, calcPosition(dir, kBulletFade * weapon.bullet_speed));
    // A plane's shot flies 600 at 400 a second, so 1.5 seconds. It is then marked dead, which ends
    // its hit tests, and drifts 80 further while it fades.
    shot->run(act::sequence({act::moveBy(weapon.range / weapon.bullet_speed, calcPosition(dir, weapon.range)),
                             act::call([](Node& spent) { spent.state<Bullet>().is_dead = true; }),
                             act::spawn({overrun, act::fadeOut(kBulletFade)}), act::remove()}));
    changeBody(kind.fire, act::call([this] { changeBody(kind.fly); }));
}

void Unit::fly() {
    // The old move has to stop first, or both headings would act on the unit together.
    stop(kFlightTag).run(act::moveBy(kFlightLength / speed, calcPosition(dir, kFlightLength)), kFlightTag);
}

void Unit::dead() {
    is_dead = true;
    stop(kFlightTag).touchable(false);
    changeBody(kind.dead, act::call([this] { removeFromParent(); }));
}

}  // namespace korvane::sky
