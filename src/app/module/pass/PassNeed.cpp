/*
 * Fills a pop-up that pairs a row of hero portraits with one shared list of growth options. Each
 * portrait is a clone of a layout panel, and tapping it calls selectHero, which works out that
 * hero's options afresh and hands them to the list. The list has to exist before the first
 * selection, so the constructor builds it ahead of the portraits.
 */
#include "app/module/pass/PassNeed.h"

#include <algorithm>

#include "app/Ui.h"
#include "app/comm/PicturePaths.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/LinkHelper.h"

namespace korvane {
namespace {

constexpr Vec2 kPanelsCentre{372.5, 326};
constexpr double kPanelStep = 122;

using Way = PassNeed::Way;

/// Those that are open now come first.
std::vector<Way> waysToGrow(std::int64_t hero_id) {
    using namespace helper::links;
    const auto& heroes = state::hero();
    const auto gun = state::weapon().isCanGun(hero_id);
    const auto equip = heroes.isCanEquipUp(hero_id);
    // Any hint other than Raise or Change, None included, gives equip_pos, so a closed row still
    // has a name for its picture and text.
    const auto* equip_way = equip == EquipHint::Raise    ? "equip_up"
                            : equip == EquipHint::Change ? "equip_change"
                                                         : "equip_pos";
    std::vector<Way> ways{
        {"potential_up", heroes.isCanUpPotential(hero_id), [hero_id] { toPotential(hero_id); }},
        {"hero_up", heroes.isCanUpLevel(hero_id), [] { toHeroUpgrade(); }},
        {gun == GunHint::Enhance ? "firearms_up" : "firearms_pos", gun != GunHint::None,
         [hero_id] { toHero(hero_id); }},
        {equip_way, equip != EquipHint::None, [hero_id] { toHero(hero_id); }},
        {"skill_up", heroes.isCanUpSkill(hero_id), [hero_id] { toSkill(hero_id); }},
    };
    // Stable, so both groups keep the table's order: with only hero_up and skill_up open, the rows
    // run hero_up, skill_up, potential_up, firearms, equipment.
    std::ranges::stable_partition(ways, &Way::open_now);
    return ways;
}

}  // namespace

PassNeed::PassNeed(PassNeedArgs given) : PopupLayer({.closable = true}), args(std::move(given)) {
    bg = Layouts::loadJson(*this, "PowerNeed.csb")->child("bg");
    // The way's name is also its icon file and the end of its language key, so a new way needs
    // both under that name.
    const auto show_way = [this](Widget& item, const Way& way, int) {
        item.name(way.name);
        item.child("Image_13")->visible(way.open_now);
        item.child<Image>("img_up")->texture(fmt::format("icon/powerup/{}.png", way.name));
        item.child<Text>("Image_12/text")->setRich("<o>" + LANG(fmt::format("POWER_NEED_{}", way.name)));
        item.onTouch(ClickServices::tintClickHandler(this, way.go));
    };
    list = RecordView<Way>::inPlaceOf(bg->child<ScrollView>("Image_7/list"), bg->child<Widget>("panel_up"), show_way);
    bg->child<Button>("btn_open")
        ->onTouch(
            ClickServices::commClickHandler(this, args.battle_call_back, {.protect = 1.5, .click_sound = "car-break"}));
    bg->child<Button>("btn_close")->onTouch(ClickServices::commClickHandler(this, &PassNeed::onPopClose));
    for (int i = 0; i < std::ssize(args.heros_list); ++i) addHeroPanel(i);
    // With no heroes nothing is selected, since index 0 would be out of range.
    if (!hero_panels.empty()) selectHero(0);
}

void PassNeed::addHeroPanel(int index) {
    const auto& [hero, slot] = args.heros_list[index];
    const auto panel = clone(bg->child("panel_hero"));
    // Centres the row whatever its length: three heroes get -1, 0 and 1, so x is 250.5, 372.5 and
    // 494.5, while two get -0.5 and 0.5, so x is 311.5 and 433.5.
    const double from_centre = index - (static_cast<double>(args.heros_list.size()) - 1) / 2;
    panel->name(fmt::format("panel_infor{}", index + 1)).pos(kPanelsCentre + Vec2(from_centre * kPanelStep, 0));
    panel->show().addTo(bg);
    panel->child<Text>("bg/Text_3")->setRich(fmt::format("<o> {}", slot));
    panel->child<Image>("bg/icon")->texture(helper::logic::getHeroPath(hero->mercenary_id()));
    panel->child<Widget>("bg")->onTouch(ClickServices::tintClickHandler(this, [this, index] { selectHero(index); }));
    hero_panels.push_back(panel);
}

// The index serves both hero_panels and args.heros_list, which match because addHeroPanel pushes
// one panel per hero in list order.
void PassNeed::selectHero(int index) {
    for (const auto& panel : hero_panels) panel->child("choosw_bg")->visible(panel == hero_panels[index]);
    list->records(waysToGrow(args.heros_list[index].hero->id())).jumpToPercent(0);
}

void PassNeed::onPopClose() {
    if (args.update_call_back) args.update_call_back();
    removeFromParent();
}

}  // namespace korvane
