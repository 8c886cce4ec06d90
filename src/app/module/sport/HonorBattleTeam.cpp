#include "app/module/sport/HonorBattleTeam.h"

#include "app/face/Click.h"

namespace korvane {
namespace {

constexpr double kHeroScale = 0.8;

}  // namespace

// Its own button fills the list, so the kind's confirm is never used.
HonorBattleTeam::HonorBattleTeam(HonorBattleTeamArgs args)
    : LineUpPopup({.kind = LineUpKind::ApartGroup}, args.battle_list_type) {
    // Every slot takes taps, with or without a saved list of the type, as the other line-ups do.
    openLayout("HonorBattleTeam.csb", "img_bg/img_carrier", {.cancel = "img_bg/btn_yes"});
    confirm = root->child<Widget>("img_bg/btn_yes");
    root->child<Text>("img_bg/img_title_bg/label_title")->text(args.title);
    root->child<Widget>("img_bg/btn_atuo_set")->onTouch(ClickServices::commClickHandler(this, [this] { autoFill(); }));
}

Ref<Widget> HonorBattleTeam::heroSlot(int slot) const {
    return root->child<Widget>("img_bg/img_pos_" + std::to_string(slot));
}

void HonorBattleTeam::draw() {
    const double power = drawLineUp(root->child<Widget>("img_bg/img_carrier"), kHeroScale);
    root->child<Text>("img_bg/img_power_bg/atlasLabel")->text(numberText(power));
}

}  // namespace korvane
