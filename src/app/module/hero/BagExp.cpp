/*
 * Spends experience items on heroes, carriers or pets; the kind is settled in the constructor and
 * decides the command, the rows and the texts. The frame opens first, and the list is filled a
 * moment later from a snapshot of the managers' records. A tap sends one item at once, while each
 * tick of a hold adds to long_touch_num and moves the block's preview in shown, until onHoldEnd
 * sends the whole batch. A reply or a failure then puts the manager's or server's record into
 * latest and redraws the block, so that the preview gives way to it.
 */
#include "app/module/hero/BagExp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/comm/Bounds.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierExpRow.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MercenaryExpRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PetExpRow.h"
#include "app/csv/rows/PetRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using ConfigMsg_pb::ItemTypes;

constexpr double kHoldDelay = 1;
/// Just after the frame's pop.
constexpr double kListDelay = 0.25;
constexpr double kHoldStep = 0.2;
// In the unit of held_ms: a tick of a hold spends 1 item before 2000, 2 from 2000, 4 from 4000,
// and so on up to the cap in useProcess.
constexpr double kBatchDoubling = 2000;
constexpr Color kFullText{255, 255, 0};
constexpr Color kFullTint{180, 180, 180};
/// The percent's size, and the larger one of the word for full in the right-to-left edition.
constexpr double kPercentSize = 16;
constexpr double kFullSizeRightToLeft = 18;
constexpr int kHeroGuide = 133;
constexpr int kCarrierGuide = 146;
constexpr double kEnterFirst = 0.15;
constexpr double kEnterStep = 0.05;
constexpr double kEnterSlide = 0.1;
constexpr Vec2 kEnterFrom{10, 0};

// There is no matching test for pets: a kind that passes neither this nor isCarrier is listed,
// looked up and parsed as a pet.
bool isHero(ItemTypes kind) {
    return kind == ConfigMsg_pb::ITEM_TYPE_HERO_EXP;
}
bool isCarrier(ItemTypes kind) {
    return kind == ConfigMsg_pb::ITEM_TYPE_CARRIER_EXP;
}

// Without a row the name and the picture stay empty, and fillBlock puts a placeholder for an empty
// picture. The power is cut to a whole number.
BagExp::Unit heroUnit(const LogicMsg_pb::MercenaryInfo& hero) {
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    return {hero.id(),
            row ? row->name() : std::string(),
            hero.quality(),
            hero.level(),
            hero.exp(),
            hero.next_exp(),
            static_cast<int>(hero.attrs().power()),
            row ? helper::logic::getHeroHalf(row->pic()) : std::string(),
            1};
}

// The row is keyed by star and quality as well as by id, so the name and picture are looked up for
// the carrier's present star and quality.
BagExp::Unit carrierUnit(const LogicMsg_pb::CarrierInfo& carrier) {
    const auto row = csv<CarrierRow>(carrier.carrier_id(), carrier.star(), carrier.quality());
    return {carrier.id(),
            row ? row->name() : std::string(),
            carrier.quality(),
            carrier.level(),
            carrier.exp(),
            carrier.next_exp(),
            static_cast<int>(carrier.attrs().power()),
            row ? "icon/carrier/" + row->pic() + ".png" : "",
            1};
}

BagExp::Unit petUnit(const LogicMsg_pb::PetInfo& pet) {
    const auto row = csv<PetRow>(pet.pet_id(), pet.star(), pet.quality());
    return {pet.id(),
            row ? row->name() : std::string(),
            pet.quality(),
            pet.level(),
            pet.exp(),
            pet.next_exp(),
            static_cast<int>(pet.attrs().power()),
            row ? "icon/pet/" + row->icon() + ".png" : "",
            0.9};
}

}  // namespace

// The command is fixed here for the pop-up's whole life, as item_type is; setItemInfo may change
// the item later but not the kind.
BagExp::BagExp(ItemTypes kind, Answer<void()> on_close, CountCallback on_count)
    : item_type(kind),
      close_callback(std::move(on_close)),
      num_callback(std::move(on_count)),
      long_toucher([this](Ref<Widget> block, double held) { return useProcess(std::move(block), held); },
                   {.long_delay = kHoldDelay,
                    .interval = kHoldStep,
                    .sound = "exp_item_use",
                    .stop_callback = [this](Ref<Widget> block) { onHoldEnd(std::move(block)); }}),
      level_up(this,
               isHero(kind)      ? GameCmd_pb::HERO_LEVEL_UP
               : isCarrier(kind) ? GameCmd_pb::CARRIER_LEVEL_UP
                                 : GameCmd_pb::PET_LEVEL_UP,
               &BagExp::onLevelUpResp) {
    name("BagExp");
    root = Layouts::loadJson(*this, "BagExp.csb");
    const auto panel = root->child("img_bg");
    const auto title = isHero(kind) ? "SELECT_HERO" : isCarrier(kind) ? "SELECT_CARRIER" : "SELECT_PET";
    const auto tip = isHero(kind) ? "HERO_EXP_TIP" : isCarrier(kind) ? "CARRIER_EXP_TIP" : "PET_EXP_TIP";
    panel->child<Text>("label_title")->text(LANG(title));
    panel->child<Text>("label_tip")->text(LANG(tip));
    // A host that gave a close callback takes over the closing: the pop-up then does not remove
    // itself.
    panel->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, [this] {
        if (close_callback) return close_callback();
        removeFromParent();
    }));
    showLeft();
    // The blocks come with their portraits once the frame has grown into place, so that it opens at once and its
    // growing stretches no portraits in every frame.
    perform(handler(this, &BagExp::createList), kListDelay);
    helper::action::scalePop(panel);
    // A failed request brings back the unit that was its context, so the undoing reaches the right
    // block even if another one is being held by then.
    level_up.onFailure([this](RequestEnd, const std::int64_t& unit_id) { restore(unit_id); });
}

// Heroes that are still locked are left out, while carriers and pets are all listed. The result
// holds copies, so later changes of the records do not show in it.
std::vector<BagExp::Unit> BagExp::units() const {
    std::vector<Unit> found;
    if (isHero(item_type)) {
        for (const auto& hero : state::hero().getHeroList()) {
            if (hero->unlock() != 0) found.push_back(heroUnit(*hero));
        }
    } else if (isCarrier(item_type)) {
        for (const auto& carrier : state::carrier().getCarrierList()) found.push_back(carrierUnit(*carrier));
    } else {
        for (const auto& pet : state::pet().getPetList()) found.push_back(petUnit(*pet));
    }
    return found;
}

// The experience that a unit of this level needs for the next one. A level without a row gives 0,
// which ends the levelling loop in useProcess and makes the block count as full.
int BagExp::levelNeed(int level) const {
    if (isHero(item_type)) {
        const auto row = csv<MercenaryExpRow>(level);
        return row ? row->exp() : 0;
    }
    if (isCarrier(item_type)) {
        const auto row = csv<CarrierExpRow>(level);
        return row ? row->exp() : 0;
    }
    const auto row = csv<PetExpRow>(level);
    return row ? row->exp() : 0;
}

// The experience that one item adds, or 0 when the item has no row or its row has no such value.
int BagExp::containNum() const {
    const auto row = csv<ItemRow>(item_id);
    return row ? row->contain_num().value_or(0) : 0;
}

// The id is kept even when the stack is empty, since checkStack needs it to offer the purchase.
void BagExp::setItemInfo(int id, Record<LogicMsg_pb::ItemInfo> stack) {
    item_id = id;
    item_info = std::move(stack);
    left_num = item_info ? item_info->item_num() : 0;
    showLeft();
}

Ref<Node> BagExp::panel() const {
    return root->child("img_bg");
}

void BagExp::showLeft() {
    root->child<Text>("img_bg/label_left")->text(LANG("ITEM_LEFT", {{"num", left_num}}));
}

// Until this has run there is no list, so blockOf finds nothing and a hold does nothing.
void BagExp::createList() {
    const auto placeholder = root->child<ScrollView>("img_bg/scrollview");
    const auto model = root->child<Widget>("img_bg/panel_template");
    list = Blocks::inPlaceOf(placeholder, model,
                             [this](Widget& block, const Unit& unit, int place) { fillBlock(block, unit, place); });
    list->columns(2);
    list->records(units());
}

// Runs again as cells are reused in scrolling. The list still holds the records it was made with,
// so a newer one in latest goes before the listed one; without that, a levelled unit would fall
// back to its old level on scrolling into view again.
void BagExp::fillBlock(Widget& block, const Unit& listed, int place) {
    const auto latest_record = latest.find(listed.id);
    const Unit& unit = latest_record == latest.end() ? listed : latest_record->second;
    block.state<std::int64_t>() = unit.id;
    const auto avatar = block.child<Image>("avator_bg/img_avatar");
    avatar->texture(unit.picture.empty() ? "ui/public/equip_plus.png" : unit.picture);
    // A hero's half figure shows his head at the top of the frame; carriers and pets stand in its middle.
    const auto frame = avatar->parent()->size();
    // Shrinks a wide picture to the frame but never enlarges a narrow one: in a frame 100 wide, a
    // picture 200 wide gets 0.5 and one 80 wide stays at 1. The floor of 1 keeps an empty picture
    // from dividing by zero. Carriers and pets use their own scale instead.
    const double fit = std::min(frame.width / std::max(1.0, avatar->size().width), 1.0);
    const bool is_hero = isHero(item_type);
    avatar->anchor({0.5, is_hero ? 1.0 : 0.5}).pos(frame.width / 2, is_hero ? frame.height : frame.height / 2);
    avatar->scale(is_hero ? fit : unit.picture_scale);
    block.child<Bar>("loading")->from(ISLEFT() ? Bar::From::Left : Bar::From::Right);
    block.onTouch(handler(&long_toucher, &LongToucher::listen));
    // As a first fill this sets the bar without counting gained levels, and a full unit neither
    // pops its message nor stops a hold.
    updateBlockLevelExp(block, unit, true);
    auto& guide = state::guide();
    const bool spot = (isHero(item_type) && guide.checkGuide(kHeroGuide) == kHeroGuide &&
                       unit.level <= state::player().getPlayerInfo().level()) ||
                      (isCarrier(item_type) && guide.checkGuide(kCarrierGuide) == kCarrierGuide);
    // A spotlit block stands still under its spotlight.
    if (spot) {
        guide.makeMask(*this, Ref<Widget>(&block), {.is_last = true});
        return;
    }
    enterBlock(block, place);
}

void BagExp::enterBlock(Node& block, int place) {
    if (blocks_entered) return;
    // The first block starts a timer of no delay, and the blocks made before it fires share the
    // entrance. Once it has fired, this method leaves blocks where they stand.
    if (!entrance.active()) entrance = runtime().scheduler.after(this, 0, [this] { blocks_entered = true; });
    // The blocks come one after another, each sliding in a little from the right.
    const Vec2 home = block.pos();
    // The resting place is read before the block is shifted, as the slide must end there. Place 0
    // appears after 0.2 seconds and place 3 after 0.35.
    block.stop();
    block.hide().pos(home + kEnterFrom);
    block.run(act::sequence(
        {act::delay(kEnterFirst + kEnterStep * (place + 1)), act::show(), act::moveTo(kEnterSlide, home)}));
}

// Draws a unit and records in shown what was drawn, for a preview as well as for a real record.
// The next tick of a hold builds on that, and the next draw measures gained levels against it.
void BagExp::updateBlockLevelExp(Widget& block, const Unit& unit, bool first_fill) {
    auto& state = shown[unit.id];
    const int level = unit.level;
    const int exp = unit.exp;
    const int need = unit.next_exp;
    helper::logic::setQualityName(block.child<Text>("label_name"), unit.name, unit.quality,
                                  {.level = level, .size_step = 0});
    // A unit is full at the last level that has a need, or once it has reached the player's own
    // level. With the player at 30, a unit at 30 is full, while one at 29 with 50 of 200 shows 25
    // percent.
    const bool full = need <= 0 || state::player().getPlayerInfo().level() <= level;
    const double percent = full ? 100 : 100.0 * exp / need;
    // A preview carries the old power, so this message waits for a record that brings a new one.
    // The power is unset on the very first draw, which keeps the opening quiet.
    if (!isHero(item_type) && !isCarrier(item_type) && state.power && *state.power != unit.power) {
        helper::pop::power(LANG("PET_POWER_CHANGE", {{"name", unit.name}}), *state.power, unit.power);
    }
    state.power = unit.power;
    const auto bar = block.child("loading");
    // Reckoned wide, as a garbled level may lie at either end of an int's range.
    const int gained = first_fill ? 0
                                  : static_cast<int>(std::clamp<std::int64_t>(std::int64_t{level} - state.level, 0,
                                                                              std::numeric_limits<int>::max()));
    helper::component::progressTo(bar, gained, percent);
    const auto label = block.child<Text>("label_percent");
    if (full) {
        label->fontSize(ISLEFT() ? kPercentSize : kFullSizeRightToLeft);
        label->text(LANG("EXP_FULL")).color(kFullText);
        block.color(kFullTint);
        // A unit that is full takes no more of a hold: the batch so far goes, whether it reached full now or was so.
        if (!first_fill) {
            helper::pop::message(LANG("EXP_FULL"));
            long_toucher.stop();
        }
    } else {
        label->fontSize(kPercentSize);
        label->text(fmt::format("{}/{}", exp, need)).color(kWhite);
        block.color(kWhite);
    }
    state.level = level;
    state.exp = exp;
    state.need = need;
}

// Empty when the list has yet to be made or the unit has no cell at the moment. Callers put the
// record into latest first, so that such a block is right when it is filled again.
Ref<Widget> BagExp::blockOf(std::int64_t id) {
    if (!list) return {};
    for (int place = 0; place < list->count(); ++place) {
        if (list->record(place).id != id) continue;
        if (const auto cell = list->cellAt(place)) return cell.as<Widget>();
    }
    return {};
}

// Asks the record's count and not left_num, which a hold has already lowered: after a hold over
// the whole stack left_num is 0, yet the batch still has to pass this check in useOne. With no
// item chosen, no purchase is offered.
bool BagExp::checkStack() {
    if (item_info && item_info->item_num() > 0) return true;
    helper::pop::message(LANG("ITEM_NOT_ENOUGH"));
    if (item_id != 0) helper::pop::itemBuy(item_id, {.count = 1});
    return false;
}

// Called for a tap with no held time and for each tick of a hold. A tap is sent straight away
// without a preview; a tick changes only what is shown and counted here. The result is true while
// the stack holds more than the batch.
bool BagExp::useProcess(Ref<Widget> block, double held_ms) {
    if (!block) return false;
    const auto unit_id = block->state<std::int64_t>();
    if (!checkStack()) return false;
    if (held_ms <= 0) {
        useOne(unit_id, 1);
        return false;
    }
    if (!list) return false;
    const auto found = std::ranges::find(list->records(), unit_id, &Unit::id);
    if (found == list->records().end()) return false;
    const auto latest_record = latest.find(unit_id);
    held_unit = unit_id;
    const int stack = static_cast<int>(item_info->item_num());
    // Held for 5000, a tick spends 1 << 2 = 4 items. The exponent stops at 20, which keeps the
    // shift within an int.
    const int step = 1 << static_cast<int>(std::min(20.0, std::floor(held_ms / kBatchDoubling)));
    // The stack and the unit's experience are the server's: what they add up to is worked out wider.
    const int pending = clampToInt(std::min<std::int64_t>(std::int64_t{long_touch_num} + step, stack));
    const int added = pending - long_touch_num;
    long_touch_num = pending;

    auto& state = shown[unit_id];
    int level = state.level;
    // Only the items added in this tick count, as the state in shown already includes the earlier
    // ones.
    int exp = clampToInt(std::int64_t{state.exp} + std::int64_t{containNum()} * added);
    // Carries the experience over level by level. With 80 held, two items of 50 and needs of 100
    // and then 200, 180 becomes one level up with 80 left. A need of 0 ends the loop.
    while (const int need = levelNeed(level)) {
        if (need > exp) break;
        exp -= need;
        ++level;
    }
    left_num -= added;
    showLeft();
    if (num_callback) num_callback(item_info->id(), left_num);
    // Starts from the newest known record, so that the name, quality, picture and power stay real
    // and just the level and experience are foreseen.
    Unit preview = latest_record == latest.end() ? *found : latest_record->second;
    preview.level = level;
    preview.exp = exp;
    preview.next_exp = levelNeed(level);
    updateBlockLevelExp(*block, preview, false);
    return long_touch_num < stack;
}

// Sends what the ticks gathered. The count and the unit are cleared whatever came of the sending,
// so the next hold starts from nothing.
void BagExp::onHoldEnd(Ref<Widget>) {
    if (long_touch_num > 0 && held_unit) useOne(*held_unit, long_touch_num);
    long_touch_num = 0;
    held_unit.reset();
}

// Pets have a message of their own, while the other kinds share one and are told apart by the
// command that level_up was made with.
void BagExp::useOne(std::int64_t unit_id, int count) {
    if (!checkStack()) return;
    bool sent = false;
    if (item_type == ConfigMsg_pb::ITEM_TYPE_PET_EXP) {
        LogicMsg_pb::PetLevelUpReq request;
        request.set_id_pet(unit_id);
        request.set_item_id(item_id);
        request.set_item_num(count);
        sent = level_up.send(request, unit_id);
    } else {
        LogicMsg_pb::MercenaryLevelUp request;
        request.set_id_mercenary(unit_id);
        request.set_item_id(item_id);
        request.set_item_num(count);
        sent = level_up.send(request, unit_id);
    }
    // One batch at a time: one that finds another waiting is not sent, and what it previewed goes. One that the
    // channel drops ends as a failure, which restores it.
    if (!sent && level_up.pending() && count > 1) restore(unit_id);
}

// Takes the count and the unit afresh from the managers, which a preview never touches. The count
// is put right even when the unit is no longer listed.
void BagExp::restore(std::int64_t unit_id) {
    left_num = state::item().getItemNum(item_id);
    showLeft();
    if (num_callback && item_info) num_callback(item_info->id(), left_num);
    const auto records = units();
    const auto found = std::ranges::find(records, unit_id, &Unit::id);
    if (found == records.end()) return;
    latest[unit_id] = *found;
    if (const auto block = blockOf(unit_id)) updateBlockLevelExp(*block, *found, false);
}

// The body is read as the kind's own record. It goes into latest before the block is looked for,
// so a unit out of view is not lost, and the redraw replaces the preview with the server's level,
// experience and power.
void BagExp::onLevelUpResp(const Reply& reply, const std::int64_t&) {
    const Unit unit = isHero(item_type)      ? heroUnit(RESP<LogicMsg_pb::MercenaryInfo>(reply.body))
                      : isCarrier(item_type) ? carrierUnit(RESP<LogicMsg_pb::CarrierInfo>(reply.body))
                                             : petUnit(RESP<LogicMsg_pb::PetInfo>(reply.body));
    left_num = state::item().getItemNum(item_id);
    showLeft();
    if (left_num <= 0) {
        helper::pop::message(LANG("BAG_ALL_ITEMS_USED"));
        long_toucher.stop();
    }
    latest[unit.id] = unit;
    if (const auto block = blockOf(unit.id)) updateBlockLevelExp(*block, unit, false);
}

// The hold is stopped before the base class handles the exit, so that no further tick works on a
// pop-up that is going away.
void BagExp::onExit() {
    long_toucher.stop();
    PopupLayer::onExit();
}

}  // namespace korvane
