/*
 * Builds the whole sheet in the constructor, from one lookup of the hero and one of his guns; no
 * method updates it afterwards. Both lookups pass true, which selects the viewed player's records
 * that OtherScene::getFullInfor stored, so those must be in place before the sheet is made. Names
 * and pictures come from the tables, grades and attributes from the hero's record.
 */
#include "app/module/other/OtherHeroSheet.h"

#include "app/MyApp.h"
#include "app/comm/PicturePaths.h"
#include "app/component/PropertyView.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/GunDisplay.h"
#include "app/helper/ui/LogicHelper.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {

OtherHeroSheet::OtherHeroSheet(std::int64_t hero_id) {
    name("OtherHeroSheet");
    const auto root = app().loadJson("OtherHeroSheet.csb");
    size(root->size());
    addChild(root);
    const auto hero = global().hero().getHero(hero_id, true);
    // An unknown id leaves the bare layout, already sized and added, as the sheet.
    if (!hero) return;
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    root->child<Image>("img_half")->texture(helper::logic::getHeroHalf(hero->mercenary_id()));
    helper::logic::setQualityName(root->child<Text>("img_info/label_name"), row ? row->name() : std::string(),
                                  hero->quality(), {.level = hero->level()});
    GunUtil::addHexStar(hero->star(), root->child("img_info/panel_star"));
    const auto attrs = PropertyView::replace(root->child("img_info/list"));
    attrs->wants_down_arrow = false;
    attrs->pushPower(static_cast<std::int64_t>(hero->attrs().power()));
    const std::pair<const char*, double> lines[] = {
        {"PHY_ATK", hero->attrs().phy_atk()},    {"PHY_DEF", hero->attrs().phy_def()},
        {"ENG_ATK", hero->attrs().eng_atk()},    {"ENG_DEF", hero->attrs().eng_def()},
        {"MAX_HP", hero->attrs().max_hp()},      {"CRIT", hero->attrs().crit()},
        {"ANTI_CRIT", hero->attrs().anti_crit()}};
    int line = 0;
    for (const auto& [key, value] : lines) {
        ++line;
        // The cast drops the fraction, so 1520.9 reads 1520. The count starts at 1, so the second,
        // fourth and sixth lines are striped.
        attrs->pushText(LANG(key), {.value = RowText(std::to_string(static_cast<std::int64_t>(value)), 20, COLOR_GREEN),
                                    .stripe = line % 2 == 0});
    }
    attrs->refreshView();

    const auto guns = global().weapon().getGunsByHero(hero_id, true);
    for (int slot = 1; slot <= 2; ++slot) {
        const auto panel = root->child(fmt::format("img_info/gun_{}", slot));
        // Slot 1 takes the gun at position 1, and slot 2 the first gun at another position,
        // whatever its number.
        const auto found =
            std::ranges::find_if(guns, [slot](const auto& gun) { return (gun->pos() == 1) == (slot == 1); });
        const auto gun = found == guns.end() ? Record<LogicMsg_pb::GunInfo>() : *found;
        // A gun that the table lacks ends up like an empty slot: no icon, and the text for no gun.
        const auto gun_row = gun ? csv<GunRow>(gun->gun_id(), gun->star()) : GunRow();
        panel->child("icon")->visible(static_cast<bool>(gun_row));
        panel->child<Text>("label_name")->text(gun_row ? gun_row->name() : LANG("OTHER_NO_GUN"));
        if (gun_row) panel->child<Image>("icon")->texture(fmt::format("icon/gun/{}.png", gun_row->icon()));
    }
}

}  // namespace korvane
