/*
 * Builds the title picture from a backdrop with sparks, a hidden light and a logo that moves in.
 * When the logo's entrance is over, the light is kindled and then the scene's callback runs. An
 * edition without a logo of its own gets `LogoQTRV`, which shakes the backdrop too.
 */
#include "app/module/login/TitleArt.h"

#include "app/Ui.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/module/login/LogoQTRV.h"
#include "app/system/sdk/PlatformHelper.h"

namespace korvane {
namespace {

constexpr int kSparkSystems = 50;
constexpr double kLogoTravel = 800;

Ref<Node> addBackdrop(Node& scene) {
    const auto backdrop = helper::logic::addMapSprite(scene, "login_screen_bg.jpg");
    for (int i = 0; i < kSparkSystems; ++i) {
        const auto sparks = helper::particle::create("particle/ui/login_bg_ball");
        helper::layout::addChildCenter(backdrop, sparks, {5, 93});
        // The systems share one spot, and a random turn for each keeps them from lying alike on
        // one another.
        sparks->rotation(runtime().random.between(0, 360));
    }
    return backdrop;
}

Ref<Node> addLight(Node& scene) {
    const auto light = scene.add<Sprite>("ui/asset/login_screen_light.jpg");
    light->name("bg_light").additive(true).zOrder(-2).opacity(0).hide().size(screenSize()).pos(screenSize().center());
    return light;
}

void kindle(Node& light) {
    const auto pulse = act::forever(act::sequence({act::fadeTo(3, 80), act::fadeTo(3, 255)}));
    // The pulse has no end, so a call starts it as the last step: one second of fading in, two of
    // rest, then six-second rounds down to 80 and back.
    light.show().run(act::sequence({act::fadeIn(1), act::delay(2), act::call([pulse](Node& lit) { lit.run(pulse); })}));
}

/// The logo of an edition that brings its own.
Ref<Node> slidingLogo(const std::string& picture, std::function<void()> on_end) {
    // A picture that is not found gives an empty node, which slides just the same, so `on_end`
    // still comes.
    const Ref<Node> logo = runtime().files.find(picture) ? Ref<Node>(make<Sprite>(picture)) : make<Node>();
    logo->pos(screenSize().center() + Vec2(kLogoTravel, 0));
    logo->run(
        act::sequence({act::ease(act::moveBy(0.2, {-kLogoTravel, 0}), easing::backOut), act::call(std::move(on_end))}));
    return logo;
}

}  // namespace

Ref<Node> addTitleArt(Node& scene, std::function<void()> on_logo_end) {
    const auto backdrop = addBackdrop(scene);
    const auto on_end = [light = addLight(scene), on_logo_end = std::move(on_logo_end)] {
        kindle(*light);
        on_logo_end();
    };
    const auto own_logo = helper::platform::getGameLogo();
    const auto logo = own_logo.empty()
                          ? Ref<Node>(make<LogoQTRV>(owned(&scene, on_end), backdrop)->pos(screenSize().center()))
                          : slidingLogo("ui/asset/" + own_logo, on_end);
    // Order -1 keeps the logo above the light at -2.
    logo->name("logo").addTo(scene, -1);
    return logo;
}

}  // namespace korvane
