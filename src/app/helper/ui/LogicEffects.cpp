/*
 * Plays short effects for gains and upgrades by attaching animations, particles and texts to nodes
 * and timing them with actions. A star upgrade flashes the earlier places, then flies a star in
 * over a blocking popup and changes the last place's picture on landing. Skill texts go straight
 * onto the running scene, while a drop tip stands beside its anchor and is found again by name,
 * with its activity kept as state on the node.
 */
#include "app/helper/ui/LogicEffects.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace korvane::helper::logic {
namespace {

constexpr auto kStarPicture = "#ui/public/hex_star.png";
constexpr int kTopStar = 5;
constexpr double kFlashInterval = 0.2;
constexpr auto kDropTipName = "_multi_drop_tip_";

// Remembers which activity a tip was made for, so that `addMultiDropTip` can tell whether the one
// already shown still fits.
struct DropTip {
    int activity = 0;
};

void launchFirework(Node& node) {
    constexpr int kMargin = 100;
    auto& random = runtime().random;
    const auto burst = animation::createByName("win_fireworks", {.end_action = act::remove()});
    const double scale = burst->scale() * random.between(6, 10) / 10;
    const Vec2 spot{random.real(kMargin, screenSize().width - kMargin),
                    random.real(kMargin, screenSize().height - kMargin)};
    // A burst lies over whatever stands at its spot for the moment that it lasts.
    burst->state<engine::DeliberateOverlap>() = {.reason = "a firework bursts over the screen for a moment",
                                                 .passing = true};
    // The scale also sets the depth, so larger bursts lie over smaller ones: a scale of 0.8 adds 8
    // to the popup level.
    burst->scale(scale).pos(node.toLocal(spot)).addTo(node, kPopupZ + static_cast<int>(10 * scale));
}

void addLight(Ref<Node> icon, std::string_view name, double pause) {
    const auto light = component::addAnimation(icon, name, {.play = {.pause = pause}, .offset = {3, 3}});
    // The glint runs over the counter's icon and its count now and then, and is gone again.
    light->state<engine::DeliberateOverlap>() = {.reason = "a glint runs over a counter for a moment", .passing = true};
}

void landStar(Ref<Node> star) {
    if (const auto image = star.as<Image>()) image->texture(kStarPicture);
    if (const auto sprite = star.as<Sprite>()) sprite->texture(kStarPicture);
    layout::addChildCenter(star, particle::create("particle/ui/star_smoke")->zOrder(-1));
    layout::addChildCenter(star, particle::create("particle/ui/star_light")->zOrder(100));
}

/// The flying star belongs to the blocking layer, so the block ends whatever becomes of the screen's own nodes.
void flyStar(Ref<Node> star, double delay, Ref<Node> shaken) {
    constexpr double kFlight = 0.5;
    // Opened before the delay starts, so the block also covers the time in which the earlier stars
    // flash.
    const auto block = Router::openPopup<PopupLayer>(PopupOptions{.opacity = 0});
    const auto flying = block->add<Sprite>(kStarPicture);
    flying->scale(5).opacity(0).pos(screenSize().width + 200, screenSize().height + 50);
    // The target is read now, not at take-off, so the star's place must already be laid out and
    // should stay still until the landing.
    const auto jump = act::ease(act::jumpTo(kFlight, star->worldBox().center(), -360, 1), easing::rateIn(2));
    const auto land = [block, star, shaken] {
        block->removeFromParent();
        if (star) landStar(star);
        if (shaken) action::shakeNodeScale(shaken);
    };
    // The landing comes 0.6 s after the delay: 0.5 s of flight and a rest of 0.1 s. For star 3,
    // whose delay is 0.4 s, that is 1 s after the call.
    flying->run(act::sequence({act::delay(delay), act::spawn({act::fadeIn(kFlight), act::scaleTo(kFlight, 1), jump}),
                               act::delay(0.1), act::call(land)}));
}

// For the energy purchase a value of 32 gives "times" 3 and "num" 2; any other activity passes its
// whole value as "num". Without an anchor the tip is returned with no parent.
Ref<Node> makeDropTip(int activity, int value, const MultiDropTip& options) {
    // The energy event packs two figures into its value.
    const auto text = activity == LogicMsg_pb::Activity_MultiBuyEnergy
                          ? LANG(options.text_key, {{"times", value / 10}, {"num", value % 10}})
                          : LANG(options.text_key, {{"num", value}});
    RichTextOptions lettering{.font_size = options.font_size};
    if (options.width) lettering.content_size = Size(*options.width, 0);
    const auto tip = make<RichText>(text, lettering);
    tip->name(kDropTipName).state<DropTip>().activity = activity;
    if (const auto& anchor = options.anchor) {
        tip->anchor(anchor->anchor()).py(anchor->py()).addTo(anchor->parent());
        // True for After in the left-to-right edition and for Before in the right-to-left one: the
        // tip then goes to the anchor's right, otherwise 20 to its left. First and Last are chosen
        // so that the anchor itself never moves. With the anchor at 100 and 60 wide, the tip
        // starts at 160, or ends at 80.
        if ((options.side == MultiDropTip::Side::After) == ISLEFT()) {
            layout::link(layout::LinkMode::First, 0, 0, {anchor, tip});
        } else {
            layout::link(layout::LinkMode::Last, 0, 20, {tip, anchor});
        }
    }
    return tip->run(action::createMoveBackAction({8, 0}, 0.6));
}

}  // namespace

void playWinFireworks(Ref<Node> node, int count) {
    // The first burst goes off at once and the others follow 0.3 s apart.
    node->perform([node] { launchFirework(*node); }, 0.3, {.count = count, .call_first = true});
}

void addCoinLight(Ref<Node> icon, double pause) {
    addLight(icon, "coin_light", pause);
}

void addDiamondLight(Ref<Node> icon, double pause) {
    addLight(icon, "diamond_light", pause);
}

void addEnergyLight(Ref<Node> icon, double pause) {
    addLight(icon, "energy_light", pause);
}

void addHonorLight(Ref<Node> icon, double pause) {
    addLight(icon, "honor_light", pause);
}

void starUpEffect(std::vector<Ref<Node>> stars, int star, StarOwner owner, Ref<Node> shaken) {
    // The list runs from the left, but in the right-to-left edition star 1 is the rightmost. The
    // vector is a copy, so the caller's order is untouched.
    if (!ISLEFT()) std::ranges::reverse(stars);
    for (int i = 0; i < std::ssize(stars); ++i) {
        const auto place = stars[i];
        const auto flash = [place] {
            component::addAnimation(place, "upstar_flash", {.play = {act::remove()}, .offset = {3, -1}});
        };
        // For star 3 the first two places flash at 0 and 0.2 s, and the star for the third sets
        // off at 0.4 s. Later places get neither.
        if (i + 1 < star) place->perform(flash, i * kFlashInterval);
        if (i + 1 == star) flyStar(place, i * kFlashInterval, shaken);
        if (star >= kTopStar && config().game.SHOW_STAR5_EFFECT) action::addStarEffect(place);
    }
    // Needs exactly five stars, and runs at once rather than when the star has landed.
    if (star == kTopStar && owner != StarOwner::Hero) {
        pop::share(owner == StarOwner::Carrier ? ShareType::CARRIER5 : ShareType::GUN5);
    }
}

void popSkillUp(Ref<Node> node, std::string_view text) {
    // Taken in world coordinates because the texts are added to the scene, not to the node.
    const auto start = node->worldBox().center() + Vec2(40, -10);
    // The text rises for 0.8 s and fades during the second half of that. A node 120 high gives a
    // rise of 50.
    const auto rise = act::spawn(
        {act::moveBy(0.8, {0, node->size().height / 2 - 10}), act::sequence({act::delay(0.4), act::fadeOut(0.4)})});
    double delay = 0;
    for (const auto& part : mystring::split(text, "|")) {
        const auto gain = make<RichText>("<g>" + part, RichTextOptions{.font_size = 18});
        // Hidden until its own delay is over, or all the parts would show at the start in one
        // heap.
        gain->hide().anchor(kCenter).pos(start).zOrder(kPopupZ);
        if (const auto scene = director().scene()) {
            scene->addChild(gain->run(act::sequence({act::delay(delay), act::show(), rise, act::remove()})));
        }
        // Less than the 0.8 s that a part lasts, so neighbours overlap by 0.3 s. Three parts start
        // at 0, 0.5 and 1 s, and the last is gone at 1.8 s.
        delay += 0.5;
    }
}

Ref<Node> addMultiDropTip(int activity, const MultiDropTip& options) {
    const auto value = state::comm().activeButton(activity);
    if (!value) return nullptr;
    // The search covers the anchor's parent, so anchors that share a parent share one tip. Without
    // an anchor nothing is searched and each call with a positive value makes a new tip.
    if (const auto shown = options.anchor ? options.anchor->parent()->child(kDropTipName) : nullptr) {
        // A tip for the same activity is handed back as it stands, so repeated calls don't stack
        // tips. A value of 0 or another activity removes it first.
        if (*value > 0 && shown->state<DropTip>().activity == activity) return shown;
        shown->removeFromParent();
    }
    return *value > 0 ? makeDropTip(activity, *value, options) : nullptr;
}

}  // namespace korvane::helper::logic
