/*
 * Puts up a cake with fireworks around it and releases balloons on a timer. All three are built by
 * `createArmature`, which links a tap to `onObjClick` and the end of a movement to
 * `objArmatureEvent`. A tap just starts a movement; the reward callback follows when that has
 * ended, and for fireworks after the rocket has burst.
 */
#include "app/module/main/city/life/MainAnniversary.h"

#include <cmath>

#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr auto kStand = "stand";
constexpr auto kPlay = "play";
constexpr auto kFloat = "stand_090_01";
constexpr auto kBurst = "deadpve_090_01";
constexpr int kMostBalloons = 6;

}  // namespace

MainAnniversary::MainAnniversary(const Ref<Node>& main_node, std::function<void()> click_callback)
    : CityLife(main_node), click_callback(std::move(click_callback)) {
    // The fireworks are placed relative to the cake, so the cake comes first.
    createFires(createCake());
    createBalloonTimer();
}

Ref<Widget> MainAnniversary::createArmature(Kind kind, const std::string& name, Size tap_area, Vec2 picture_offset) {
    const auto on_movement = [this, kind](Armature& body, MovementEvent event, const std::string&) {
        // The idle movements loop and are not meant here; the end of one that plays once is what
        // leads to the reward.
        if (event == MovementEvent::Complete) objArmatureEvent(kind, body);
    };
    const auto body = helper::armature::createByName(name, {owned(this, on_movement)});
    const auto object = addFigure(name, tap_area);
    body->play(kind == Kind::Balloon ? kFloat : kStand, true);
    body->name("armature").anchor(0, 0).pos(picture_offset).addTo(object);
    object->anchor(0, 0);
    object->onTouch([kind, body](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) onObjClick(kind, *body);
    });
    return object;
}

Vec2 MainAnniversary::createCake() {
    const auto cake = createArmature(Kind::Cake, "zhouniandangao", {210, 150}, {-60, -15});
    objZorder(cake->pos(panel_run->size().center() + Vec2(200, 15)));
    return cake->pos();
}

void MainAnniversary::createFires(Vec2 cake) {
    for (const int x : {-350, -250, -150, 380, 480, 580}) {
        const auto box = createArmature(Kind::Fireworks, fmt::format("yhbzx0{}", draw(1, 2)), {80, 80}, {-35, -15});
        objZorder(box->anchor(0.5, 0).pos(cake + Vec2(x, 0)).scale(0.8));
    }
}

void MainAnniversary::createBalloonTimer() {
    const auto tick = [this] {
        // With n balloons out the chance per second is (6 - n) in (7 - n): 6 in 7 for none, 1 in 2
        // for five, and none at six.
        if (draw(0, kMostBalloons - std::ssize(balloons)) > 0) releaseBalloon();
    };
    panel_run->perform(owned(this, tick), 1, {.count = -1});
}

void MainAnniversary::releaseBalloon() {
    const auto balloon = draw(1, 2) == 1 ? createArmature(Kind::Balloon, "qiqiu1", {140, 140}, {0, -130})
                                         : createArmature(Kind::Balloon, "qiqiu2", {120, 120}, {0, -110});
    balloon->pos(getBalloonPos()).zOrder(1000).opacity(0);
    // Balloons that start higher up look farther away: 1 at a height of 10, about 0.71 at 100. The
    // position must be set before, and its lowest draw of 10 keeps the divisor above zero.
    balloon->scale(std::pow(10 / balloon->py(), 0.15));
    balloon->run(act::sequence({act::spawn({act::fadeIn(0.5), act::moveBy(6, {0, draw(640, 840)})}),
                                act::call([this, balloon] { removeBalloon(balloon); })}));
    balloons.push_back(balloon);
}

Vec2 MainAnniversary::getBalloonPos() const {
    const auto ground = panel_run->size();
    return spotApart(balloons, 180, [&] { return Vec2(draw(100, ground.width), draw(10, ground.height + 100)); });
}

// Reached from the end of the rise and from the end of the burst. Taking the reference by value
// keeps the node alive through both steps.
void MainAnniversary::removeBalloon(Ref<Node> balloon) {
    std::erase(balloons, balloon);
    balloon->removeFromParent();
}

void MainAnniversary::onObjClick(Kind kind, Armature& body) {
    // A tap during a running movement is ignored, so it cannot restart it or earn twice.
    if (body.movement() != kStand && body.movement() != kFloat) return;
    if (kind != Kind::Balloon) {
        body.play(kPlay, false);
        return;
    }
    helper::music::playSound("qiqiubaozha");
    // It stops where it is hit: at the end of its rise it would go before it has paid.
    body.play(kBurst, false).parent()->stop();
}

void MainAnniversary::objArmatureEvent(Kind kind, Armature& body) {
    // Fetched first, because a balloon is taken off the ground below. The tap had stopped its
    // rise, and with it the removal at the top, so that falls to this method.
    const auto object = body.parent();
    if (kind == Kind::Balloon) {
        removeBalloon(object);
    } else {
        body.play(kStand, true);
    }
    // Fireworks pay later, from the rocket's burst.
    if (kind == Kind::Fireworks) return emitFireworks(object->pos());
    click_callback();
}

void MainAnniversary::emitFireworks(Vec2 box) {
    helper::music::playSound("yanhua");
    const auto burst = [this](Node& rocket) {
        const auto sparks = helper::particle::create(fmt::format("particle/ui/newyear_fireworks{}", draw(1, 4)));
        sparks->pos(rocket.pos()).scale(draw(70, 130) / 100.0).addTo(panel_run);
        // Timed on the ground and not on the rocket, which is removed right after the burst.
        panel_run->perform(click_callback, 1);
    };
    const auto rocket = helper::particle::create("particle/ui/newyear_fireworks_emit");
    rocket->pos(box + Vec2(0, 80)).addTo(panel_run);
    rocket->run(act::sequence({act::moveBy(0.4, {0, draw(400, 500)}), act::call(burst), act::remove()}));
}

}  // namespace korvane
