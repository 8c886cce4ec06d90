#include "app/module/sport/HonorBattleTeam.h"

#include "app/helper/ui/ActionHelper.h"
#include "app/system/Click.h"
#include "app/system/Layouts.h"

namespace korvane {
namespace {

constexpr double kHeroScale = 0.8;

}  // namespace

// Its own button fills the list, so the kind's confirm is never used.
HonorBattleTeam::HonorBattleTeam(HonorBattleTeamArgs args)
    : LineUpPopup({.kind = LineUpKind::ApartGroup}, args.battle_list_type) {
    root = Layouts::loadJson(*this, "HonorBattleTeam.csb");
    helper::action::scalePop(root->child("img_bg"));
    root->child<Text>("img_bg/img_title_bg/label_title")->text(args.title);
    root->child<Widget>("img_bg/btn_yes")->onTouch(ClickServices::commClickHandler(this, [this] { onBtnCancel(); }));
    root->child<Widget>("img_bg/btn_atuo_set")->onTouch(ClickServices::commClickHandler(this, [this] { autoFill(); }));
    // Every slot takes taps, with or without a saved list of the type, as the other line-ups do.
    for (int slot = 1; slot <= kHeroSlots; ++slot) {
        heroSlot(slot)->onTouch(ClickServices::commClickHandler(this, [this, slot] { onClickHero(slot); }));
    }
    root->child<Widget>("img_bg/img_carrier")->onTouch(ClickServices::commClickHandler(this, [this] { onClickCar(); }));
}

Ref<Widget> HonorBattleTeam::heroSlot(int slot) const {
    return root->child<Widget>("img_bg/img_pos_" + std::to_string(slot));
}

void HonorBattleTeam::onEnter() {
    draw();
}

void HonorBattleTeam::draw() {
    const auto line_up = lineUp();
    drawCarrier(root->child<Widget>("img_bg/img_carrier"), line_up.carrier, true);
    double power = 0;
    for (int slot = 1; slot <= kHeroSlots; ++slot)
        power += drawHero(heroSlot(slot), line_up.heroes[slot - 1], kHeroScale);
    root->child<Text>("img_bg/img_power_bg/atlasLabel")->text(numberText(power));
}

}  // namespace korvane
