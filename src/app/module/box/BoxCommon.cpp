/*
 * Builds what the two box screens have in common and helps carry a draw from its request to its
 * result. A screen calls openOn first, since the merchant and the glow go on nodes of the layout
 * it loads. For a draw the screen takes a stake before the request goes out, and showResult later
 * joins that stake to the entries the server drew.
 */
#include "app/module/box/BoxCommon.h"

#include "app/component/GunDisplay.h"
#include "app/component/TopBar.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/system/Screens.h"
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
    // As a child the copy already takes on the picture's scale, so its own is set to 1 and its
    // centre to the picture's middle.
    glow->name("particle_light").additive(true).anchor(kCenter).pos(picture->size().center()).scale(1).opacity(0);
    picture->addChild(glow);
    // One pulse lasts 1.6 seconds: 0.4 growing and lighting up, 0.4 shrinking and fading out, then
    // 0.8 unseen.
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
    // The delay stands before the call, so the first question goes out half a second after this,
    // not at once.
    owner->run(act::forever(act::sequence({act::delay(kPoll), act::call([] { server_time::ask(); })})), kPollTag);
}

Ref<Node> openOn(Node& scene, const char* layout) {
    constexpr int kTopBarZ = 1000;
    constexpr double kLeaving = 0.3;
    helper::logic::addMapSprite(&scene, "treasure_bg.jpg");
    auto root = Layouts::loadJson(scene, layout);
    scene
        .add<TopBar>(owned(&scene,
                           [] {
                               Router::enterScene(
                                   "MainScene",
                                   {.kind = Transition::Kind::CrossFade, .seconds = kLeaving, .color = kBlack});
                           }))
        ->zOrder(kTopBarZ);
    return root;
}

Stake stake(int draws, std::string price) {
    return {.draws = draws, .price = std::move(price), .owned_guns = GunUtil::ownedGunKinds()};
}

void showResult(DrawResultArgs args, Stake stake, const ConfigMsg_pb::MissionRewardList& drawn, int first) {
    if (director().scene()->child(kResultName)) return;
    args.need_price = std::move(stake.price);
    args.draws = stake.draws;
    args.owned_guns = std::move(stake.owned_guns);
    // A first of 0 takes the whole list; a first at or past its size leaves the result without
    // entries.
    for (int place = first; place < drawn.list_size(); ++place) {
        const auto& entry = drawn.list(place);
        args.drawn.push_back({entry.type_id(), static_cast<int>(entry.num())});
    }
    Router::openPopup(std::move(args));
}

}  // namespace korvane::box
