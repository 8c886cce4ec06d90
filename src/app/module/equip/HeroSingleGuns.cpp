// The hero's two guns: their panels, changing and enhancing them, and the hint that both may fire.

#include <algorithm>

#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/GunRow.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/StarGlow.h"
#include "app/helper/ui/TipHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kStars = 5;
constexpr int kGuideEnhance = 3;
// These are compared with a mercenary's attack_type and kept as the type of the gun in each hand,
// where 0 stands for no gun.
constexpr int kPhysical = 1;
constexpr int kEnergy = 2;
constexpr double kGunIconScale = 0.5;
constexpr double kGunIconTurn = -15;
constexpr Color kNoGunColor{160, 140, 110};
constexpr double kBob = 5;
constexpr double kBobTime = 1;
constexpr double kWarnSmall = 0.6;
constexpr double kWarnLarge = 1.1;
constexpr double kWarnTime = 0.3;

}  // namespace

void HeroSingleLayer::showGuns() {
    initWeaponPanel();
    updatePower();
}

// Moves the tutorial on once a gun is in place: step 152 goes on to the main gun's enhance button,
// while step 128 ends at the back button.
void HeroSingleLayer::onGunPutResp() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({128, 152});
    const auto weapon = root->child("panel_weapon");
    if (step == 152) guide.makeMask(*this, weapon->child("panel_main/btn_enhance"), {.delay = 0.2});
    if (step == 128 && options.back_btn) guide.makeMask(*this, options.back_btn, {.delay = 0.2, .is_last = true});
}

// Draws both hands from the records. The order matters: setWeapon stores the types of the two
// guns, and checkTwoWeaponAttack compares them afterwards.
void HeroSingleLayer::initWeaponPanel() {
    // The calls below dereference hero without a check of their own.
    if (!hero) return;
    auto& weapons = state::weapon();
    const auto main_gun = weapons.getGunsByHero(id_hero, GunKind::Main, options.is_other);
    const auto vice_gun = weapons.getGunsByHero(id_hero, GunKind::Vice, options.is_other);
    const auto main_panel = root->child<Widget>("panel_weapon/panel_main");
    const auto vice_panel = root->child<Widget>("panel_weapon/panel_vice");
    setWeapon(main_panel, main_gun, true);
    setWeapon(vice_panel, vice_gun, false);
    checkTwoWeaponAttack();
    // The red marks concern what the player can do with their own guns, so another player's sheet
    // skips them and gets just the head badges.
    if (options.is_other) return drawHeadBadges();
    auto& red = state::red();
    // An empty hand asks for the mark of gun id 0. The change buttons go by the hero instead, so a
    // hand without a gun can be marked as well.
    red.checkRed(main_panel->child("btn_enhance"), RedTypes::GunLast(main_gun ? main_gun->gun_id() : 0), {-8, -8});
    red.checkRed(vice_panel->child("btn_enhance"), RedTypes::GunLast(vice_gun ? vice_gun->gun_id() : 0), {-8, -8});
    red.checkRed(main_panel->child("btn_change"), RedTypes::MainGunHas(id_hero), {-8, -8});
    red.checkRed(vice_panel->child("btn_change"), RedTypes::ViceGunHas(id_hero), {-8, -8});
    drawHeadBadges();
}

// Also the strengthen pop-up's on_badges handler, so the panels are redrawn from the records and
// the tutorial step is checked when it reports.
void HeroSingleLayer::onRedRelash() {
    initWeaponPanel();
    checkEnhanceGuide();
}

// Draws one hand, filled or empty, on the same nodes. Whatever one branch sets, the other has to
// set back, or a removed gun would leave its icon, scale, bubble or touch behind.
void HeroSingleLayer::setWeapon(Ref<Widget> panel, const Record<LogicMsg_pb::GunInfo>& gun, bool is_main) {
    const auto row = gun ? csv<GunRow>(gun->gun_id(), gun->star()) : GunRow();
    // A gun whose id and star have no table row is drawn as an empty hand.
    const bool has = gun && row;
    auto& gun_type = is_main ? main_gun_type : vice_gun_type;
    // A physical attack above zero makes the gun physical, whatever else the row holds; otherwise
    // it counts as energy.
    gun_type = has ? (row->phy_atk() > 0 ? kPhysical : kEnergy) : 0;
    // Another player's empty hand only reads as such: nothing here can arm it.
    panel->child("not_equip")->visible(!has && !options.is_other);
    panel->child("label_power")->visible(has);
    const auto change = panel->child<Button>("btn_change");
    const auto enhance = panel->child<Button>("btn_enhance");
    change->title(LANG(options.is_other ? "OTHER_INFOR_TEXT3" : has ? "ALTERNATE_EQUIP" : "TO_EQUIP"));
    // The button loses its touch along with its colour when there is no gun to enhance.
    gray(enhance, !has, {.touch = has});
    enhance->visible(!options.is_other);
    // The handler below keeps the id, not the record, and is bound anew on each draw, so the
    // button opens the gun that was last drawn.
    const std::optional<std::int64_t> gun_id = has ? std::optional(gun->id()) : std::nullopt;
    enhance->onTouch(ClickServices::commClickHandler(this, [this, gun_id] { onBtnEnhanceGun(gun_id); }));
    // Unless the host asks for the viewed player's hands, empty ones too.
    if (options.is_other && !options.change_gun) gray(change, !has, {.touch = has});
    const auto icon = panel->child<Image>("icon_place/img_icon");
    auto& icon_home = is_main ? main_icon_home : vice_icon_home;
    // The resting place is stored once per hand, on the first draw, before the icon starts to bob.
    // Read again later, it could be caught 3 units into the 5-unit swing, and the icon would drift
    // with each redraw.
    if (!icon_home) icon_home = icon->pos();
    // The old action is stopped first, since it would go on moving the icon after the position is
    // restored.
    icon->stop().pos(*icon_home);
    const auto name = panel->child<Text>("label_name");
    // The flag leads to the gun's set in the store, and without a gun to none.
    const auto flag = panel->child("img_flag");
    if (has) {
        // The level is passed on only above zero, so a gun that was never enhanced has none in its
        // name.
        helper::logic::setQualityName(name, row->name(), row->series(),
                                      {.level = gun->enhance() > 0 ? std::optional(gun->enhance()) : std::nullopt});
        panel->child<Text>("label_power")->setRich(LANG("POWER_PRE", {{"num", gun->power()}}));
        icon->texture(fmt::format("icon/gun/{}.png", row->icon()));
        icon->scale(kGunIconScale).rotation(kGunIconTurn).touchable(true);
        icon->run(act::bob(kBobTime, {0, -kBob}));
        flag->touchable(true);
        bubble(icon, helper::tip::gun(row, {.owned_id = gun->id(), .other = options.is_other}));
    } else {
        name->setRich(LANG("NOT_EQUIPED"));
        name->color(kNoGunColor);
        icon->texture("ui/asset/not_equip.png");
        icon->scale(1).rotation(0);
        bubble(icon);
        icon->touchable(false);
        flag->touchable(false);
    }
    const int stars = has ? gun->star() : 0;
    std::vector<Ref<Node>> shown_stars;
    for (int i = 1; i <= kStars; ++i) {
        const auto star = panel->child<Image>(fmt::format("img_star{}", i));
        star->visible(has && i <= std::min(stars, kStars));
        // Past five stars the row fills up a second time with the other texture: at seven stars
        // the first two are hex_star_dark.png and the remaining three hex_star.png.
        star->texture(stars > kStars && i <= stars - kStars ? "ui/public/hex_star_dark.png" : "ui/public/hex_star.png");
        if (star->visible()) shown_stars.push_back(star);
    }
    // Gets the visible stars only, but the full star count, which may exceed their number.
    helper::action::glowFiveStars(shown_stars, stars);
    panel->child("img_adept")->visible(has && HeroManager::isGunAdept(*hero, *gun).has_value());
}

// On the player's own sheet the host is asked to change the gun. On another player's sheet the
// host's handler comes first, and without one the gun's detail opens.
void HeroSingleLayer::onBtnChangeGun(bool is_main) {
    if (!options.is_other) {
        const auto held = state::weapon().getGunsByHero(id_hero, is_main ? GunKind::Main : GunKind::Vice);
        if (options.change_gun) options.change_gun(id_hero, held ? std::optional(held->id()) : std::nullopt, is_main);
        return;
    }
    const auto gun = state::weapon().getGunsByHero(id_hero, is_main ? GunKind::Main : GunKind::Vice, true);
    // A host that asks for the viewed player's hands is told of each, held or empty.
    if (options.change_gun) return options.change_gun(id_hero, gun ? std::optional(gun->id()) : std::nullopt, is_main);
    if (!gun) return;
    // The viewed player's guns of that hand, to page through.
    std::vector<GunPage> pages;
    // The lists are made for the asking: held here, not taken from a temporary that the loop outlives.
    const auto lists = state::weapon().getAllGunList(true);
    // Keeps the entries of the asked hand that have at least one star.
    for (const auto& entry : lists->all) {
        if (entry->is_main == is_main && entry->star > 0)
            pages.push_back({entry->gun_id, entry->star, entry->enhance, entry->group_type});
    }
    // Over the scene's back button and tabs, so that only the detail's own back shows.
    const auto detail =
        Router::openPopup(GunDetailArgs{.guns = std::move(pages), .gun_id = gun->gun_id(), .other = true});
    // No pop-up may have been opened, in which case there is nothing to name.
    if (detail) detail->name("gun_detail");
}

// Does nothing for another player's sheet, an empty hand or a gun without a table row.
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
    // Step 152 looks at the main gun and step 154 at the other. A gun at level 2 leaves the step
    // open; at level 3 the back button is lit.
    const auto gun = state::weapon().getGunsByHero(id_hero, *step == 152 ? GunKind::Main : GunKind::Vice);
    if (gun && gun->enhance() >= kGuideEnhance)
        guide.makeMask(*this, options.back_btn, {.delay = 0.1, .is_last = true});
}

// Puts a mark on each gun whose type differs from the hero's attack. It needs hero to be set,
// which both callers here check, and the gun types stored by setWeapon.
void HeroSingleLayer::checkTwoWeaponAttack() {
    const auto weapon = root->child("panel_weapon");
    // Old marks go before any return below, so a removed or matching gun doesn't keep one and a
    // redraw doesn't stack a second.
    for (const auto* name : {"panel_main", "panel_vice"}) {
        if (const auto mark = weapon->child(name)->child("img_type")) mark->removeFromParent();
    }
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    if (!row || (main_gun_type == 0 && vice_gun_type == 0)) return;
    // Any attack type other than physical is treated as energy.
    const int attack = row->attack_type() == kPhysical ? kPhysical : kEnergy;
    for (const auto& [name, type] : {std::pair{"panel_main", main_gun_type}, std::pair{"panel_vice", vice_gun_type}}) {
        // With a physical hero, a physical main gun and an energy vice gun, just the vice panel is
        // marked, and its bubble reads HERO_GUN_TYPE_DIFF1.
        if (type == 0 || type == attack) continue;
        const auto panel = weapon->child<Widget>(name);
        const auto mark = panel->add<Image>("ui/public/exclamation_mark.png");
        mark->name("img_type").pos({panel->size().width - 30, panel->size().height - 30}).touchable(true);
        bubble(mark, {.text = LANG(fmt::format("HERO_GUN_TYPE_DIFF{}", attack))});
        mark->run(
            act::forever(act::sequence({act::scaleTo(kWarnTime, kWarnSmall), act::scaleTo(kWarnTime, kWarnLarge)})));
    }
}

// An empty hand passes no id and ends here, as does a closed feature.
void HeroSingleLayer::onBtnEnhanceGun(std::optional<std::int64_t> gun_id) {
    if (!gun_id || !FeatureGates::isModuleOpen(Module::GUN_ENHANCE)) return;
    // The two callbacks do different work: closing redraws the panel of this one gun, while a
    // change of badges redraws both hands.
    Router::openPopup(GunStrengthenArgs{.id = *gun_id,
                                        .tab = GunTab::Enhance,
                                        .on_close = owned(this, [this, id = *gun_id] { onGunGrown(id); }),
                                        .on_badges = handler(this, &HeroSingleLayer::onRedRelash)});
}

void HeroSingleLayer::onGunGrown(std::int64_t gun_id) {
    // A gun that is gone leaves its panel as it stands; the badges' redraw that follows draws both from the records.
    const auto gun = state::weapon().getGun(gun_id);
    // The row is looked up again, because the star, which is part of its key, may have changed
    // since the panel was drawn.
    const auto row = gun ? csv<GunRow>(gun->gun_id(), gun->star()) : GunRow();
    if (!gun || !row || !hero) return;
    const bool is_main = row->is_main() == 1;
    // Only the panel of the gun's own hand is redrawn. The marks are then worked out for both,
    // from its new type and the stored type of the other.
    setWeapon(root->child<Widget>(is_main ? "panel_weapon/panel_main" : "panel_weapon/panel_vice"), gun, is_main);
    checkTwoWeaponAttack();
    updatePower();
    checkEnhanceGuide();
}

}  // namespace korvane
