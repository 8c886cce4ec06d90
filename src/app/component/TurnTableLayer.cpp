#include "app/component/TurnTableLayer.h"

#include <cmath>
#include <numbers>

#include "app/face/Layouts.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kStartTurn = 7.5;
constexpr double kSlotDegrees = 360.0 / TurnTableLayer::kSlots;
constexpr double kRadius = 115;
constexpr double kPrizeScale = 0.5;
constexpr double kCountSize = 18;
constexpr double kSlowTurn = 180;
/// With the slow half turn, ten whole turns.
constexpr double kFastTurn = 3600 - kSlowTurn;
constexpr double kFastSeconds = 5;
constexpr double kSlowSeconds = 2;
constexpr double kRest = 0.3;
constexpr double kEaseRate = 5;
constexpr int kLightZ = 1;
constexpr int kPrizeZ = 2;

/// Moves a node to another parent, where it stands at the same point of the screen.
void moveKeepingPlace(const Ref<Node>& node, const Ref<Node>& into, int z) {
    const Vec2 at = node->parent()->toWorld(node->pos());
    into->addChild(node, z);
    node->pos(into->toLocal(at));
}

}  // namespace

TurnTableLayer::TurnTableLayer(const ConfigMsg_pb::MissionRewardList& prizes) {
    name("TurnTableLayer");
    // The layout's origin is the wheel's centre, at the widget's own.
    face = Layouts::loadJson("TurnTableLayer.csb");
    addChild(face);
    wheel = face->child("img_turntable");
    // The light turns with the wheel, under its prizes, on the slot that the pointer shows.
    light = wheel->child("img_select_light");
    light->zOrder(kLightZ).pos(slotPlace(kStartSlot));
    wheel->rotation(kStartTurn);
    for (int slot = 1; slot <= std::min(prizes.list_size(), kSlots); ++slot) {
        const auto& prize = prizes.list(slot - 1);
        addPrize(slot, prize.type_id(), prize.num(), prize.send() > 0);
    }
}

Vec2 TurnTableLayer::slotPlace(int slot) const {
    // Clockwise from three o'clock within the wheel, which the start turn brings to whole slots on screen.
    const double degrees = slot * kSlotDegrees - kStartTurn;
    const double radians = degrees * std::numbers::pi / 180;
    const auto centre = wheel->size() * 0.5;
    return {centre.width + kRadius * std::cos(radians), centre.height - kRadius * std::sin(radians)};
}

void TurnTableLayer::addPrize(int slot, int item_id, int count, bool precious) {
    const auto picture = helper::component::createItemImg(item_id);
    if (!picture) return;
    picture->name(fmt::format("prize_{}", slot));
    picture->scale(kPrizeScale).rotation((3 + slot) * kSlotDegrees);
    picture->pos(slotPlace(slot));
    wheel->addChild(picture, kPrizeZ);
    if (count > 1) {
        // A field is narrow at the picture's inner edge: a long count would run into its neighbours' fields.
        const auto label = make<Text>("x" + helper::mystring::wholeUnits(count));
        label->fontSize(kCountSize).outline(Outline{.width = 2});
        label->pos(picture->size().width / 2, 0).scale(1 / kPrizeScale);
        picture->addChild(label);
    }
    if (precious) {
        const auto sparkle = helper::particle::create("particle/ui/precious", {.auto_remove = false});
        sparkle->pos(picture->size().width / 2, picture->size().height / 2);
        picture->addChild(sparkle);
    }
}

void TurnTableLayer::onTurn(int steps) {
    // Out of the wheel while it turns, so that it can come back on the slot that then stands under the pointer.
    if (light->parent() == wheel) moveKeepingPlace(light, face, kLightZ);
    light->hide();
    wheel->stop();
    wheel->run(act::sequence({
        act::ease(act::rotateBy(kFastSeconds, kFastTurn + kSlotDegrees * steps), easing::rateOut(kEaseRate)),
        act::rotateBy(kSlowSeconds, kSlowTurn),
        act::delay(kRest),
        act::call([this](Node& turned) {
            turned.rotation(std::fmod(turned.rotation(), 360));
            moveKeepingPlace(light, wheel, kLightZ);
            light->rotation(kStartTurn - turned.rotation()).show();
        }),
    }));
}

}  // namespace korvane
