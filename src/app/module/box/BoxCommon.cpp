#include "app/module/box/BoxCommon.h"

#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/system/ServerTime.h"
#include "engine/base/Runtime.h"

namespace korvane::box {
namespace {

constexpr double kMerchantDelay = 0.6;
constexpr double kPoll = 0.5;
constexpr int kPollTag = 73;

}  // namespace

void showMerchant(Ref<Node> placeholder) {
    placeholder->perform(
        [placeholder] {
            const auto merchant = helper::armature::createByName("beibaoshangren");
            if (!merchant) return;
            merchant->pos(placeholder->size().width / 2, 0).scale(-1, 1).opacity(0);
            merchant->play("stand_090_01", true);
            placeholder->addChild(merchant->name("merchant"));
            merchant->run(act::fadeIn(0.3));
        },
        kMerchantDelay);
}

Ref<Node> addGlow(Ref<Node> picture, double sparkle_scale) {
    const auto glow = clone(picture);
    glow->name("particle_light").additive(true).anchor(kCenter).pos(picture->size().center()).scale(1).opacity(0);
    picture->addChild(glow);
    glow->run(act::forever(act::sequence({
        act::spawn({act::scaleTo(0.4, 1.15), act::fadeTo(0.4, 90)}),
        act::spawn({act::scaleTo(0.4, 1), act::fadeTo(0.4, 0)}),
        act::delay(0.8),
    })));
    const auto sparkle = helper::particle::create("particle/ui/lottery_point_box_light");
    sparkle->scale(sparkle_scale);
    helper::layout::addChildCenter(picture, sparkle);
    return glow;
}

void bob(Ref<Node> node) {
    node->run(act::bob(1, {0, -5}));
}

void pollServerTime(Ref<Node> owner) {
    owner->run(act::forever(act::sequence({act::delay(kPoll), act::call([] { server_time::ask(); })})), kPollTag);
}

}  // namespace korvane::box
