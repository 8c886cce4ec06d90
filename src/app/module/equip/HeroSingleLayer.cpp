/*
 * Builds the hero sheet from its layout, fills the strip of portraits and draws the hero picked
 * there. The constructor wires the touch handlers, and onEnter starts the entrance moves,
 * subscribes to replies and manager changes, then loads the portraits and picks the first hero in
 * later frames. Every pick goes through onBtnHeroHead, which sets id_hero and hero before drawing;
 * most of the drawing code reads that pair. Replies and manager changes look the same hero up
 * again and redraw the power and the slots without replaying the figure's entrance.
 */
#include "app/module/equip/HeroSingleLayer.h"

#include <algorithm>
#include <array>

#include "app/comm/EquipRules.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/red/RedManager.h"
#include "app/module/equip/AccUpgrade.h"
#include "app/module/equip/EquipAll.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/system/Hear.h"
#include "engine/action/Actions.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

using LogicMsg_pb::ItemInfo;

// Indexed by slot - 1, so the order is the slot order, and there must be a name for each slot up
// to kLastSlot.
constexpr std::array kSlotPanels{"equip_head_bg", "equip_body_bg",  "equip_leg_bg",
                                 "equip_foot_bg", "equip_medal_bg", "equip_book_bg"};

// The distance is shared: the guns travel it sideways and the hero's figure travels it upwards.
constexpr double kRise = 600;
constexpr double kRiseTime = 0.3;
constexpr double kRiseRate = 5;
constexpr int kPhysical = 1;
constexpr double kStarUpDelay = 0.01;
constexpr double kNextFrame = 0.01;
constexpr double kSwing = 10;
constexpr double kSwingTime = 0.3;
constexpr double kSwingRate = 1.5;
constexpr Vec2 kSwingPivot{0.5, 0.8};
constexpr double kHeadOverlap = 14;
constexpr double kHeadSlideDelay = 0.3;
constexpr double kHeadSlideTime = 0.2;

bool accessorySlot(int slot) {
    return slot > EquipRules::kRegularSlots;
}

}  // namespace

// The options not passed here keep their defaults, so the strip is built from the hero manager and
// includes the locked places.
HeroSingleLayer::HeroSingleLayer(HeroSingleArgs args)
    : HeroSingleLayer(
          Options{.hero_id = args.hero_id, .change_gun = std::move(args.change_gun), .is_other = args.other}) {}

HeroSingleLayer::HeroSingleLayer(Options given) : options(std::move(given)) {
    name("HeroSingleLayer");
    root = Layouts::loadJson(*this, "HeroSingle.csb");
    const auto placeholder = root->child<ListView>("panel_hero/list_head");
    list_head = Heads::inPlaceOf(
        placeholder, [this](Widget& cell, const HeroListRow& row, int place) { fillHead(cell, row, place); });
    list_head->onTap([this](const HeroListRow& row, int) { onBtnHeroHead(row); });
    for (int slot = 1; slot <= EquipRules::kLastSlot; ++slot) {
        // The loop fills panel_array in slot order, and drawSlot relies on that when it reads
        // panel_array[slot - 1].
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
    // The last stack decides the slot. With no stacks select_pos stays unset, and showStartHero
    // then opens no upgrade pop-up.
    for (const auto& stack : options.star_select) select_pos = EquipRules::slotOf(stack.item_id());

    // The attack-type tag swings about a point near its top, for ever.
    const auto tag = root->child("panel_hero/img_type");
    // Changing the anchor alone would make the picture jump, so the position moves by the anchor's
    // change times the size. With an old anchor of (0.5, 0.5) and a height of 100, the tag's
    // position goes up by 30 and the picture stays where it was.
    const auto old_anchor = tag->anchor();
    tag->anchor(kSwingPivot);
    tag->pos(tag->pos() + Vec2((kSwingPivot.x - old_anchor.x) * tag->size().width,
                               (kSwingPivot.y - old_anchor.y) * tag->size().height));
    // The swing starts at +10 degrees. Two turns of -10 bring it through 0 to -10 and two of +10
    // bring it back, so a round of 1.2 seconds sums to zero and repeating it never drifts. Easing
    // in towards the middle and out after it makes the tag fastest at 0.
    tag->rotation(kSwing);
    const auto turn = [](double by, bool in) {
        return act::ease(act::rotateBy(kSwingTime, by), in ? easing::rateIn(kSwingRate) : easing::rateOut(kSwingRate));
    };
    tag->run(act::forever(
        act::sequence({turn(-kSwing, true), turn(-kSwing, false), turn(kSwing, true), turn(kSwing, false)})));
}

std::vector<HeroListRow> HeroSingleLayer::all_hero_list() const {
    // A given list wins outright: neither heroes_only nor the hero manager affects it.
    if (options.other_list) return *options.other_list;
    auto rows = state::hero().createListData({}, options.is_other);
    if (options.heroes_only) std::erase_if(rows, [](const HeroListRow& row) { return row.id_hero == 0; });
    return rows;
}

std::optional<ItemInfo> HeroSingleLayer::onGetEquip(const LogicMsg_pb::MercenaryInfo& hero, int slot) {
    // An accessory slot gives a record even when nothing is worn, with an item id of 0. Callers
    // must therefore test the id as well as the optional.
    if (accessorySlot(slot)) {
        ItemInfo accessory;
        accessory.set_item_id(slot == EquipRules::kRegularSlots + 1 ? hero.equip_special_1() : hero.equip_special_2());
        return accessory;
    }
    for (const auto& piece : hero.equip_list().list()) {
        // The item's row is looked up before its slot is asked for, so a worn piece without a row
        // is passed over.
        if (csv<ItemRow>(piece.item_id()) && EquipRules::slotOf(piece.item_id()) == slot) return piece;
    }
    return std::nullopt;
}

void HeroSingleLayer::onEnter() {
    Layer::onEnter();
    checkGuide();

    // The guns come in from the left.
    const auto weapon = root->child("panel_weapon");
    // The resting place has to be read before the panel is shifted 600 to the left, as the move
    // ends there.
    const auto home = weapon->pos();
    weapon->pos(home - Vec2(kRise, 0));
    weapon->run(act::sequence({act::delay(kRiseTime), act::ease(act::moveTo(kRiseTime, home), easing::backOut)}));

    for (const int cmd : {ITEM_PUT_ON, ITEM_EQUIP_SPECIAL_PUT_OPN})
        hear<LogicMsg_pb::MercenaryInfo>(cmd, this, &HeroSingleLayer::showHeroFromReply);
    // The equipment is the hero's and the bag's.
    follow(state::hero().changed, this, &HeroSingleLayer::refreshFromManager);
    follow(state::item().changed, this, &HeroSingleLayer::refreshFromManager);
    // The guns' panels follow the guns; a gun just put on or raised a star, which no record tells, moves the tutorial.
    follow(state::weapon().changed, this, &HeroSingleLayer::showGuns);
    hear<void>(GUN_PUT, this, &HeroSingleLayer::onGunPutResp);
    hear<LogicMsg_pb::GunInfo>(GUN_STAR_UP, this, [this](const LogicMsg_pb::GunInfo&) { checkEnhanceGuide(); });

    // The portraits, and then the hero, come a frame apart, so that no frame of the opening carries it all.
    heads_entering = true;
    // The flag falls 0.51 seconds after entering, about when the slide ends. Portraits filled
    // later, for instance by scrolling, appear in place at once.
    perform([this] { heads_entering = false; }, kNextFrame + kHeadSlideDelay + kHeadSlideTime);
    // The strip must hold its records before showStartHero runs, because that method searches them
    // for the hero to show.
    perform(
        [this] {
            // A hero who joins or changes while the sheet stands shows in the strip.
            list_head->records(state::hero().changed, [this] { return all_hero_list(); });
            perform([this] { showStartHero(); }, kNextFrame);
        },
        kNextFrame);
}

void HeroSingleLayer::showStartHero() {
    const auto& heads = list_head->records();
    // Without a hero_id in the options no row matches, so the first portrait is picked and the
    // strip is not scrolled.
    const auto start = std::ranges::find_if(
        heads, [&](const HeroListRow& row) { return options.hero_id && row.id_hero == *options.hero_id; });
    if (!heads.empty()) onBtnHeroHead(start != heads.end() ? *start : heads.front());
    if (start != heads.end()) list_head->scrollToPlace(static_cast<int>(start - heads.begin()));
    if (select_pos && !options.star_select.empty()) {
        perform(
            [this] {
                // The pick above can be refused, for a locked portrait or a hero the manager does
                // not find, and then there is no hero to upgrade for.
                if (!hero) return;
                const int slot = *select_pos;
                Router::openPopup<AccUpgrade>(AccUpgrade::Options{
                    .index = slot,
                    .hero_id = id_hero,
                    .star_select = options.star_select,
                });
            },
            kStarUpDelay);
    }
}

// Runs for each portrait drawn, on first filling and on every refill, so it sets the picture,
// greying, position and badge afresh whatever the cell showed before.
void HeroSingleLayer::fillHead(Widget& cell, const HeroListRow& row, int place) const {
    const auto head = cell.child<Image>("img_head");
    // The hero shown has his portrait lit.
    const bool shown = row.id_hero != 0 && row.id_hero == id_hero;
    head->texture(helper::logic::getHeroPortrait(row.csv ? row.csv->pic() : "", shown));
    gray(head, row.lock);
    // Taken from the first cell filled, before any slide has shifted a portrait, and used for all
    // cells. It is mutable because this method is const.
    if (!head_home) head_home = head->pos();
    // A refill can come in mid-slide, as it does when the first hero is drawn. Stopping the old
    // move and going home first keeps two moves from running on one portrait.
    head->stop().pos(*head_home);
    if (heads_entering && place > 0) {
        // Places count from 0, and the first portrait does not slide. In cells 100 wide, the
        // portrait at place 2 starts 2 * (100 - 14) = 172 to the left of its home.
        head->pos(*head_home - Vec2(place * (cell.size().width - kHeadOverlap), 0));
        head->run(act::sequence({act::delay(kHeadSlideDelay), act::moveTo(kHeadSlideTime, *head_home)}));
    }
    if (!options.is_other && !row.lock && place < kBadgedHeads) {
        state::red().checkRed(cell, RedTypes::NewHeroSinger(row.id_hero), {-12, -12});
    } else {
        // The badge is switched off explicitly, since the cell may carry one from an earlier
        // filling.
        RedManager::addRed(cell, false);
    }
}

void HeroSingleLayer::drawHeadBadges() {
    // Refilling the portraits on screen draws their badges and the lit portrait of the hero shown.
    if (list_head) list_head->refill();
}

void HeroSingleLayer::onBtnHeroHead(const HeroListRow& row) {
    // A locked portrait only brings up a message; the hero on show stays.
    if (row.lock) return helper::pop::message(LANG("HERO_UNLOCK"));
    // Tapping the hero already shown does nothing, so the figure does not rise again. The test of
    // hero matters at the start, when id_hero is 0 and nothing has been drawn yet.
    if (row.id_hero == id_hero && hero) return;
    const auto found = state::hero().getHero(row.id_hero, options.is_other);
    if (!found) return;
    // Both fields are set before drawing, because initRightPanel ends by refilling the portraits,
    // and fillHead lights the one that matches id_hero.
    id_hero = row.id_hero;
    hero = found;
    initRightPanel();
    initWeaponPanel();
}

// Needs hero to be set. A hero whose config row is missing is still drawn, with quality 0 for the
// plate and no name.
void HeroSingleLayer::initRightPanel() {
    updatePower();
    const auto row = csv<MercenaryRow>(hero->mercenary_id());
    root->child<Image>("panel_hero/panel_half/img_hero")->texture(helper::logic::getHeroHalf(row ? row->pic() : ""));
    // The figure rises into its place each time a hero is drawn.
    const auto half = root->child("panel_hero/panel_half");
    // Kept from the first drawing. Reading it again while the figure is still rising would give a
    // point partway up, and the figure would settle lower after each quick change of hero.
    if (!half_home) half_home = half->pos();
    half->stop().pos(*half_home - Vec2(0, kRise));
    half->run(act::ease(act::moveTo(kRiseTime, *half_home), easing::rateOut(kRiseRate)));
    const auto plate = root->child<Image>("panel_hero/img_name");
    // The plate follows the quality in the config row, while the name's colour follows the quality
    // of this particular hero.
    plate->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", row ? row->quality() : 0));
    helper::logic::setQualityName(plate->child<Text>("label_name"), row ? row->name() : "", hero->quality(),
                                  {.level = hero->level()});
    // Any attack type other than 1, and a missing row too, gets the second picture.
    root->child<Image>("panel_hero/img_type")
        ->texture(row && row->attack_type() == kPhysical ? "ui/font/tag_phy.png" : "ui/font/tag_eng.png");
    initEquip();
}

void HeroSingleLayer::updatePower() {
    if (!hero) return;
    const auto power = root->child<Text>("panel_weapon/panel_power/power");
    const auto digits = root->child<DigitStrip>("panel_weapon/panel_power/atlas_power");
    // The cast drops the fraction, so a power of 1234.9 shows as 1234. The label and digits are
    // linked after the text is set, because the number's width takes part in centring them.
    digits->text(std::to_string(static_cast<std::int64_t>(hero->attrs().power())));
    helper::layout::link(helper::layout::LinkMode::Center, 0, 2,
                         ISLEFT() ? std::vector<Ref<Node>>{power, digits} : std::vector<Ref<Node>>{digits, power});
}

void HeroSingleLayer::showHeroFromReply(const LogicMsg_pb::MercenaryInfo& changed) {
    // Replies about other heroes are ignored. For this one the reply serves only as a signal: the
    // data drawn comes from the manager, or stays as it was if the manager no longer finds the
    // hero.
    if (changed.id() != id_hero) return;
    if (const auto held = state::hero().getHero(id_hero, options.is_other)) hero = held;
    updatePower();
    initEquip();
}

// Runs on bag changes too, because whether an empty slot offers a piece depends on what the bag
// holds. Before the first hero is picked there is nothing to redraw.
void HeroSingleLayer::refreshFromManager() {
    if (!hero) return;
    if (const auto held = state::hero().getHero(id_hero, options.is_other)) hero = held;
    updatePower();
    initEquip();
}

}  // namespace korvane
