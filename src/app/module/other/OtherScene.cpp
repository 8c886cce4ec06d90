/*
 * Asks the server for another player's records on entry and builds both lists from the reply. The
 * records go into the managers first, then the lists are created, and initTab shows one of them;
 * until then the waiting text stands and the tabs do nothing. A hero's sheet takes the place of
 * the hero list, so `sheet` and the list's visibility have to change together.
 */
#include "app/module/other/OtherScene.h"

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Screens.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// Stacking order: the lists at the bottom, the sheet above them, and the tab bar and back button
// over both.
constexpr int kListZ = 1;
constexpr int kSheetZ = 2;
constexpr int kBarZ = 100;
constexpr double kFade = 0.3;

}  // namespace

// Without a return scene in the arguments, back leads to MainScene.
OtherScene::OtherScene(OtherArgs args)
    : account_id(args.account_id),
      back_scene(args.return_scene.empty() ? "MainScene" : args.return_scene),
      request(this, GameCmd_pb::GET_PLAYER_FULL_INFO, &OtherScene::getFullInfor, {.block = true}) {
    name("OtherScene");
    background = helper::logic::addMapSprite(this, "hero_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "OtherHero.csb");
    root->zOrder(kBarZ);
    // The layout keeps both hidden; their copies stand above everything.
    const auto back = clone(root->child<Widget>("back"));
    back->show();
    back->name("btn_back");
    back->onTouch(ClickServices::commClickHandler(this, [this] { onBack(); }));
    root->addChild(back, kBarZ);
    tab_bar = clone(root->child("panel"));
    tab_bar->show();
    tab_bar->name("tab_bar");
    root->addChild(tab_bar, kBarZ);
    for (int index = 1; index <= 2; ++index) {
        tab_bar->child<Widget>(fmt::format("bt_{}", index))
            ->onTouch(ClickServices::commClickHandler(this, [this, index] { initTab(index); }));
    }
    root->child<Text>("label_wait")->text(LANG("OTHER_INFOR_WAIT"));
}

void OtherScene::onEnter() {
    Layer::onEnter();
    request.send(PROTO<Base_pb::Int64ID>(account_id));
}

void OtherScene::getFullInfor(const LogicMsg_pb::PlayerFullInfo& info) {
    root->child("label_wait")->hide();
    // Stored before the lists are made, since they show what the managers hold for the viewed
    // player.
    state::hero().seHeroList(info.mercenary_list(), true);
    state::carrier().setCarrierList(info.carrier_list(), true);
    state::weapon().setData(info.guns(), true);

    // The player's own screens, each in its read-only form, under the tab bar and the back button.
    carrier_list = screens().create(CarrierRosterArgs{.other = true});
    if (carrier_list) addChild(carrier_list, kListZ);
    hero_list = screens().create(HeroRosterArgs{
        .on_hero = owned(this, [this](std::int64_t hero_id, Ref<Node>) { onHeroClick(hero_id); }),
        .other = true,
    });
    if (hero_list) addChild(hero_list, kListZ);
    initTab(Heroes);
}

void OtherScene::initTab(int chosen) {
    // Before the reply there is nothing to show on either tab.
    if (!hero_list || !carrier_list) return;
    // A tab touched while a sheet is open drops the sheet and shows the whole list again.
    closeSheet();
    tab = chosen;
    hero_list->visible(tab == Heroes);
    carrier_list->visible(tab == Carriers);
    for (int index = 1; index <= 2; ++index) {
        const bool on = index == tab;
        tab_bar->child(fmt::format("bt_{}_up", index))->visible(on);
        tab_bar->child<Text>(fmt::format("text_{}", index))
            ->setRich(fmt::format("<{}>{}", on ? "j" : "o", LANG(fmt::format("OTHER_INFOR_TEXT{}", index))));
    }
    // The old background goes before the new one is added, so one is kept at a time.
    if (background) background->removeFromParent();
    background =
        helper::logic::addMapSprite(this, tab == Heroes ? "hero_bg.jpg" : "comm_full_bg.jpg", {.full_screen = true});
}

void OtherScene::onHeroClick(std::int64_t hero_id) {
    // A second touch is ignored while a sheet is open.
    if (sheet || tab != Heroes) return;
    sheet = screens().create(HeroSingleArgs{.hero_id = hero_id, .other = true});
    // If no sheet comes, the list stays visible and the screen is not left empty.
    if (!sheet) return;
    addChild(sheet, kSheetZ);
    hero_list->hide();
}

void OtherScene::closeSheet() {
    if (sheet) sheet->removeFromParent();
    // onHeroClick and onBack test this reference, so it is emptied along with removing the node.
    sheet = {};
}

void OtherScene::onBack() {
    // The first touch only closes the sheet; with none open, the same button leaves the scene.
    if (sheet) {
        closeSheet();
        if (auto* roster = dynamic_cast<HeroRosterView*>(hero_list.get())) roster->reshow();
        hero_list->show();
        tab_bar->show();
        return;
    }
    Router::enterScene(back_scene, {.kind = Transition::Kind::CrossFade, .seconds = kFade, .color = kBlack});
}

}  // namespace korvane
