/*
 * Turns a screen point into a push through worldboss::stickPush, draws it on ring and knob and
 * reports it to on_push; resetPos only brings the picture back and reports nothing.
 */
#include "app/module/worldboss/JoyStick.h"

#include "app/face/Layouts.h"
#include "app/module/worldboss/WorldBossRules.h"
#include "engine/action/Actions.h"
#include "engine/widget/Panel.h"

namespace korvane {
namespace {

constexpr Size kStickSize{171, 166};
constexpr double kReturnSeconds = 0.1;

}  // namespace

JoyStick::JoyStick(OnPush push) : on_push(std::move(push)) {
    name("JoyStick");
    size(kStickSize);
    anchor({0.5, 0.5});
    const auto root = Layouts::loadJson("JoyStick.csb");
    addChild(root);
    knob = root->child("btn_direction");
    ring = root->child("direction_bg");
}

void JoyStick::setPos(Vec2 world) {
    const Vec2 centre{kStickSize.width / 2, kStickSize.height / 2};
    const auto push = worldboss::stickPush(toLocal(world) - centre);
    if (!push) return;
    ring->rotation(push->angle);
    // The glide that resetPos started may still be running and would go on pulling the knob to the
    // centre.
    knob->stop();
    knob->pos(centre + push->knob);
    if (on_push) on_push(push->knob, push->ratio);
}

void JoyStick::resetPos() {
    ring->rotation(0);
    knob->stop();
    knob->run(act::moveTo(kReturnSeconds, {kStickSize.width / 2, kStickSize.height / 2}));
}

}  // namespace korvane
