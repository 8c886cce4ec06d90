/*
 * Two cards slide in from opposite sides of a dimmed pop-up, one leading to the ladder and the
 * other to the honour battles. The constructor builds the layout, wires the taps and queues the
 * entry animations, and onEnter then points the tutorial at one card's button if its step is due.
 * The slide's length is the shared clock: the card faces, the back button and the spotlight each
 * wait that long, so a change to it moves them all together.
 */
#include "app/module/sport/SportChooseLayer.h"

#include "app/component/TopBar.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr int kLadderStep = 116;
constexpr int kHonorStep = 120;
constexpr double kCardSpread = 165;
constexpr double kCardRise = 20;
constexpr double kSlideSeconds = 0.4;
constexpr double kFadeSeconds = 0.5;
constexpr double kIconGrowSeconds = 0.2;
constexpr double kIconStart = 0.01;
constexpr double kBackSlide = 150;

}  // namespace

SportChooseLayer::SportChooseLayer(SportChooseArgs) : PopupLayer({.opacity = kMaskOpacity, .closable = true}) {
    helper::logic::addMapSprite(this, "honor_loading_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "SportChoose.csb");
    add<TopBar>();
    root->child<Widget>("btn_back")->onTouch(ClickServices::commCloseHandler(this));
    const auto ladder = [] { helper::links::toSport(); };
    const auto honor = [] { helper::links::toMatch(); };
    // The card and the button on it get the same handler, so a tap on either opens the same place.
    for (const auto* path : {"image_sport_bg", "image_sport_bg/btn_sport"}) {
        root->child<Widget>(path)->onTouch(ClickServices::commClickHandler(this, ladder));
    }
    for (const auto* path : {"image_pvp_bg", "image_pvp_bg/btn_pvp"}) {
        root->child<Widget>(path)->onTouch(ClickServices::commClickHandler(this, honor));
    }
    const double middle = root->size().width / 2;
    // Only the y of the layout counts; x is measured from the root's middle. In a root 1136 wide
    // the cards come to rest at 568 - 165 = 403 and 568 + 165 = 733, having started at 0 and 1136.
    // The start already has the final y, so the move is purely sideways.
    const auto slide = [&](Ref<Node> card, double x, double rise) {
        const auto home = Vec2(middle + x, card->pos().y + rise);
        card->pos(x < 0 ? 0 : root->size().width, home.y);
        card->run(act::ease(act::moveTo(kSlideSeconds, home), easing::backOut));
    };
    slide(root->child("image_sport_bg"), -kCardSpread, kCardRise);
    slide(root->child("image_pvp_bg"), kCardSpread, -kCardRise);
    // Once the cards stand, their faces come up and the back button slides in.
    for (const auto* card : {"image_sport_bg", "image_pvp_bg"}) {
        const auto icon = root->child(fmt::format("{}/img_icon", card));
        // A fire and a light burn behind each card's icon.
        for (const auto* effect : {"particle/ui/vs_choose_fire", "particle/ui/vs_choose_light"}) {
            if (const auto burning = helper::particle::create(effect)) {
                burning->name(std::string(effect).substr(std::string_view("particle/ui/").size()));
                burning->pos(icon->pos()).zOrder(icon->zOrder() - 1);
                // The effects are siblings of the icon, one step below it, so they travel with the
                // card but do not shrink or fade with the icon.
                icon->parent()->addChild(burning);
            }
        }
        icon->opacity(0).scale(kIconStart);
        icon->run(act::sequence(
            {act::delay(kSlideSeconds), act::spawn({act::fadeIn(kFadeSeconds), act::scaleTo(kIconGrowSeconds, 1)})}));
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        for (const auto* part : {"text_name", card == std::string_view("image_sport_bg") ? "btn_sport" : "btn_pvp"}) {
            const auto node = root->child(fmt::format("{}/{}", card, part));
            node->opacity(0);
            node->run(act::sequence({act::delay(kSlideSeconds), act::fadeIn(kFadeSeconds)}));
        }
    }
    const auto back = root->child("btn_back");
    // The resting place must be read before the next line shifts the button 150 to the left.
    const auto home = back->pos();
    back->pos(home.x - kBackSlide, home.y);
    back->run(
        act::sequence({act::delay(kSlideSeconds), act::ease(act::moveTo(kIconGrowSeconds, home), easing::sineOut)}));
}

void SportChooseLayer::onEnter() {
    PopupLayer::onEnter();
    // The spotlight waits for the cards to stand.
    auto& guide = state::guide();
    const auto step = guide.checkGuide({kLadderStep, kHonorStep});
    const MaskOptions options{.delay = kSlideSeconds};
    if (step == kLadderStep) guide.makeMask(*this, root->child("image_sport_bg/btn_sport"), options);
    if (step == kHonorStep) guide.makeMask(*this, root->child("image_pvp_bg/btn_pvp"), options);
}

}  // namespace korvane
