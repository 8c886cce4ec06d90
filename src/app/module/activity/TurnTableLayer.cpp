/*
 * Builds a wheel of prizes from a layout and spins it. The prizes are children of the wheel and
 * turn with it. The highlight is a child too, so it is hidden for a spin and placed afresh once
 * the wheel rests. The wheel's rotation is the one state that the drawing and the spin share.
 */
#include "app/module/activity/TurnTableLayer.h"

#include <cmath>
#include <numbers>

#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/system/Layouts.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr double kStartRotation = 7.5;
constexpr double kSlotDegrees = 30;
constexpr double kSlotRadius = 115;
constexpr double kPrizeScale = 0.75;
constexpr int kHighlightZ = 1;
constexpr int kPrizeZ = 2;
constexpr double kCountSize = 24;
/// Ten full turns: most of them eased to a stop, the last half-turn at a steady pace, and a pause.
constexpr double kEasedDegrees = 3420;
constexpr double kEasedSeconds = 5;
constexpr double kEaseRate = 5;
constexpr double kSteadyDegrees = 180;
constexpr double kSteadySeconds = 2;
constexpr double kRestSeconds = 0.3;

// The minus is there because y grows upwards: 90 degrees gives (0, -radius), straight down, and
// 270 gives (0, radius), the top.
Vec2 clockwise(double degrees, double radius) {
    const double radians = degrees * std::numbers::pi / 180;
    return {radius * std::cos(radians), -radius * std::sin(radians)};
}

}  // namespace

TurnTableLayer::TurnTableLayer(const std::vector<ConfigMsg_pb::MissionReward>& prizes) {
    name("TurnTableLayer");
    main_node = Layouts::loadJson("TurnTableLayer.csb");
    size(main_node->size());
    addChild(main_node);
    wheel = main_node->child("img_turntable");
    wheel->rotation(kStartRotation);
    highlight = wheel->child("img_select_light");
    highlight->zOrder(kHighlightZ);
    placeHighlight();
    // Twelve slots of 30 degrees fill the circle, so prizes after the twelfth are left out.
    for (int slot = 1; slot <= static_cast<int>(prizes.size()) && slot <= 12; ++slot) addSlot(slot, prizes[slot - 1]);
}

void TurnTableLayer::addSlot(int slot, const ConfigMsg_pb::MissionReward& prize) {
    const auto picture = helper::component::createItemImg(prize.type_id());
    const Vec2 centre = wheel->size().center();
    // The starting tilt is taken off here because the wheel adds it back: slot 9 is placed at
    // 262.5 degrees and appears at 270, the top.
    picture->anchor(kCenter)
        .pos(centre + clockwise(kSlotDegrees * slot - kStartRotation, kSlotRadius))
        .rotation((3 + slot) * kSlotDegrees)
        .scale(kPrizeScale)
        .zOrder(kPrizeZ)
        .name(fmt::format("slot_{}", slot));
    wheel->addChild(picture);
    if (prize.num() > 1) {
        const auto count = make<RichText>(fmt::format("x{}", prize.num()), RichTextOptions{.font_size = kCountSize});
        count->anchor({0.5, 0.5}).pos(picture->size().width / 2, 0);
        picture->addChild(count);
    }
    if (prize.send() > 0) {
        if (const auto sparkle = helper::particle::create("particle/ui/precious", {.auto_remove = false})) {
            sparkle->pos(picture->size().center());
            picture->addChild(sparkle);
        }
    }
}

void TurnTableLayer::placeHighlight() {
    // The point at the top of the wheel, in the frame of the wheel as it is turned now.
    const double turned = wheel->rotation();
    // After a turn of 3 slots the wheel stands at 97.5, so the angle is -187.5, the same as 172.5,
    // where slot 6 was placed.
    const Vec2 top = clockwise(-90 - turned, kSlotRadius);
    highlight->anchor(kCenter).pos(wheel->size().center() + top).rotation(kStartRotation - turned).show();
}

void TurnTableLayer::onTurn(int steps) {
    highlight->hide();
    wheel->stop();
    // 3420 and 180 degrees make ten whole turns, so only the 30 degrees per step change which slot
    // ends on top.
    wheel->run(act::sequence({
        act::ease(act::rotateBy(kEasedSeconds, kEasedDegrees + kSlotDegrees * steps), easing::rateOut(kEaseRate)),
        act::rotateBy(kSteadySeconds, kSteadyDegrees),
        act::delay(kRestSeconds),
        act::call([this] {
            // Drops the whole turns, or the angle would grow by 3600 and more with every spin.
            wheel->rotation(std::fmod(wheel->rotation(), 360));
            placeHighlight();
        }),
    }));
}

}  // namespace korvane
