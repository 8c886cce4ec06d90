/*
 * Builds a bar of counters from one cloned template and keeps their figures in step with the
 * player's record. `kindOf` ties a field to its node name, icon, light and touch action, and the
 * same name later finds the counter again. Changes of the record or the flags run through
 * `setAllFields` to `refresh`, which subtracts what `holdBack` has stored and animates only a text
 * that differs.
 */
#include "app/component/TopBar.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/MusicHelper.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

using Field = TopBar::Field;

constexpr int kBarZ = 1000;
constexpr double kGap = 20;
/// The glint moves one counter to the right at each step.
constexpr double kLightStep = 0.5;

struct Kind {
    const char* name;
    const char* icon;
    // Null together with `on_add` for the battery, whose counter therefore gets neither touch nor
    // light.
    void (*add_light)(Ref<Node> icon, double pause) = nullptr;
    /// Opens the place where more can be had.
    void (*on_add)() = nullptr;
};

void onBtnAddEnergy() {
    helper::links::toEnergyBuy();
}

void onBtnAddDiamond() {
    helper::links::toPayMent();
}

void onBtnAddCoin() {
    helper::links::toCoin();
}

void onBtnAddHonor() {
    helper::links::toGetResourceWays("no_meritorious", LANG("RESOURCSE_METAL"));
}

Kind kindOf(Field field) {
    using namespace helper;
    switch (field) {
        case Field::Energy: return {"img_energy", "#ui/public/power_small.png", logic::addEnergyLight, onBtnAddEnergy};
        case Field::Diamond:
            return {"img_diamond", "#ui/public/diamond_small.png", logic::addDiamondLight, onBtnAddDiamond};
        case Field::Coin: return {"img_coin", "#ui/public/coin_small.png", logic::addCoinLight, onBtnAddCoin};
        case Field::Honor: return {"img_honor", "#ui/public/military.png", logic::addHonorLight, onBtnAddHonor};
        case Field::Battery: break;
    }
    return {"img_battery", "#ui/public/battery_small.png"};
}

// The held-back amount lowers diamonds, coins and honor only: 500 coins with 120 held back show as
// 380. Energy is written as current/maximum, and energy and battery disregard the amount.
std::string amountOf(Field field, std::int64_t held_back) {
    const auto& player = state::player();
    switch (field) {
        case Field::Energy: return fmt::format("{}/{}", player.flag_energy(), player.flag_max_energy_recover());
        case Field::Diamond: return std::to_string(player.point() - held_back);
        case Field::Coin: return std::to_string(player.money() - held_back);
        case Field::Honor: return std::to_string(player.military_contribution() - held_back);
        case Field::Battery: break;
    }
    return std::to_string(player.carrier_energy());
}

}  // namespace

TopBar::TopBar(Answer<void()> back_handler, Fields fields)
    : main_node(Layouts::loadJson("TopBar.csb")), back_handler(std::move(back_handler)), fields(std::move(fields)) {
    name("_top_bar_").pos(screenSize().at({0.5, 1})).zOrder(kBarZ).addChild(main_node);

    const auto button = main_node->child<Widget>("btn_back");
    // Places are measured from the middle of the screen: a button 80 wide on a screen of 1000 goes
    // to -460, so that, anchored at its centre, it touches the left edge.
    button->onTouch(handler(this, &TopBar::onBtnBack)).px((button->size().width - screenSize().width) / 2);
    // The member is tested, as the parameter of the same name has been moved from.
    if (!this->back_handler) button->removeFromParent();

    const auto model = main_node->child<Widget>("template");
    // The template leaves the bar only after the last counter has been cloned from it.
    for (int place = 0; place < std::ssize(this->fields); ++place) addCounter(model, place);
    model->removeFromParent();
    follow(state::player().changed, this, &TopBar::setAllFields);
    follow(state::player().flags_changed, this, &TopBar::setAllFields);
}

void TopBar::addCounter(Ref<Widget> model, int place) {
    const auto kind = kindOf(fields[place]);
    const auto node = clone(model);
    const double width = model->size().width;
    // Place 0 is the rightmost. On a screen of 1000 with counters 160 wide, it stands at 500 - 20
    // - 80 = 400, and place 1 one width and gap further left, at 220.
    node->name(kind.name).px(screenSize().width / 2 - kGap - width / 2 - place * (width + kGap)).addTo(main_node);
    // The first figure is set directly, so a new bar appears without a pop.
    node->child<Text>("label_num")->text(amountOf(fields[place], 0));
    const auto icon = node->child<Image>("icon");
    icon->texture(kind.icon);
    const auto plus = node->child("btn_add");
    // Leaving here also keeps the null `add_light` from being called below.
    if (!kind.on_add) {
        plus->hide();
        return;
    }
    node->onTouch(ClickServices::commClickHandler(this, kind.on_add));

    const auto count = std::ssize(fields);
    // The start delays make the glint travel. With three counters the icons begin after 0.5, 1 and
    // 1.5 seconds from left to right, and the plus signs together after 2; all are given the same
    // pause of 5 * 0.5 = 2.5 seconds.
    const double pause = (2 * count - 1) * kLightStep;
    icon->perform([icon, pause, add_light = kind.add_light] { add_light(icon, pause); }, (count - place) * kLightStep);
    plus->perform(
        [plus, pause] { helper::component::addAnimation(plus, "small_add_light", {.play = {.pause = pause}}); },
        (count + 1) * kLightStep);
}

Ref<Node> TopBar::counter(Field field) const {
    return main_node->child(kindOf(field).name);
}

void TopBar::setFieldsVisble(bool visible, const Fields& which) {
    for (const auto field : which) {
        if (const auto node = counter(field)) node->visible(visible);
    }
}

// Each write of the record or the flags tells of them all, and only a counter whose figure it moved pops.
void TopBar::setAllFields() {
    for (const auto field : fields) refresh(field);
}

void TopBar::refresh(Field field) {
    const auto node = counter(field);
    if (!node) return;
    const auto held = held_back.find(field);
    const auto label = node->child<Text>("label_num");
    const auto shown = amountOf(field, held == held_back.end() ? 0 : held->second);
    // Comparing the shown text rather than the amounts leaves a counter still when a write changed
    // something else.
    if (label->text() != shown) setNumEffect(label, shown);
}

void TopBar::setNumEffect(Ref<Text> label, const std::string& text) {
    // Stopping the running pop and setting the scale anew lets quick changes follow each other,
    // each pop growing from 0.7 to full size.
    label->text(text).stop().scale(0.7).run(act::ease(act::scaleTo(0.2, 1), easing::backOut));
}

void TopBar::holdBack(Field field, std::int64_t amount) {
    if (amount == 0) {
        held_back.erase(field);
    } else {
        // A new amount replaces the earlier one and is not added to it: 50 after 120 holds back
        // 50.
        held_back[field] = amount;
    }
    refresh(field);
}

void TopBar::onBtnBack(const TouchEvent& event) {
    // The tint gets every phase of the touch, while the sound and the way back wait for its end.
    ClickServices::tintClickEffect(event);
    if (event.phase != TouchPhase::Ended) return;
    helper::music::playClickSound();
    // A copy, since going back may end the bar with the screen.
    const auto go_back = back_handler;
    go_back();
}

}  // namespace korvane
