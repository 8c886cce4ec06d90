// The roster's panel of the centred hero: his type, power and name, the gun slots of a picker, and the badges of
// his growth buttons.

#include <algorithm>

#include "app/config/Config.h"
#include "app/csv/rows/GunRow.h"
#include "app/global/HeroManager.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/module/hero/HeroListLayer.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr double kPanelGap = 2;
constexpr double kGunTilt = -30;
constexpr Vec2 kButtonRed{-25, -25};
constexpr Vec2 kUnlockRed{-15, -15};
constexpr Vec2 kTalentRed{-30, -25};

const std::string kEmptySlot = "ui/public/equip_plus.png";

}  // namespace

// Chooses between three looks for the focused place. With no entry both panels are hidden; a
// locked hero gets the unlock panel, and the battle panel stays shown with its parts hidden; an
// unlocked hero gets the growth buttons or, in a picker, the battle button and gun slots. The same
// widgets serve each hero in turn, so visibility has to be set both ways.
void HeroListLayer::updateBattlePanel() {
    const auto* entry = focused();
    if (!entry) {
        panel_battle->hide();
        panel_unlock->hide();
        return;
    }
    panel_battle->show();
    const auto record = recordOf(*entry);
    const bool locked = entry->lock;
    for (const auto* part : {"img_type", "img_char", "power", "atlas_power", "img_name"}) {
        panel_battle->child(part)->visible(!locked);
    }
    panel_battle->child("panel_view")->visible(!isPicker() && !locked);
    panel_battle->child("btn_battle")->visible(isPicker() && !locked);
    panel_unlock->visible(locked);
    if (locked) {
        unlock_panel->draw(*entry);
    } else {
        drawHeroPanel(*entry);
        if (isPicker()) drawGunSlots(*entry);
    }
    if (carousel) {
        if (const auto cell = carousel->cellOf(carousel->focus())) carousel->drawStars(*cell, *entry);
    }
}

// Power, quality and level come from the hero's record and the tags and name from his table row.
// Without a record it returns before touching any widget.
void HeroListLayer::drawHeroPanel(const HeroListRow& entry) {
    const auto record = recordOf(entry);
    if (!record) return;
    const auto& row = entry.csv;
    const auto type = panel_battle->child<Image>("img_type");
    type->texture(fmt::format("#ui/font/tag_{}.png", row->attack_type() == 1 ? "phy" : "eng"));
    const auto character = panel_battle->child<Image>("img_char");
    character->texture("#ui/font/" + row->characteristic());
    const auto power = panel_battle->child<Text>("atlas_power");
    power->text(fmt::format("{:.0f}", record->attrs().power()));
    const auto label = panel_battle->child<Node>("power");
    std::vector<Ref<Node>> line{type, label, power, character};
    // The order runs type, label, number, character; when ISLEFT() is false the middle two trade
    // places, giving type, number, label, character.
    if (!ISLEFT()) std::swap(line[1], line[2]);
    helper::layout::link(helper::layout::LinkMode::Center, 0, kPanelGap, line);

    const auto plate = panel_battle->child<Image>("img_name");
    plate->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", row->quality()));
    helper::logic::setQualityName(plate->child<Text>("text_name"), row->name(), record->quality(),
                                  {.level = record->level()});
}

// Fills the left slot with the hero's main gun and the right slot with his other one. A gun whose
// table row is not found is passed over, and if two guns fit the same slot the later one in
// `entry.guns` stays.
void HeroListLayer::drawGunSlots(const HeroListRow& entry) {
    for (const bool is_main : {true, false}) {
        const auto slot = panel_battle->child<Widget>(is_main ? "panel_left" : "panel_right");
        const auto icon = slot->child<Image>("sprite_icon");
        std::optional<std::int64_t> gun_id;
        for (const auto& gun : entry.guns) {
            const auto row = csv<GunRow>(gun->gun_id(), gun->star());
            if (row && (row->is_main() == 1) == is_main) gun_id = gun->id();
            if (row && (row->is_main() == 1) == is_main) {
                icon->texture("icon/gun/" + row->icon() + ".png");
                const double width = slot->child("sprite_icon_bg")->size().width;
                // Fits the icon to the width of its background: a background of 80 and an icon of
                // 160 give a scale of 0.5. The floor of 1 keeps an icon without width from
                // dividing by zero.
                icon->scale(width / std::max(1.0, icon->size().width)).rotation(kGunTilt);
            }
        }
        // The icon widget is reused from hero to hero, so the plus sign has to undo the scale and
        // tilt of a gun shown before.
        if (!gun_id) icon->texture(kEmptySlot).scale(1).rotation(0);
        slot->state<std::optional<std::int64_t>>() = gun_id;
    }
}

// Place 1 reads `all_list[0]`; 0 and anything above `entries()` are refused before the vector is
// indexed. A hero not yet unlocked is judged by the unlock check alone, an unlocked one by the
// four growth checks, where one is enough.
bool HeroListLayer::hasBadge(int place) const {
    if (place < 1 || place > entries()) return false;
    const auto& entry = all_list[place - 1];
    if (entry.id_hero == 0) return false;
    const auto record = recordOf(entry);
    if (!record) return false;
    auto& red = state::red();
    if (record->unlock() == 0) return red_rules::HeroUnlockCheck(record->id());
    return red.checkRed(RedTypes::SkillUp(record)) || red.checkRed(RedTypes::Potential(record)) ||
           red.checkRed(RedTypes::Talent(record->id())) || red.checkRed(RedTypes::HeroUp(record->id()));
}

// Waits until the carousel rests, since the focus can still change while it moves.
void HeroListLayer::redBadges() {
    if (carousel->moving() || args.other || isPicker()) return;
    const auto* entry = focused();
    if (!entry) return;
    choose_hero_id = entry->id_hero;
    auto& red = state::red();
    const auto view = panel_battle->child("panel_view");
    const auto btn_unlock = panel_unlock->child("btn_unlock");
    const auto record = recordOf(*entry);
    // Without a record the unlock badge is keyed by the entry's own `id`, and the growth badges,
    // which need the record, are left alone.
    if (!record) {
        red.checkRed(btn_unlock, RedTypes::HeroUnLock(entry->id), kUnlockRed);
        return;
    }
    if (record->unlock() != 0) {
        red.checkRed(view->child("btn_skill"), RedTypes::SkillUp(record), kButtonRed);
    } else {
        red.checkRed(btn_unlock, RedTypes::HeroUnLock(record->id()), kUnlockRed);
    }
    red.checkRed(view->child("btn_potential"), RedTypes::Potential(record), kButtonRed);
    red.checkRed(view->child("btn_train"), RedTypes::HeroUp(record->id()), kButtonRed);
    red.checkRed(view->child("btn_talent"), RedTypes::Talent(record->id()), kTalentRed);
}

}  // namespace korvane
