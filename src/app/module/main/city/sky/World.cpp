/*
 * Runs the air battle on a timer of about sixty ticks a second. The world's children are its only
 * record: units are found by their type and shots by the Bullet state they carry. Each tick moves
 * the units on, fills up the groups and then tests the live shots against the enemies of their
 * side. A hit puts an explosion in the shot's place and hurts the unit.
 */
#include "app/module/main/city/sky/World.h"

#include <algorithm>

#include "app/helper/ui/AnimationHelper.h"
#include "app/module/main/city/sky/Unit.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane::sky {
namespace {

using helper::math::calcPosition;

constexpr double kTick = 0.016;
constexpr int kFewestOfAGroup = 2;
/// One tick in this many brings a supporting plane.
constexpr int kSupportOdds = 300;
constexpr double kEntrySpacing = 180;
constexpr int kEntryTries = 10;
constexpr int kExplosionZ = 10;

int roll(double low, double high) {
    return runtime().random.between(static_cast<int>(low), static_cast<int>(high));
}

}  // namespace

World::World(Size area, Answer<void(Ref<Node>)> click_callback) : click_callback(std::move(click_callback)) {
    name("sky_battle").size(area);
}

void World::onEnter() {
    perform([this] { perform([this] { tick(); }, kTick, {.count = -1}); }, 1);
}

// The result is a list of its own that holds references, so units may leave the world while a
// caller loops over it.
std::vector<Ref<Unit>> World::units() const {
    std::vector<Ref<Unit>> found;
    for (const auto& node : children()) {
        if (const auto unit = node.as<Unit>()) found.push_back(unit);
    }
    return found;
}

std::vector<Ref<Unit>> World::alive(Group group) const {
    auto found = units();
    std::erase_if(found, [=](const Ref<Unit>& unit) { return unit->is_dead || unit->kind.group != group; });
    return found;
}

// Dividing the world's x by its scale expresses it in the world's own units: at x 300 and scale
// 0.5, a supporter starts at -650.
Vec2 World::drawEntry(const Unit& unit) const {
    const auto [width, height] = size();
    if (unit.to_left) return {roll(width + 50, width + 100), roll(120, height - 50)};
    // A supporter comes all the way from the left edge of the sky.
    if (unit.is_support) return {-px() / scale() - 50, roll(200, height - 50)};
    return {roll(-100, -50), roll(120, height - 50)};
}

// Called from the unit's constructor, before it is a child, so it is not compared with itself. If
// all tries are crowded, the last place drawn stands.
void World::setBornPos(Unit& unit) const {
    const auto crowds = [&](const Ref<Unit>& other) {
        return other->to_left == unit.to_left && (other->pos() - unit.pos()).length() < kEntrySpacing;
    };
    for (int attempt = 0; attempt < kEntryTries; ++attempt) {
        unit.pos(drawEntry(unit));
        if (std::ranges::none_of(units(), crowds)) return;
    }
}

// Walks from the middle of the rear side round the four corners. A node of 60 by 25, anchored in
// its middle at (100, 100) with angle 0, has its rear at x 70 and spans 70 to 130 by 87.5 to
// 112.5. The given angle replaces the node's rotation, which for a mirrored plane differs from its
// heading.
Outline World::getObjectLines(const Node& node, std::optional<double> angle) {
    const double along = angle.value_or(node.rotation());
    const auto [width, height] = node.size();
    const auto back = node.pos() + calcPosition(along + 180, width * node.anchor().x);
    const auto c1 = back + calcPosition(along + 270, height / 2);
    const auto c2 = c1 + calcPosition(along, width);
    const auto c3 = c2 + calcPosition(along + 90, height);
    const auto c4 = c3 + calcPosition(along + 180, width);
    return {{{c1, c2}, {c2, c3}, {c3, c4}, {c4, c1}}};
}

std::optional<Vec2> World::isHit(const Outline& a, const Outline& b) {
    for (const auto& first : a) {
        for (const auto& second : b) {
            if (const auto point = helper::math::calcLineIntersection(first, second)) return point;
        }
    }
    return std::nullopt;
}

void World::tick() {
    // Units step first, so those that leave are already gone when reinforce counts.
    for (const auto& unit : units()) unit->step();
    reinforce();
    for (const auto& node : children()) {
        if (const auto* bullet = node->findState<Bullet>(); bullet && !bullet->is_dead) testBullet(*node, *bullet);
    }
}

// The count is taken before the draw, so one plane left becomes two or three. Supporters are left
// out of it and come on average every 4.8 seconds.
void World::reinforce() {
    const auto regulars = std::ranges::count(alive(Group::Planes), false, [](const auto& p) { return p->is_support; });
    if (regulars < kFewestOfAGroup) {
        for (int count = roll(1, 2); count > 0; --count) add<Plane>(*this);
    }
    if (std::ssize(alive(Group::Ufos)) < kFewestOfAGroup) {
        for (int count = roll(1, 2); count > 0; --count) add<UFO>(*this);
    }
    if (roll(1, kSupportOdds) == 1) add<Plane>(*this, true);
}

void World::testBullet(Node& shot, const Bullet& bullet) {
    const auto outline = getObjectLines(shot);
    for (const auto& target : alive(enemyOf(bullet.group))) {
        if (const auto point = isHit(outline, target->lines())) {
            // The bullet's data lives on the shot, so it must not be read after this call removes
            // the shot. Returning after the first hit lets a shot hurt one unit only.
            explode(shot, *point);
            return target->hurt();
        }
    }
}

void World::explode(Node& shot, Vec2 point) {
    const auto blast = helper::animation::createByName(shot.state<Bullet>().explode, {.end_action = act::remove()});
    blast->pos(point).addTo(this, kExplosionZ);
    shot.removeFromParent();
}

}  // namespace korvane::sky
