/*
 * Lets the player feed spare accessories to the one a hero wears, to raise its stars. The cells
 * vector is the shared state: each entry is a chosen unit or empty, and drawing, experience
 * preview and request all read it. init draws the worn accessory and drawCells the chosen units,
 * and both finish in onFreshExp, which updates the bar and the upgrade button. A good reply plays
 * the effects, empties the cells and draws everything again.
 */
#include "app/module/equip/AccUpgrade.h"

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using LogicMsg_pb::ItemInfo;

// Indexed by band - 1, so the bands that starNumbers returns must run from 1 to 4.
constexpr std::array kBandStars{"ui/public/green_star.png", "ui/public/blue_star.png", "ui/public/zi_star.png",
                                "ui/public/hex_star.png"};

constexpr double kUnitScale = 0.8;
constexpr double kFlight = 0.6;
constexpr double kFlightHeight = 150;
constexpr double kFlightFade = 1.3;
constexpr int kEffectZ = 10;

std::string percent(int hundredths) {
    const double value = hundredths / 100.0;
    // Whole values lose their decimals: 300 gives "3%", while 250 gives "2.5%".
    return value == static_cast<int>(value) ? J(static_cast<int>(value), "%") : J(fmt::format("{}", value), "%");
}

std::vector<ItemInfo> stacksOfSlot(int pos) {
    std::vector<ItemInfo> stacks;
    for (const auto& stack : state::item().getBagItems(BagTabType::EQUIP)) {
        // Keeps the stacks that fit the given slot and still hold something. The entries are
        // copies, so the caller's list does not change with the bag.
        if (EquipRules::slotOf(stack->item_id()) == pos && stack->item_num() > 0) stacks.push_back(*stack);
    }
    return stacks;
}

}  // namespace

AccUpgrade::AccUpgrade(Options given)
    : PopupLayer({.opacity = 200, .closable = true}),
      options(std::move(given)),
      cells(equip_display::kFeedCells),
      star_up(this, GameCmd_pb::ITEM_EQUIP_STAR_UP, &AccUpgrade::onUpgradeRespond) {
    name("AccUpgrade");
    root = Layouts::loadJson(*this, "EquipShiUpgrade.csb");
    const auto bg = root->child("img_bg");
    bg->child<Widget>("bt_close")->onTouch(ClickServices::commCloseHandler(this));
    bg->child<Widget>("bt_grade")->onTouch(ClickServices::commClickHandler(this, &AccUpgrade::onShiPinUp));
    bg->child<Widget>("btn_all")->onTouch(ClickServices::commClickHandler(this, &AccUpgrade::onBtnAll));
    for (int i = 1; i <= equip_display::kFeedCells; ++i) {
        bg->child<Widget>(fmt::format("img_add{}", i))->onTouch(ClickServices::tintClickHandler(this, [this, i] {
            onAddSpecial(i);
        }));
    }
    // Units chosen beforehand fill the cells from the first on; more of them than there are cells
    // are dropped.
    for (std::size_t k = 0; k < options.star_select.size() && k < cells.size(); ++k) cells[k] = options.star_select[k];
}

void AccUpgrade::onEnter() {
    PopupLayer::onEnter();
    init();
    drawCells();
    // A change to the hero data redraws the accessory and the bar. The cells are not redrawn by
    // it, as they depend only on the player's choice.
    follow(state::hero().changed, this, &AccUpgrade::init);
}

int AccUpgrade::accessoryId() const {
    const auto hero = state::hero().getHero(options.hero_id);
    if (!hero) return 0;
    // The first index after the regular slots is special slot 1, and any other index is read as
    // special slot 2. A missing hero gives 0, which init draws as an empty frame with no name.
    return options.index == EquipRules::kRegularSlots + 1 ? hero->equip_special_1() : hero->equip_special_2();
}

int AccUpgrade::items_num() const {
    int units = 0;
    // Counts units and not stacks: a stack of 3 and one of 2 make 5. Units already placed in cells
    // are still included, so callers subtract select_num.
    for (const auto& stack : stacksOfSlot(options.index)) units += stack.item_num();
    return units;
}

int AccUpgrade::select_num() const {
    return static_cast<int>(std::ranges::count_if(cells, [](const auto& cell) { return cell.has_value(); }));
}

void AccUpgrade::init() {
    const auto top = root->child("img_bg/panel_top");
    const int item_id = accessoryId();
    const auto row = csv<EquipRow>(item_id);
    const auto item = csv<ItemRow>(item_id);
    const auto frame = top->child("frame/icon");
    // init runs again on every hero change, so the previous icon is taken out before a new one is
    // added.
    frame->removeAllChildren();
    if (item) helper::layout::addChildCenter(frame, helper::component::createItemIcon(item_id, {.tip = true}));
    top->child<Text>("name")->setRich(item ? helper::logic::inQualityColor(item->quality(), item->name()) : "");
    const int star = row ? row->star() : 0;
    const auto numbers = equip_display::starNumbers(star, item ? item->quality() : 0);
    const auto stars = top->child("stars");
    stars->child<Text>("num_now")->text(std::to_string(numbers.current));
    stars->child<Image>("star_now")->texture(kBandStars[numbers.current_band - 1]);
    // At the top star there is no next number, and the arrow and both next widgets disappear
    // together.
    for (const auto* name : {"num_next", "arrow", "star_next"}) stars->child(name)->visible(numbers.next.has_value());
    if (numbers.next) {
        stars->child<Text>("num_next")->text(std::to_string(*numbers.next));
        stars->child<Image>("star_next")->texture(kBandStars[numbers.next_band - 1]);
    }
    for (int k = 1; k <= 4; ++k) {
        const auto line = top->child(fmt::format("attrs/attr_{}", k));
        // An attribute without a type hides its line; with no row at all, all four lines go.
        const int type = row ? row->cell("special_type{}", k).integerOr(0) : 0;
        line->visible(type > 0);
        if (type <= 0) continue;
        const int value = row->cell("special_value{}", k).integerOr(0);
        const int grow = row->cell("special_value_grow{}", k).integerOr(0);
        line->child<Text>("name")->text(helper::logic::attributeName(type));
        line->child<Text>("now")->text(percent(value));
        // The next value is the present one plus one step of growth: 250 with a growth of 50 reads
        // "2.5%" now and "3%" next. At the top star a fixed text stands there instead.
        line->child<Text>("next")->setRich(numbers.next ? percent(value + grow) : LANG("EQUIP_STAR_TOP"));
    }
    onFreshExp();
}

void AccUpgrade::onFreshExp() {
    const auto hero = state::hero().getHero(options.hero_id);
    const bool first = options.index == EquipRules::kRegularSlots + 1;
    // Uses the same rule as accessoryId to choose the slot, so that the experience and the
    // accessory belong together. Change both if the slots change.
    const std::int64_t stored = hero ? (first ? hero->equip_special_exp_1() : hero->equip_special_exp_2()) : 0;
    std::int64_t added = 0;
    for (const auto& cell : cells) {
        if (cell) added += EquipRules::feedingExp(cell->item_id());
    }
    const auto row = csv<EquipRow>(accessoryId());
    // Combines the experience already stored with what the chosen units would add, so the bar
    // moves with each choice before anything is sent. Without a row the needed amount is passed as
    // 0.
    const auto preview = equip_display::expPreview(stored, added, row ? row->up_exp() : 0);
    const auto bar = root->child<Bar>("img_bg/bar");
    bar->percent(preview.percent);
    bar->child<Text>("exp")->setRich(preview.text);
    const bool any = select_num() > 0;
    // With no unit chosen the button is gray and takes no touch, which keeps onShiPinUp from
    // sending an empty list.
    gray(root->child("img_bg/bt_grade"), !any, {.touch = any});
}

void AccUpgrade::drawCells() {
    const auto bg = root->child("img_bg");
    for (int i = 1; i <= equip_display::kFeedCells; ++i) {
        const auto cell = bg->child(fmt::format("img_add{}", i));
        // The icon is found again by the name given below; without this step each redraw would lay
        // another icon on the cell.
        if (const auto old = cell->child("unit")) old->removeFromParent();
        const auto& unit = cells[i - 1];
        cell->child("plus")->visible(!unit);
        if (!unit) continue;
        const auto icon = helper::component::createItemIcon(unit->item_id());
        // Made untouchable so that a tap on the icon reaches the cell beneath, whose handler takes
        // the unit out again.
        icon->name("unit").touchable(false).scale(kUnitScale);
        helper::layout::addChildCenter(cell, icon);
    }
    onFreshExp();
}

void AccUpgrade::onAddSpecial(int cell) {
    auto& unit = cells[cell - 1];
    // A tap on a filled cell gives its unit back and does not open the chooser.
    if (unit) {
        unit.reset();
        return drawCells();
    }
    // With 3 units in the bag and 3 in cells nothing is left to choose, so the ways to get more
    // are shown instead.
    if (items_num() - select_num() <= 0) return showWays();
    BagArgs chooser{.hero_id = options.hero_id, .item_id = accessoryId(), .is_star_up = true};
    for (const auto& chosen_unit : cells) {
        // The units already in cells go along, so the bag knows what has been taken.
        if (chosen_unit) chooser.has_select.push_back(*chosen_unit);
    }
    Router::enterScene(std::move(chooser), {Transition::Kind::CrossFade, 0.3, kBlack});
}

void AccUpgrade::showWays() {
    Router::openPopup(AccGetArgs{.pos = options.index, .hero_id = options.hero_id, .call_back = owned(this, [] {})});
}

void AccUpgrade::onBtnAll() {
    if (items_num() - select_num() == 0) return showWays();
    // Fills the cells from the stacks that fit this slot; drawCells then shows the result and
    // refreshes the bar.
    equip_display::chooseAll(cells, stacksOfSlot(options.index));
    drawCells();
}

void AccUpgrade::onShiPinUp(Ref<Widget> button) {
    LogicMsg_pb::EquipStarUpReq request;
    request.set_id_mercenary(options.hero_id);
    request.set_pos(options.index);
    // The cells are left as they are until the reply comes, so a request that brings no good reply
    // keeps the player's choice.
    request.set_id_nums(equip_display::feedList(cells));
    star_up.send(request, {}, button);
}

// The hero's record has taken the accessory that the reply names, from the push before it.
void AccUpgrade::onUpgradeRespond(const Base_pb::Int32IDValue&) {
    // Has to come before the cells are cleared, because the flying copies are made from them.
    flyFedUnits();
    std::ranges::fill(cells, std::nullopt);
    // Draws the accessory from the hero's record, and its onFreshExp now finds no chosen unit, so
    // the bar shows only stored experience and the button turns gray.
    init();
    drawCells();
    // Over the accessory drawn again, which empties the frame of what stood in it.
    helper::component::addAnimation(root->child("img_bg/panel_top/frame/icon"), "view_remodel",
                                    {.play = {.end_action = act::remove()}, .z = kEffectZ})
        ->name("remodel");
    helper::pop::success(SuccesWord::COMPOSITE);
}

void AccUpgrade::flyFedUnits() {
    // A copy of each fed unit leaps into the accessory, shrinking away and fading as it goes.
    const auto bg = root->child("img_bg");
    // Both ends of the flight are turned into the background's own coordinates, since the copies
    // are its children while the frame and cells sit under other nodes.
    const auto target = bg->toLocal(root->child("img_bg/panel_top/frame/icon")->worldBox().center());
    for (int i = 1; i <= equip_display::kFeedCells; ++i) {
        const auto& unit = cells[i - 1];
        if (!unit) continue;
        const auto cell = bg->child(fmt::format("img_add{}", i));
        // New icons are made for the flight because the ones in the cells are removed by drawCells
        // right after this.
        const auto copy = helper::component::createItemIcon(unit->item_id());
        copy->name("flying").touchable(false).scale(kUnitScale).zOrder(kEffectZ);
        copy->pos(bg->toLocal(cell->worldBox().center()));
        bg->addChild(copy);
        // Jump and shrinking take 0.6 and the fade 1.3, all started together, so a copy has shrunk
        // to nothing before it is fully faded. The final step removes it, or each upgrade would
        // leave invisible icons behind.
        copy->run(act::sequence({act::spawn({act::jumpTo(kFlight, target, kFlightHeight, 1), act::scaleTo(kFlight, 0),
                                             act::fadeOut(kFlightFade)}),
                                 act::remove()}));
    }
}

}  // namespace korvane
