/*
 * Sets up the page of a lost battle with shortcuts to the places where the player can grow
 * stronger, and a button to fight again. The constructor binds each button through addShortcut,
 * which also marks those whose growth hint is lit. The handlers need no page state, so they are
 * static and passed as plain functions.
 */
#include "app/module/result/FailureScreen.h"

#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/hints/red/RedManager.h"
#include "native/BattleEngine.h"

namespace korvane {

FailureScreen::FailureScreen(std::string_view layout, int pass_id) : ResultScreen(layout) {
    dropIn();
    showStageName("txt_tittle", pass_id);
    addShortcut("btn_qiangxie", RedTypes::GunUpBattle, onBtnQiangXie);
    addShortcut("btn_junxian", RedTypes::HeroUp, onBtnJunXian);
    addShortcut("btn_zaiju", RedTypes::CarrierUp, onBtnZaiJu);
    addShortcut("btn_zhuangbei", RedTypes::EquipUp, onBtnZhuangBei);
    addShortcut("btn_qianneng", RedTypes::PotentialBattle, onBtnQianNeng);
    get<Widget>("btn_rechanllenge")->onTouch(ClickServices::commClickHandler(this, onBtnRechanllenge));
}

// With the replay button gone, the remaining one moves to the middle of the page.
void FailureScreen::hideRechanllege() {
    get("btn_rechanllenge")->hide();
    get("btn_ok")->px(main_node->size().width / 2);
}

void FailureScreen::onBtnQiangXie() {
    // While the module is closed, a click does nothing.
    if (FeatureGates::isModuleOpen(Module::GUN_ENHANCE)) backToScene(GunListArgs::kScreen);
}

void FailureScreen::onBtnJunXian() {
    helper::links::toHeroUpgrade();
}

void FailureScreen::onBtnZaiJu() {
    if (FeatureGates::isModuleOpen(Module::CARRIER)) helper::links::toCarrierUpgrade();
}

void FailureScreen::onBtnZhuangBei() {
    backToScene(HeroListArgs::kScreen);
}

// Opens the same hero list as the equipment shortcut.
void FailureScreen::onBtnQianNeng() {
    backToScene(HeroListArgs::kScreen);
}

void FailureScreen::onBtnRechanllenge() {
    battleEngine().cpp_Rechanllenge();
}

void FailureScreen::addShortcut(std::string_view name, const RedQuery& growth, void (*open)()) {
    const auto button = get<Widget>(name);
    button->onTouch(ClickServices::tintClickHandler(this, open, {.protect = 0}));
    // The hint is read once, while the page is built, so the arrow does not follow later changes.
    if (isLit(growth)) button->add<Image>("#ui/public/next_small.png")->name("arrow").pos(87, 87).rotation(270);
}

}  // namespace korvane
