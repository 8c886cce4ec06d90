/*
 * Puts a carousel in the place of a layout's container and fills the panels below it with what the
 * caller passes in. A page is pushed hidden at once and its figure follows in a delayed action, so
 * a page counts before it can be seen. Places start at 1, and the carousel's item list is read at
 * place - 1. The power panel and the unlock panel exclude each other: showing one hides the other.
 */
#include "app/component/UnitCarousel.h"

#include <algorithm>

#include "app/comm/Bounds.h"
#include "app/component/MiddleView.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kFirstFigure = 0.3;
// Place 1 gets its figure after 0.3 seconds, place 2 after 0.45 and place 5 after 0.9.
constexpr double kFigureStep = 0.15;
constexpr double kScrollingScale = 1.2;
constexpr double kStarScale = 0.8;
constexpr double kPieceScale = 0.6;
constexpr double kUnlockDelay = 0.05;
constexpr double kUnlockFade = 1;
constexpr double kUnlockRise = 0.6;
constexpr double kUnlockAbove = 100;

}  // namespace

UnitCarousel::UnitCarousel(Node& owner, Ref<Node> layout, Options given)
    : host(owner), root(std::move(layout)), options(std::move(given)) {
    const auto container = root->child<Widget>("panel_container");
    // The callback drops the item and index that it is given; a listener reads the new place
    // through `focus`.
    carousel = make<MiddleView>(root->child<Widget>("panel_template"),
                                owned(&host, [this](Ref<Widget>, int) { options.on_focus(); }));
    carousel->setScrollingScale(kScrollingScale);
    // Size, anchor, position, parent and z-order are all read from the container, so it can only
    // leave its parent once the carousel stands in its place.
    carousel->size(container->size()).anchor(container->anchor()).pos(container->pos());
    container->parent()->addChild(carousel, container->zOrder());
    container->removeFromParent();
}

int UnitCarousel::pages() const {
    return static_cast<int>(carousel->getItems().size());
}

int UnitCarousel::focus() const {
    const int index = carousel->goodIndex();
    // An index outside the pages becomes 0, so that callers have one value to test before they
    // read at place - 1. Without pages no index passes.
    return index >= 1 && index <= pages() ? index : 0;
}

void UnitCarousel::scrollTo(int place, double seconds) {
    carousel->scrollToItem(place, seconds);
}

void UnitCarousel::addPage(std::function<Ref<Node>()> figure) {
    const auto item = carousel->pushItem();
    item->visible(false);
    item->child("listview_star")->scale(kStarScale);
    // The new item is already counted here, so `pages()` is its own place.
    addFigure(pages(), figure);
}

void UnitCarousel::addFigure(int place, const std::function<Ref<Node>()>& figure) {
    const auto item = carousel->getItems()[place - 1];
    // The action outlives this call, so it copies `figure` instead of keeping the reference. The
    // place is copied as a number too: the tap handler stays right only while pages keep their
    // order.
    item->perform(
        [this, item, place, figure] {
            const auto holder = make<Widget>();
            holder->name("armature").size(options.holder).anchor(0.5, 0).pos(item->size().width / 2, options.foot);
            // Without a figure the page still appears, with an empty box that takes taps.
            if (const auto body = figure()) {
                body->scale(options.figure_scale).pos(options.holder.width / 2, options.figure_y);
                holder->addChild(body);
            }
            holder->onTouch(ClickServices::tintClickHandler(&host, [this, place] {
                if (place != carousel->goodIndex()) return carousel->scrollToItem(place);
                options.on_open(place);
            }));
            item->addChild(holder);
            item->visible(true);
        },
        kFirstFigure + (place - 1) * kFigureStep);
}

void UnitCarousel::showStars(int place, std::optional<int> star, bool rising) {
    const auto stars = carousel->getItems().at(place - 1)->child("listview_star");
    stars->visible(star.has_value());
    if (!star) return;
    if (!rising) return helper::unit::fillStars(stars, *star);
    std::vector<Ref<Node>> row;
    for (int k = 1; k <= helper::unit::kStars; ++k) row.push_back(stars->child(fmt::format("star{}", k)));
    // The row is first filled as it stood before the gain, which leaves the last star for the
    // effect to light.
    helper::unit::fillStars(stars, previousOf(*star));
    helper::logic::starUpEffect(row, *star, helper::logic::StarOwner::Carrier);
}

void UnitCarousel::showName(int quality, const std::string& name, std::optional<int> level) {
    root->child("img_name")->visible(true);
    root->child<Image>("img_name")->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", quality));
    const auto label = root->child<Text>("img_name/text_name");
    if (level) {
        helper::logic::setQualityName(label, name, quality, {.level = *level});
    } else {
        // Without a level the name goes in as rich text, so any colour has to come from tags in
        // the name itself.
        label->setRich(name);
    }
}

void UnitCarousel::showPower(double power) {
    // The fraction is cut off, not rounded: 1234.9 shows as 1234.
    root->child<DigitStrip>("panel_battle/atlas_power")->text(std::to_string(static_cast<std::int64_t>(power)));
    helper::unit::linkPower(root->child("panel_battle/power_pre"), root->child("panel_battle/atlas_power"));
    root->child("panel_battle")->visible(true);
    root->child("panel_unlock")->visible(false);
}

void UnitCarousel::showMaking(const Making& making) {
    root->child("panel_battle")->visible(false);
    const auto unlock = root->child("panel_unlock");
    unlock->visible(true);
    // The piece, bar and count show only when the unit is ready, the note on the unit before it
    // only when it is not, so the two groups never overlap.
    helper::component::setAllVisible(making.ready, {unlock->child("img_piece"), unlock->child("progress"),
                                                    unlock->child("progress_bg"), unlock->child("label_num")});
    unlock->child("img_preposing")->visible(!making.ready);
    if (!making.ready) {
        unlock->child<Text>("img_preposing/label_preposing")->setRich(making.preposing);
    } else if (!making.pieces) {
        unlock->child<Text>("label_num")->text(LANG("UNBLOCK"));
        unlock->child<Bar>("progress")->percent(0);
    } else {
        // The names bind by the order of the fields in `Pieces`; swapping `held` and `need` there
        // would still compile and turn the count round.
        const auto& [item_id, held, need, enough] = *making.pieces;
        const auto icon = unlock->child("img_piece");
        // The panel is filled again for other units, and without this their icons would pile up.
        icon->removeAllChildren();
        helper::layout::addChildCenter(icon,
                                       helper::component::createItemIcon(item_id, {.tip = true})->scale(kPieceScale));
        // With 30 of 80 held the label reads "30/80" and the bar stands at 37.5; with 100 of 80
        // the label is `enough` and the bar is capped at 100. A need of 0 counts as met, which
        // also avoids dividing by zero.
        unlock->child<Text>("label_num")->text(held < need ? fmt::format("{}/{}", held, need) : enough);
        unlock->child<Bar>("progress")->percent(need > 0 ? std::min(100.0, held * 100.0 / need) : 100);
    }
}

void UnitCarousel::playUnlock(double from) {
    const int place = focus();
    if (place == 0) return;
    const auto item = carousel->getItems()[place - 1];
    // The page is chosen now, so a change of focus during the short delay does not move the effect
    // to another one.
    item->perform(
        [item, from] {
            // The figure's box arrives by a delayed action of its own and may not be there yet;
            // then only the glow plays.
            if (const auto holder = item->child("armature")) {
                holder->opacity(0);
                holder->run(act::fadeIn(kUnlockFade));
            }
            const double middle = item->size().width / 2;
            if (const auto rise = helper::particle::create("particle/ui/carrier_unlock")) {
                rise->pos(middle, from).addTo(*item);
                rise->run(act::sequence(
                    {act::moveTo(kUnlockRise, {middle, item->size().height + kUnlockAbove}), act::remove()}));
            }
        },
        kUnlockDelay);
}

}  // namespace korvane
