/*
 * Lays all logos on one white layer at once and lets delays play them in turn. Logos whose picture
 * file is absent are removed first, so the callback hangs on the last one that can really be
 * shown.
 */
#include "app/session/startup/PartnerLogos.h"

#include "app/config/GameConfig.h"
#include "app/face/MyApp.h"
#include "app/helper/ui/FileHelper.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

constexpr double kFade = 0.5;

}  // namespace

void createPartnerLogo(const std::function<void()>& on_shown) {
    std::vector logos(GameConfig::PARTNER_LOGOS.begin(), GameConfig::PARTNER_LOGOS.end());
    std::erase_if(logos, [](const PartnerLogo& logo) { return !helper::file::isExist(logo.PATH); });
    if (logos.empty()) return on_shown();

    const auto ground = make<ColorLayer>(kWhite);
    app().addNotifyChild(ground->name(kPartnerLogoLayer));
    double start = 0;
    for (const auto& logo : logos) {
        const auto layer = ground->add<ColorLayer>(logo.COLOR);
        layer->cascadeOpacity(true).opacity(0);
        layer->add<Sprite>(logo.PATH)->name("partner_logo_pic").pos(screenSize().center());
        // The last logo gets no fade-out: it calls back once visible and stays on the layer.
        const auto ending = &logo == &logos.back()
                                ? act::call(on_shown)
                                : act::sequence({act::delay(logo.TIME), act::fadeOut(kFade), act::remove()});
        layer->run(act::sequence({act::delay(start), act::fadeIn(kFade), ending}));
        // Fade-in, display time and fade-out together. With a TIME of 2, the next logo starts 3
        // seconds later, just as this one has gone.
        start += logo.TIME + 2 * kFade;
    }
}

}  // namespace korvane
