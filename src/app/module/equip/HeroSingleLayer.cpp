#include "app/module/equip/HeroSingleLayer.h"

#include <algorithm>
#include <array>

#include "app/comm/EquipRules.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipPosUpRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/EquipSuitRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/module/equip/AccUpgrade.h"
#include "app/module/equip/EquipAll.h"
#include "app/module/equip/EquipCompise.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/module/equip/EquipScene.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/FeatureGates.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "app/system/Screens.h"
#include "app/system/guide/GuideManager.h"
#include "app/system/red/RedManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using LogicMsg_pb::ItemInfo;

constexpr std::array kSlotPanels{"equip_head_bg", "equip_body_bg",  "equip_leg_bg",
                                 "equip_foot_bg", "equip_medal_bg", "equip_book_bg"};
/// The items whose icons stand in empty slots.
constexpr std::array kPlaceholders{7001, 7002, 7003, 7004, 8000, 8020};
constexpr int kPanelZ = 99997;
constexpr int kStarUpZ = 99998;
constexpr int kPopupZ = 99999;
constexpr int kStars = 5;
constexpr int kGunDetailZ = 1000;
constexpr int kGuideEnhance = 3;
constexpr double kSlotPopStep = 0.05;
constexpr double kSlotPopTime = 0.3;
constexpr double kRise = 600;
constexpr double kRiseTime = 0.3;
constexpr double kRiseRate = 5;
constexpr int kPhysical = 1;
constexpr int kEnergy = 2;
constexpr double kSpotlightDelay = 0.6;
constexpr double kStarUpDelay = 0.01;
constexpr double kNextFrame = 0.01;
constexpr double kGunIconScale = 0.5;
constexpr double kGunIconTurn = -15;
constexpr int kLightQuality = 30;
constexpr Color kNoGunColor{160, 140, 110};
constexpr double kBob = 5;
constexpr double kBobTime = 1;
constexpr double kSwing = 10;
constexpr double kSwingTime = 0.3;
constexpr double kSwingRate = 1.5;
constexpr Vec2 kSwingPivot{0.5, 0.8};
constexpr double kHeadOverlap = 14;
constexpr double kWarnSmall = 0.6;
constexpr double kWarnLarge = 1.1;
constexpr double kWarnTime = 0.3;
constexpr double kHeadSlideDelay = 0.3;
constexpr double kHeadSlideTime = 0.2;

bool accessorySlot(int slot) {
    return slot > EquipRules::kRegularSlots;
}

int slotLevel(const LogicMsg_pb::MercenaryInfo& hero, int slot) {
    for (const auto& pos : hero.equip_pos_list().list()) {
        if (pos.pos() == slot) return pos.lv();
    }
    return 0;
}

/// A piece lights when a suit of it has more than one member worn.
bool inWornSuit(const LogicMsg_pb::MercenaryInfo& hero, int item_id) {
    for (const auto& suit : hero.suit_list().array()) {
        const auto row = csv<EquipSuitRow>(suit.id());
        if (!row || suit.value() <= 1) continue;
        for (const auto member : row->equips()) {
            if (member == item_id) return true;
        }
    }
    return false;
}

}  // namespace

HeroSingleLayer::HeroSingleLayer(Options given) : options(std::move(given)) {
    if (options.other_list) {
        all_hero_list = *options.other_list;
    } else {
        all_hero_list = state::hero().createListData({}, options.is_other);
        if (options.heroes_only) std::erase_if(all_hero_list, [](const HeroListRow& row) { return row.id_hero == 0; });
    }
    name("HeroSingleLayer");
    root = Layouts::loadJson(*this, "HeroSingle.csb");
    const auto placeholder = root->child<ListView>("panel_hero/list_head");
    list_head = Heads::inPlaceOf(
        placeholder, [this](Widget& cell, const HeroListRow& row, int place) { fillHead(cell, row, place); });
    list_head->onTap([this](const HeroListRow& row, int) { onBtnHeroHead(row); });
    for (int slot = 1; slot <= EquipRules::kLastSlot; ++slot) {
        const auto panel = root->child<Image>(fmt::format("panel_hero/{}", kSlotPanels[slot - 1]));
        panel->tag(slot);
        panel->onTouch(ClickServices::commClickHandler(this, [this, slot] { onBtnEquipItem(slot); }));
        panel_array.push_back(panel);
    }
    for (const auto* name : {"panel_main", "panel_vice"}) {
        const auto panel = root->child<Widget>(fmt::format("panel_weapon/{}", name));
        const bool is_main = std::string_view(name) == "panel_main";
        panel->child<Widget>("btn_change")->onTouch(ClickServices::commClickHandler(this, [this, is_main] {
            onBtnChangeGun(is_main);
        }));
        panel->child<Widget>("img_flag")->onTouch(ClickServices::commClickHandler(this, [this, is_main] {
            toGunGroup(is_main);
        }));
    }
    for (const auto& stack : options.star_select) select_pos = EquipRules::slotOf(stack.item_id());

    // The attack-type tag swings about a point near its top, for ever.
    const auto tag = root->child("panel_hero/img_type");
    const auto old_anchor = tag->anchor();
    tag->anchor(kSwingPivot);
    tag->pos(tag->pos() + Vec2((kSwingPivot.x - old_anchor.x) * tag->size().width,
                               (kSwingPivot.y - old_anchor.y) * tag->size().height));
    tag->rotation(kSwing);
    const auto turn = [](double by, bool in) {
        return act::ease(act::rotateBy(kSwingTime, by), in ? easing::rateIn(kSwingRate) : easing::rateOut(kSwingRate));
    };
    tag->run(act::forever(
        act::sequence({turn(-kSwing, true), turn(-kSwing, false), turn(kSwing, true), turn(kSwing, false)})));
}

std::optional<ItemInfo> HeroSingleLayer::onGetEquip(const LogicMsg_pb::MercenaryInfo& hero, int slot) {
    if (accessorySlot(slot)) {
        ItemInfo accessory;
        accessory.set_item_id(slot == EquipRules::kRegularSlots + 1 ? hero.equip_special_1() : hero.equip_special_2());
        return accessory;
    }
    for (const auto& piece : hero.equip_list().list()) {
        if (csv<ItemRow>(piece.item_id()) && EquipRules::slotOf(piece.item_id()) == slot) return piece;
    }
    return std::nullopt;
}

void HeroSingleLayer::onEnter() {
    Layer::onEnter();
    checkGuide();

    // The guns come in from the left.
    const auto weapon = root->child("panel_weapon");
    const auto home = weapon->pos();
    weapon->pos(home - Vec2(kRise, 0));
    weapon->run(act::sequence({act::delay(kRiseTime), act::ease(act::moveTo(kRiseTime, home), easing::backOut)}));

    for (const int cmd : {ITEM_PUT_ON, ITEM_EQUIP_SPECIAL_PUT_OPN})
        hear<LogicMsg_pb::MercenaryInfo>(cmd, this, &HeroSingleLayer::showHeroFromReply);
    for (const int cmd :
         {ITEM_EQUIP_QUALITY_UP, ITEM_EQUIP_STAR_UP, ITEM_EQUIP_COMB_INSTANT, HERO_EQUIP_POS_UP, ITEM_EQUIP_REFINE})
        hear<void>(cmd, this, &HeroSingleLayer::refreshFromManager);
    hear<void>(GUN_PUT, this, &HeroSingleLayer::onGunPutResp);
    hear<void>(GUN_STAR_UP, this, &HeroSingleLayer::onRedRelash);

    // The portraits, and then the hero, come a frame apart, so that no frame of the opening carries it all.
    heads_entering = true;
    perform([this] { heads_entering = false; }, kNextFrame + kHeadSlideDelay + kHeadSlideTime);
    perform(
        [this] {
            list_head->records(all_hero_list);
            perform([this] { showStartHero(); }, kNextFrame);
        },
        kNextFrame);
}

void HeroSingleLayer::showStartHero() {
    const auto start = std::ranges::find_if(
        all_hero_list, [&](const HeroListRow& row) { return options.hero_id && row.id_hero == *options.hero_id; });
    if (!all_hero_list.empty()) onBtnHeroHead(start != all_hero_list.end() ? *start : all_hero_list.front());
    if (start != all_hero_list.end()) list_head->scrollToPlace(static_cast<int>(start - all_hero_list.begin()));
    if (select_pos && !options.star_select.empty()) {
        perform(
            [this] {
                if (!hero) return;
                const int slot = *select_pos;
                auto popup = make<AccUpgrade>(AccUpgrade::Options{
                    .item = onGetEquip(*hero, slot).value_or(ItemInfo{}),
                    .index = slot,
                    .hero_id = id_hero,
                    .star_select = options.star_select,
                });
                ADD_TO_SCENE(popup->zOrder(kStarUpZ));
            },
            kStarUpDelay);
    }
}

void HeroSingleLayer::fillHead(Widget& cell, const HeroListRow& row, int place) const {
    const auto head = cell.child<Image>("img_head");
    head->texture(fmt::format("ui/hero/{}_normal.png", row.csv ? row.csv->pic() : ""));
    gray(head, row.lock);
    if (!head_home) head_home = head->pos();
    head->stop().pos(*head_home);
    if (heads_entering && place > 0) {
        head->pos(*head_home - Vec2(place * (cell.size().width - kHeadOverlap), 0));
        head->run(act::sequence({act::delay(kHeadSlideDelay), act::moveTo(kHeadSlideTime, *head_home)}));
    }
    const bool shown = row.id_hero != 0 && row.id_hero == id_hero;
    if (const auto frame = cell.child("select")) frame->removeFromParent();
    if (shown) helper::layout::addChildCenter(cell, helper::component::createItemSelect()->name("select"));
    if (!options.is_other && !row.lock && place < kBadgedHeads) {
        state::red().checkRed(cell, RedTypes::NewHeroSinger(row.id_hero), {-12, -12});
    } else {
        RedManager::addRed(cell, false);
    }
}

void HeroSingleLayer::drawHeadBadges() {
    // Refilling the portraits on screen draws their badges and the frame of the hero shown.
    if (list_head) list_head->records(all_hero_list);
}

void HeroSingleLayer::onBtnHeroHead(const HeroListRow& row) {
    if (row.lock) return helper::pop::message(LANG("HERO_UNLOCK"));
    if (row.id_hero == id_hero && hero) return;
    const auto found = state::hero().getHero(row.id_hero, options.is_other);
    if (!found) return;
    id_hero = row.id_hero;
    hero = found;
    initRightPanel();
    initWeaponPanel();
}

void HeroSingleLayer::initRightPanel() {
    updatePower();
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    root->child<Image>("panel_hero/panel_half/img_hero")->texture(helper::logic::getHeroHalf(row ? row->pic() : ""));
    // The figure rises into its place each time a hero is drawn.
    const auto half = root->child("panel_hero/panel_half");
    if (!half_home) half_home = half->pos();
    half->stop().pos(*half_home - Vec2(0, kRise));
    half->run(act::ease(act::moveTo(kRiseTime, *half_home), easing::rateOut(kRiseRate)));
    const auto plate = root->child<Image>("panel_hero/img_name");
    plate->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", row ? row->quality() / 10 : 0));
    helper::logic::setQualityName(plate->child<Text>("label_name"), row ? row->name() : "", hero->quality(),
                                  {.level = hero->level()});
    root->child<Image>("panel_hero/img_type")
        ->texture(row && row->attack_type() == kPhysical ? "ui/font/tag_phy.png" : "ui/font/tag_eng.png");
    initEquip();
}

void HeroSingleLayer::updatePower() {
    if (!hero) return;
    const auto power = root->child<Text>("panel_weapon/panel_power/power");
    const auto digits = root->child<DigitStrip>("panel_weapon/panel_power/atlas_power");
    digits->text(std::to_string(static_cast<std::int64_t>(hero->attrs().power())));
    helper::layout::link(helper::layout::LinkMode::Center, 0, 2,
                         ISLEFT() ? std::vector<Ref<Node>>{power, digits} : std::vector<Ref<Node>>{digits, power});
}

void HeroSingleLayer::initEquip() {
    if (!hero) return;
    for (int slot = 1; slot <= EquipRules::kLastSlot; ++slot) drawSlot(slot);
    drawHeadBadges();
}

void HeroSingleLayer::drawSlot(int slot) {
    const auto panel = panel_array[slot - 1];
    if (const auto old = panel->child("icon")) old->removeFromParent();
    panel->child("pos_name")->hide();
    panel->child("pos_img")->hide();
    const auto worn = onGetEquip(*hero, slot);
    const bool filled = worn && worn->item_id() > 0;
    const auto level = panel->child<Text>("pos_lv");
    const auto plus = panel->child<Image>("img_add");
    if (filled) {
        const int quality = EquipRules::qualityOf(worn->item_id());
        const bool lit = accessorySlot(slot) ? quality >= kLightQuality : inWornSuit(*hero, worn->item_id());
        const auto icon = helper::component::createItemIcon(
            worn->item_id(), {.light = lit ? ItemIconOptions::Light::Normal : ItemIconOptions::Light::None});
        icon->name("icon").touchable(false);
        helper::layout::addChildCenter(panel, icon);
        level->visible(!accessorySlot(slot));
        level->setRich(fmt::format("<{}>Lv.{}", helper::logic::getQualityRichTag(quality), slotLevel(*hero, slot)));
        plus->hide();
    } else {
        level->hide();
        plus->show();
        plus->texture(bestForEmptySlot(slot) ? "ui/public/equip_plus.png" : "ui/public/gray_plus.png");
        const auto icon = helper::component::createItemIcon(kPlaceholders[slot - 1]);
        icon->name("icon").touchable(false);
        gray(icon);
        helper::layout::addChildCenter(panel, icon);
    }
    panel->stop().scale(0);
    panel->run(act::sequence(
        {act::delay(kSlotPopStep * (slot - 1)), act::ease(act::scaleTo(kSlotPopTime, 1), easing::backOut)}));
    if (!options.is_other) {
        state::red().checkRed(panel, RedTypes::Equip(id_hero, slot), {-10, -10});
    } else {
        RedManager::addRed(panel, false);
    }
}

std::optional<ItemInfo> HeroSingleLayer::bestForEmptySlot(int slot) const {
    std::vector<ItemInfo> pieces;
    for (const auto& stack : state::item().getBagItems(BagTabType::EQUIP)) {
        if (EquipRules::slotOf(stack->item_id()) == slot && stack->use_level() <= hero->level())
            pieces.push_back(*stack);
    }
    if (pieces.empty()) return std::nullopt;
    equip_display::sortForPick(pieces, slot);
    return pieces.front();
}

void HeroSingleLayer::onBtnEquipItem(int slot) {
    if (options.is_other || !hero) return;
    index = slot;
    const auto worn = onGetEquip(*hero, slot);
    if (worn && worn->item_id() > 0) return openSlotPanel(slot);
    if (const auto best = bestForEmptySlot(slot)) {
        // The equipment tab with that piece chosen, to wear it on this hero.
        Router::enterScene(
            BagArgs{.selected_item = best->item_id(), .hero_id = id_hero, .item_id = best->item_id(), .layer_type = 1},
            {Transition::Kind::CrossFade, 0.3, kBlack});
        return;
    }
    if (!accessorySlot(slot)) {
        Router::openPopup(AccGetArgs{.pos = slot, .hero_id = id_hero, .call_back = [self = Ref(this)] {
                                         if (self) self->initEquip();
                                     }});
    } else if (slot == EquipRules::kRegularSlots + 1) {
        helper::links::toGetResourceWays("no_watch", LANG("RESOURCSE_WATCH"));
    } else {
        helper::links::toGetResourceWays("no_book", LANG("RESOURCSE_BOOK"));
    }
}

void HeroSingleLayer::openSlotPanel(int slot) {
    index = slot;
    if (equip_all) equip_all->removeFromParent();
    const auto worn = onGetEquip(*hero, slot);
    if (!worn || worn->item_id() == 0) return;
    const auto panel = make<EquipAll>(EquipAll::Options{.item = *worn, .index = slot, .hero_id = id_hero});
    addChild(panel, kPanelZ);
    equip_all = panel;
    if (const auto scene = EquipScene::current()) scene->setState(EquipState::Equip);
}

void HeroSingleLayer::panelChange(Swap swap) {
    const auto scene = EquipScene::current();
    if (swap == Swap::ToCompose) {
        if (equip_all) equip_all->removeFromParent();
        const auto popup = make<EquipCompise>(index);
        addChild(popup, kPanelZ);
        compise_all = popup;
        if (scene) scene->setState(EquipState::EquipCompise);
        return;
    }
    if (compise_all) compise_all->removeFromParent();
    if (scene) scene->setState(EquipState::List);
    if (hero) openSlotPanel(index);
}

void HeroSingleLayer::showHeroFromReply(const LogicMsg_pb::MercenaryInfo& changed) {
    if (changed.id() != id_hero) return;
    if (const auto held = state::hero().getHero(id_hero, options.is_other)) hero = held;
    updatePower();
    initEquip();
}

void HeroSingleLayer::refreshFromManager() {
    if (!hero) return;
    if (const auto held = state::hero().getHero(id_hero, options.is_other)) hero = held;
    updatePower();
    initEquip();
}

void HeroSingleLayer::onGunPutResp() {
    initWeaponPanel();
    updatePower();
    auto& guide = state::guide();
    const auto step = guide.checkGuide({128, 152});
    const auto weapon = root->child("panel_weapon");
    if (step == 152) guide.makeMask(*this, weapon->child("panel_main/btn_enhance"), {.delay = 0.2});
    if (step == 128 && options.back_btn) guide.makeMask(*this, options.back_btn, {.delay = 0.2, .is_last = true});
}

void HeroSingleLayer::initWeaponPanel() {
    if (!hero) return;
    auto& weapons = state::weapon();
    const auto main_gun = weapons.getGunsByHero(id_hero, GunKind::Main, options.is_other);
    const auto vice_gun = weapons.getGunsByHero(id_hero, GunKind::Vice, options.is_other);
    const auto main_panel = root->child<Widget>("panel_weapon/panel_main");
    const auto vice_panel = root->child<Widget>("panel_weapon/panel_vice");
    setWeapon(main_panel, main_gun, true);
    setWeapon(vice_panel, vice_gun, false);
    checkTwoWeaponAttack();
    if (options.is_other) return drawHeadBadges();
    auto& red = state::red();
    red.checkRed(main_panel->child("btn_enhance"), RedTypes::GunLast(main_gun ? main_gun->gun_id() : 0), {-8, -8});
    red.checkRed(vice_panel->child("btn_enhance"), RedTypes::GunLast(vice_gun ? vice_gun->gun_id() : 0), {-8, -8});
    red.checkRed(main_panel->child("btn_change"), RedTypes::MainGunHas(id_hero), {-8, -8});
    red.checkRed(vice_panel->child("btn_change"), RedTypes::ViceGunHas(id_hero), {-8, -8});
    drawHeadBadges();
}

void HeroSingleLayer::onRedRelash() {
    initWeaponPanel();
    checkEnhanceGuide();
}

void HeroSingleLayer::setWeapon(Ref<Widget> panel, const Record<LogicMsg_pb::GunInfo>& gun, bool is_main) {
    const auto row = gun ? csv<GunRow>(gun->gun_id(), gun->star()) : GunRow();
    const bool has = gun && row;
    auto& gun_type = is_main ? main_gun_type : vice_gun_type;
    gun_type = has ? (row->phy_atk() > 0 ? kPhysical : kEnergy) : 0;
    // Another player's empty hand only reads as such: nothing here can arm it.
    panel->child("not_equip")->visible(!has && !options.is_other);
    panel->child("label_power")->visible(has);
    const auto change = panel->child<Button>("btn_change");
    const auto enhance = panel->child<Button>("btn_enhance");
    change->title(LANG(options.is_other ? "OTHER_INFOR_TEXT3" : has ? "ALTERNATE_EQUIP" : "TO_EQUIP"));
    gray(enhance, !has, {.touch = has});
    enhance->visible(!options.is_other);
    const std::optional<std::int64_t> gun_id = has ? std::optional(gun->id()) : std::nullopt;
    enhance->onTouch(ClickServices::commClickHandler(this, [this, gun_id] { onBtnEnhanceGun(gun_id); }));
    if (options.is_other) gray(change, !has, {.touch = has});
    const auto icon = panel->child<Image>("icon_place/img_icon");
    auto& icon_home = is_main ? main_icon_home : vice_icon_home;
    if (!icon_home) icon_home = icon->pos();
    icon->stop().pos(*icon_home);
    const auto name = panel->child<Text>("label_name");
    if (has) {
        helper::logic::setQualityName(name, row->name(), row->series(),
                                      {.level = gun->enhance() > 0 ? std::optional(gun->enhance()) : std::nullopt});
        panel->child<Text>("label_power")->setRich(LANG("POWER_PRE", {{"num", gun->power()}}));
        icon->texture(fmt::format("icon/gun/{}.png", row->icon()));
        icon->scale(kGunIconScale).rotation(kGunIconTurn).touchable(true);
        icon->run(act::bob(kBobTime, {0, -kBob}));
        bubble(icon, helper::tip::gun(row, {.owned_id = gun->id(), .other = options.is_other}));
    } else {
        name->setRich(LANG("NOT_EQUIPED"));
        name->color(kNoGunColor);
        icon->texture("ui/asset/not_equip.png");
        icon->scale(1).rotation(0);
        bubble(icon);
        icon->touchable(false);
    }
    const int stars = has ? gun->star() : 0;
    for (int i = 1; i <= kStars; ++i) {
        const auto star = panel->child<Image>(fmt::format("img_star{}", i));
        star->visible(has && i <= std::min(stars, kStars));
        star->texture(stars > kStars && i <= stars - kStars ? "ui/public/hex_star_dark.png" : "ui/public/hex_star.png");
    }
    panel->child("img_adept")->visible(has && HeroManager::isGunAdept(*hero, *gun).has_value());
}

void HeroSingleLayer::onBtnChangeGun(bool is_main) {
    if (!options.is_other) {
        const auto held = state::weapon().getGunsByHero(id_hero, is_main ? GunKind::Main : GunKind::Vice);
        if (options.change_gun) options.change_gun(id_hero, held ? std::optional(held->id()) : std::nullopt, is_main);
        return;
    }
    const auto gun = state::weapon().getGunsByHero(id_hero, is_main ? GunKind::Main : GunKind::Vice, true);
    if (!gun) return;
    // The viewed player's guns of that hand, to page through.
    std::vector<GunPage> pages;
    // The lists are made for the asking: held here, not taken from a temporary that the loop outlives.
    const auto lists = state::weapon().getAllGunList(true);
    for (const auto& entry : lists->all) {
        if (entry->is_main == is_main && entry->star > 0)
            pages.push_back({entry->gun_id, entry->star, entry->enhance, entry->group_type});
    }
    const auto detail =
        screens().create(GunDetailArgs{.guns = std::move(pages), .gun_id = gun->gun_id(), .other = true});
    if (!detail) return;
    // Beside the sheet, over its host's back button and tabs, so that only the detail's own back shows.
    const auto host = parent() ? parent() : Ref<Node>(this);
    host->addChild(detail->name("gun_detail"), kGunDetailZ);
}

void HeroSingleLayer::toGunGroup(bool is_main) {
    if (options.is_other || !hero) return;
    const auto gun = state::weapon().getGunsByHero(id_hero, is_main ? GunKind::Main : GunKind::Vice);
    const auto row = gun ? csv<GunRow>(gun->gun_id(), gun->star()) : GunRow();
    if (row) helper::links::toGunStore(row->gun_group_type());
}

/// After the gun's growth: the tutorial's steps of enhancing the main or the vice gun end at three levels.
void HeroSingleLayer::checkEnhanceGuide() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({152, 154});
    if (!step || !options.back_btn) return;
    const auto gun = state::weapon().getGunsByHero(id_hero, *step == 152 ? GunKind::Main : GunKind::Vice);
    if (gun && gun->enhance() >= kGuideEnhance)
        guide.makeMask(*this, options.back_btn, {.delay = 0.1, .is_last = true});
}

void HeroSingleLayer::checkTwoWeaponAttack() {
    const auto weapon = root->child("panel_weapon");
    for (const auto* name : {"panel_main", "panel_vice"}) {
        if (const auto mark = weapon->child(name)->child("img_type")) mark->removeFromParent();
    }
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    if (!row || (main_gun_type == 0 && vice_gun_type == 0)) return;
    const int attack = row->attack_type() == kPhysical ? kPhysical : kEnergy;
    for (const auto& [name, type] : {std::pair{"panel_main", main_gun_type}, std::pair{"panel_vice", vice_gun_type}}) {
        if (type == 0 || type == attack) continue;
        const auto panel = weapon->child<Widget>(name);
        const auto mark = panel->add<Image>("ui/public/exclamation_mark.png");
        mark->name("img_type").pos({panel->size().width - 30, panel->size().height - 30}).touchable(true);
        bubble(mark, {.text = LANG(fmt::format("HERO_GUN_TYPE_DIFF{}", attack))});
        mark->run(
            act::forever(act::sequence({act::scaleTo(kWarnTime, kWarnSmall), act::scaleTo(kWarnTime, kWarnLarge)})));
    }
}

void HeroSingleLayer::onBtnEnhanceGun(std::optional<std::int64_t> gun_id) {
    if (!gun_id || !FeatureGates::isModuleOpen(Module::GUN_ENHANCE)) return;
    const auto on_close = [self = Ref(this), id = *gun_id] {
        if (self) self->onGunGrown(id);
    };
    const auto on_badges = [self = Ref(this)] {
        if (self) self->onRedRelash();
    };
    Router::openPopup(
        GunStrengthenArgs{.id = *gun_id, .tab = GunTab::Enhance, .on_close = on_close, .on_badges = on_badges});
}

void HeroSingleLayer::onGunGrown(std::int64_t gun_id) {
    // A gun that is gone leaves its panel as it stands; the badges' redraw that follows draws both from the records.
    const auto gun = state::weapon().getGun(gun_id);
    const auto row = gun ? csv<GunRow>(gun->gun_id(), gun->star()) : GunRow();
    if (!gun || !row || !hero) return;
    const bool is_main = row->is_main() == 1;
    setWeapon(root->child<Widget>(is_main ? "panel_weapon/panel_main" : "panel_weapon/panel_vice"), gun, is_main);
    checkTwoWeaponAttack();
    updatePower();
    checkEnhanceGuide();
}

void HeroSingleLayer::checkGuide() {
    if (options.is_other) return;
    auto& guide = state::guide();
    const auto step = guide.checkGuide({106, 109, 128, 136, 145, 152, 170, 173, 142});
    if (!step) return;
    auto& heroes = state::hero();
    const auto strongest = heroes.getIndexMaxPower().hero;
    const auto strongestId = [&] { return strongest ? std::optional(strongest->id()) : std::nullopt; };
    const auto spot = [&](Ref<Node> target, bool last) {
        perform(
            [this, target, last] {
                if (target) state::guide().makeMask(*this, target, {.is_last = last});
            },
            kSpotlightDelay);
    };
    const auto slotPanel = [&](int slot) {
        return slot >= 1 && slot <= EquipRules::kLastSlot ? Ref<Node>(panel_array[slot - 1]) : Ref<Node>();
    };
    const auto weapon = root->child("panel_weapon");
    switch (*step) {
        case 106: {
            options.hero_id = strongestId();
            const bool wears = strongest && strongest->equip_list().list_size() > 0;
            spot(wears && options.back_btn ? Ref<Node>(options.back_btn) : slotPanel(1), true);
            break;
        }
        case 109: spot(weapon->child("panel_main/btn_change"), false); break;
        case 128: spot(weapon->child("panel_vice/btn_change"), false); break;
        case 154: spot(weapon->child("panel_vice/btn_enhance"), false); break;
        case 136:
        case 145: {
            const int slot = *step == 136 ? EquipRules::kRegularSlots + 1 : EquipRules::kLastSlot;
            if (const auto free = heroes.getItem(slot - EquipRules::kRegularSlots)) options.hero_id = free;
            spot(slotPanel(slot), true);
            break;
        }
        case 152:
        case 173:
            if (*step == 173) options.hero_id = strongestId();
            spot(weapon->child("panel_main/btn_enhance"), false);
            break;
        case 141:
            // A purple piece whose quality-up pieces are at hand.
            if (!strongest) break;
            for (const auto& piece : strongest->equip_list().list()) {
                const auto row = csv<EquipRow>(piece.item_id());
                if (!row || EquipRules::qualityOf(piece.item_id()) != EquipRules::kRisingQuality) continue;
                const auto ids = row->need_piece_id();
                const auto counts = row->need_piece_count();
                if (ids.empty() || counts.empty() || ids[0] <= 0 || state::item().getItemNum(ids[0]) < counts[0])
                    continue;
                spot(slotPanel(EquipRules::slotOf(piece.item_id())), false);
                break;
            }
            break;
        case 142:
        case 170: {
            options.hero_id = strongestId();
            if (!strongest) break;
            for (const auto& piece : strongest->equip_list().list()) {
                const int slot = EquipRules::slotOf(piece.item_id());
                const bool due = *step == 142 ? RedManager::_checkRed(RedTypes::BodyUp(strongest->id(), slot))
                                              : EquipRules::qualityOf(piece.item_id()) >= 20 &&
                                                    state::item().getItemNum(piece.equip_info().refine_stone()) >=
                                                        piece.equip_info().refine_stone_cost();
                if (due && slot >= 1 && slot <= EquipRules::kRegularSlots) {
                    spot(slotPanel(slot), false);
                    break;
                }
            }
            break;
        }
        default: break;
    }
}

}  // namespace korvane
