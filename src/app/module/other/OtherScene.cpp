#include "app/module/other/OtherScene.h"

#include "app/MyApp.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/global/CarrierManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/GunDisplay.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/other/OtherHeroSheet.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kBarZ = 100;
constexpr int kSheetZ = 1;

}  // namespace

OtherScene::OtherScene(OtherArgs args)
    : account_id(args.account_id),
      back_scene(args.return_scene.empty() ? "MainScene" : args.return_scene),
      request(this, GameCmd_pb::GET_PLAYER_FULL_INFO, &OtherScene::onFullInfoResp, {.block = true}) {
    name("OtherScene");
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    root = app().loadJson(*this, "OtherHero.csb");
    // The layout keeps both hidden; their copies stand above everything.
    const auto back = clone(root->child<Widget>("back"));
    back->show();
    back->name("btn_back");
    back->onTouch(app().commClickHandler(this, [this] { onBack(); }));
    root->addChild(back, kBarZ);
    tab_bar = clone(root->child("panel"));
    tab_bar->show();
    tab_bar->name("tab_bar");
    root->addChild(tab_bar, kBarZ);
    for (int index = 1; index <= 2; ++index) {
        tab_bar->child<Widget>(fmt::format("bt_{}", index))->onTouch(app().commClickHandler(this, [this, index] {
            initTab(index);
        }));
    }
    root->child<Text>("label_wait")->text(LANG("OTHER_INFOR_WAIT"));
}

void OtherScene::onEnter() {
    Layer::onEnter();
    request.send(PROTO<Base_pb::Int64ID>(account_id));
}

void OtherScene::onFullInfoResp(const LogicMsg_pb::PlayerFullInfo& info) {
    root->child("label_wait")->hide();
    global().hero().seHeroList(info.mercenary_list(), true);
    global().carrier().setCarrierList(info.carrier_list(), true);
    global().weapon().setData(info.guns(), true);

    hero_list = HeroCards::inPlaceOf(root->child<ScrollView>("list_hero"), root->child<Widget>("hero_card"),
                                     [this](Widget& card, const HeroListRow& row, int) { fillHero(card, row); });
    hero_list->onTap([this](const HeroListRow& row, int) { onHeroClick(row); });
    carrier_list = CarrierCards::inPlaceOf(
        root->child<ScrollView>("list_carrier"), root->child<Widget>("carrier_card"),
        [this](Widget& card, const LogicMsg_pb::CarrierInfo& carrier, int) { fillCarrier(card, carrier); });
    hero_list->records(global().hero().createListData(std::nullopt, true));
    std::vector<LogicMsg_pb::CarrierInfo> carriers;
    for (const auto& carrier : global().carrier().getCarrierList(true)) carriers.push_back(*carrier);
    carrier_list->records(std::move(carriers));
    root->child("label_no_carrier")->visible(carrier_list->records().empty());
    initTab(Heroes);
}

void OtherScene::fillHero(Widget& card, const HeroListRow& row) const {
    const auto hero = row.id_hero != 0 ? global().hero().getHero(row.id_hero, true) : Record<HeroManager::Hero>();
    const auto name = card.child<Text>("label_name");
    const bool owned = hero && !row.lock;
    helper::logic::setQualityName(
        name, row.csv ? row.csv->name() : std::string(), owned ? hero->quality() : 0,
        owned ? helper::logic::QualityNameOptions{.level = hero->level()} : helper::logic::QualityNameOptions{});
    card.child<Image>("img_half")->texture(helper::logic::getHeroHalf(row.csv ? row.csv->pic() : std::string()));
    gray(card.child("img_half"), !owned);
    const auto stars = card.child("panel_star");
    stars->removeAllChildren();
    if (owned) GunUtil::addHexStar(hero->star(), stars);
    card.child<Text>("label_power")
        ->text(owned ? LANG("OTHER_HERO_POWER", {{"num", static_cast<std::int64_t>(hero->attrs().power())}})
                     : LANG("OTHER_HERO_LOCKED"));
}

void OtherScene::fillCarrier(Widget& card, const LogicMsg_pb::CarrierInfo& carrier) const {
    const auto row = csv<CarrierRow>(carrier.carrier_id(), carrier.star(), carrier.quality());
    helper::logic::setQualityName(card.child<Text>("label_name"), row ? row->name() : std::string(), carrier.quality(),
                                  {.level = carrier.level()});
    const auto icon = card.child<Image>("img_icon");
    icon->visible(static_cast<bool>(row));
    if (row) icon->texture(fmt::format("icon/carrier/{}.png", row->pic()));
    const auto stars = card.child("panel_star");
    stars->removeAllChildren();
    GunUtil::addHexStar(carrier.star(), stars);
    card.child<Text>("label_power")
        ->text(LANG("OTHER_HERO_POWER", {{"num", static_cast<std::int64_t>(carrier.attrs().power())}}));
}

void OtherScene::initTab(int chosen) {
    // Before the reply there is nothing to show on either tab.
    if (!hero_list || !carrier_list) return;
    closeSheet();
    tab = chosen;
    hero_list->visible(tab == Heroes);
    carrier_list->visible(tab == Carriers);
    root->child("label_no_carrier")->visible(tab == Carriers && carrier_list->records().empty());
    for (int index = 1; index <= 2; ++index) {
        const bool on = index == tab;
        tab_bar->child(fmt::format("bt_{}_up", index))->visible(on);
        tab_bar->child<Text>(fmt::format("text_{}", index))
            ->setRich(fmt::format("<{}>{}", on ? "j" : "o", LANG(fmt::format("OTHER_INFOR_TEXT{}", index))));
    }
}

void OtherScene::onHeroClick(const HeroListRow& row) {
    if (row.lock || row.id_hero == 0 || sheet) return;
    sheet = make<OtherHeroSheet>(row.id_hero);
    helper::layout::addChildCenter(root, sheet);
    sheet->zOrder(kSheetZ);
    hero_list->hide();
}

void OtherScene::closeSheet() {
    if (sheet) sheet->removeFromParent();
    sheet = {};
}

void OtherScene::onBack() {
    if (sheet) {
        closeSheet();
        hero_list->show();
        tab_bar->show();
        return;
    }
    app().enterScene(back_scene, {.kind = Transition::Kind::CrossFade, .seconds = 0.3, .color = kBlack});
}

}  // namespace korvane
