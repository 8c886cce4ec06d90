/*
 * Drops the title logo from triple size to its own, then shakes `shake_node` while the logo
 * bounces, and lets it glint 0.1 seconds after the bounce. The constructor starts the whole chain,
 * so the node needs no further call. The end callback follows 0.3 seconds after the glint is put
 * on.
 */
#include "app/module/login/LogoQTRV.h"

#include "app/Ui.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"

namespace korvane {
namespace {

constexpr auto kLight = "qtrv_logo_light";
constexpr int kShakeTag = 111;

}  // namespace

LogoQTRV::LogoQTRV(Answer<void()> end_callback, Ref<Node> shake_node)
    : end_callback(std::move(end_callback)), shake_node(std::move(shake_node)) {
    logo = add<Sprite>("ui/asset/logoqtrv.png");
    // Made once in advance, so that its frames are cached.
    helper::animation::createByName(kLight);
    showEffect();
}

void LogoQTRV::bgShake() {
    // A shake still under way is stopped by its tag first, so that two runs do not pull at the
    // scale together.
    shake_node->stop(kShakeTag).run(act::sequence({act::scaleTo(0.08, 0.9), act::scaleTo(0.08, 1),
                                                   act::scaleTo(0.05, 0.95), act::scaleTo(0.05, 1)}),
                                    kShakeTag);
}

void LogoQTRV::showEffect() {
    const auto glint = [this] {
        const auto light = helper::animation::createByName(kLight, {.end_action = act::remove()});
        helper::layout::addChildCenter(logo, light, {-7, 13});
        if (end_callback) perform(end_callback, 0.3);
    };
    const auto bounce =
        act::sequence({act::scaleTo(0.05, 1.3), act::scaleTo(0.1, 1), act::scaleTo(0.05, 1.1), act::scaleTo(0.05, 1)});
    logo->scale(3).run(act::sequence({act::ease(act::scaleTo(0.3, 1), easing::rateIn(4)),
                                      act::call([this] { bgShake(); }), bounce, act::delay(0.1), act::call(glint)}));
}

}  // namespace korvane
