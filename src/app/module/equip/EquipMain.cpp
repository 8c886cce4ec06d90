/*
 * Shows what raising a hero's worn piece to its next quality changes and costs, and sends the
 * request. The piece is not stored: every drawing and the request look it up again by hero id and
 * slot index. Entering draws everything and then follows the state, so that a hero change redraws
 * the whole popup and a bag or player change only the costs. A full drawing also records the
 * slot's level, which the reply needs for its effect. The reply ends in `close`, which reports the
 * List state before removing the popup.
 */
#include "app/module/equip/EquipMain.h"

#include "app/comm/EquipRules.h"
#include "app/component/PropertyView.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipPosUpRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/equip/EquipDetail.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using LogicMsg_pb::ItemInfo;

constexpr double kPieceScale = 0.8;
constexpr Color kEnough{0, 255, 0};
constexpr Color kShort{255, 0, 0};

std::string tagOf(int quality) {
    return fmt::format("<{}>", helper::logic::getQualityRichTag(quality));
}

/// The value that the raise gives an attribute type; a dash when the record does not say.
std::string nextValue(const ItemInfo& piece, int type) {
    // Matched by type and not by position, so that open and closed attributes can both be looked
    // up in the one list.
    for (const auto& attr : piece.equip_info().attrs_next_quality().list()) {
        if (attr.type() == type) return std::to_string(attr.value());
    }
    return "-";
}

}  // namespace

// The layout is loaded before the touch handlers are set, since they attach to its widgets.
// `raise` ties the request to `onUpgradeRespond`.
EquipMain::EquipMain(Options given)
    : PopupLayer({.opacity = 200, .closable = true}),
      options(std::move(given)),
      raise(this, GameCmd_pb::ITEM_EQUIP_QUALITY_UP, &EquipMain::onUpgradeRespond) {
    name("EquipMain");
    root = Layouts::loadJson(*this, "EquipMain.csb");
    root->child<Widget>("img_bg/panel_cost/bt_get")
        ->onTouch(ClickServices::commClickHandler(this, &EquipMain::onEquipUpBt));
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { close(); }));
}

void EquipMain::onEnter() {
    PopupLayer::onEnter();
    initEquipUp();
    follow(state::hero().changed, this, &EquipMain::initEquipUp);
    // The costs alone follow the bag and the coins, so that the attributes keep where they were scrolled to.
    follow(state::item().changed, this, &EquipMain::showCosts);
    follow(state::player().changed, this, &EquipMain::showCosts);
}

// Gives an empty record, with item id 0, when the hero is gone or nothing is worn in the slot, so
// callers must allow for missing table rows.
LogicMsg_pb::ItemInfo EquipMain::piece() const {
    const auto hero = state::hero().getHero(options.hero_id);
    if (!hero) return {};
    return HeroSingleLayer::onGetEquip(*hero, options.index).value_or(ItemInfo());
}

void EquipMain::initEquipUp() {
    const auto bg = root->child("img_bg");
    const auto piece = this->piece();
    const auto item = csv<ItemRow>(piece.item_id());
    const auto row = csv<EquipRow>(piece.item_id());
    // `update_id` names the item that the piece becomes. It is looked up twice: as an item for its
    // quality, and as equipment for its base values.
    const auto next_item = row ? csv<ItemRow>(row->update_id()) : ItemRow();
    const auto next_row = row ? csv<EquipRow>(row->update_id()) : EquipRow();
    // Tells a slot that the hero's list names from one it does not; for the latter the level text
    // shows 1.
    bool has_slot = false;
    if (const auto hero = state::hero().getHero(options.hero_id)) {
        for (const auto& pos : hero->equip_pos_list().list()) {
            if (pos.pos() == options.index) {
                slot_level = pos.lv();
                has_slot = true;
            }
        }
    }
    const int quality = item ? item->quality() : 0;
    const int next_quality = next_item ? next_item->quality() : quality;
    bg->child<Image>("img_title")->title(LANG("EQUIP_TITLE_3"));
    bg->child<Text>("text_caption")->setRich(LANG("EQUIP_UP_1"));
    const auto left = bg->child("panel_left");
    left->child<Image>("light")->texture(equip_detail::qualityGlow(quality));
    // This runs again on every hero change, so the old icon must go before a new one is added.
    left->child("icon")->removeAllChildren();
    helper::layout::addChildCenter(left->child("icon"),
                                   helper::component::createItemIcon(piece.item_id(), {.tip = true}));
    left->child<Text>("name")->setRich(tagOf(quality) + (item ? item->name() : ""));
    left->child<Text>("level")->setRich(LANG("EQUIP_LV", {{"level", has_slot ? slot_level : 1}}));

    const auto place = bg->child("list_bg/list_place");
    // The list is rebuilt on each call; the member holds the previous one so that it can be taken
    // out first.
    if (attributes) attributes->removeFromParent();
    const auto list = attributes = make<PropertyView>(place->size());
    // The attributes run past the well, and the arrow that says so would lie over the last row shown.
    list->arrow_below = true;
    list->pos(place->box().origin());
    place->parent()->addChild(list);
    list->pushText(LANG("BASE_ATTRS"), {.marker = true});
    if (row && next_row) {
        // Values are paired by column, and the type comes from the present row alone, so both rows
        // must hold the same types in the same order.
        for (const auto& [type, now, next] :
             {std::tuple{row->base_attr(), row->base_attr_value(), next_row->base_attr_value()},
              std::tuple{row->base_attr_2(), row->base_attr_value_2(), next_row->base_attr_value_2()}}) {
            if (type == 0) continue;
            // The raise leaves the slot's level as it is; the two bonuses differ only through the
            // quality passed in.
            const int bonus_now = EquipRules::slotBonus(options.index, slot_level, type, quality);
            const int bonus_next = EquipRules::slotBonus(options.index, slot_level, type, next_quality);
            const auto value =
                fmt::format("{}{}({}+{})  →  <w>{}{}({}+{})", now, tagOf(quality), LANG("GUN_TEXT_ENHANCE"), bonus_now,
                            next, tagOf(next_quality), LANG("GUN_TEXT_ENHANCE"), bonus_next);
            list->pushText("<o>" + helper::logic::attributeName(type), {.value = RowText(value), .stripe = true});
        }
    }
    list->pushLine();
    list->pushText(LANG("RANDOM_PROPERTY"), {.marker = true});
    // Runs on through both loops, so the stripes keep alternating where they meet: after three
    // open attributes the first closed one has index 3 and no stripe.
    int line = 0;
    for (const auto& attr : piece.equip_info().attrs().list()) {
        const auto t = equip_display::levelTag(attr.lv());
        list->pushText(fmt::format("{}{}{}(Lv.{}):", t, helper::logic::attributeName(attr.type()), t, attr.lv()),
                       {.value = RowText(
                            fmt::format("{}{} → (Lv.{}){}", t, attr.value(), attr.lv(), nextValue(piece, attr.type()))),
                        .stripe = line++ % 2 == 0});
    }
    // These attributes share one fixed tag, whereas those above are coloured by level.
    for (const auto& attr : piece.equip_info().attrs_close().list()) {
        list->pushText(
            fmt::format("<gr>{}<gr>(Lv.{}):", helper::logic::attributeName(attr.type()), attr.lv()),
            {.value = RowText(fmt::format("<gr>{}→(Lv.{}){}", attr.value(), attr.lv(), nextValue(piece, attr.type()))),
             .stripe = line++ % 2 == 0});
    }

    showCosts();
}

// Looks the piece up itself, because bag and player changes call it without `initEquipUp`.
void EquipMain::showCosts() {
    const auto row = csv<EquipRow>(piece().item_id());
    const auto cost = root->child("img_bg/panel_cost");
    const auto pieces = cost->child<ListView>("list_piece");
    pieces->removeAllItems();
    if (row) {
        const auto ids = row->need_piece_id();
        const auto counts = row->need_piece_count();
        // Ids and counts are parallel columns. The shorter one sets the bound, so an id without a
        // count is left out.
        for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
            // Skips an id without an item row; the index still advances, so later ids keep their
            // own counts.
            if (!csv<ItemRow>(ids[i])) continue;
            const auto owned = state::item().getItemNum(ids[i]);
            const auto icon = helper::component::createItemIcon(
                ids[i], {.count = owned, .max = counts[i], .tip = true, .name = true, .name_size = 22});
            // The label is optional in the icon. Owning exactly the needed count is already
            // enough: 5 of 5 takes the kEnough colour.
            if (const auto label = icon->child<Text>("label_num")) label->color(owned >= counts[i] ? kEnough : kShort);
            icon->scale(kPieceScale);
            pieces->pushItem(icon);
        }
    }
    // Without a row the price is 0.
    const int money = row ? row->quality_up_money() : 0;
    const auto coins = cost->child<Text>("coin/num");
    coins->text(std::to_string(money));
    coins->color(state::player().money() >= money ? kEnough : kShort);
}

// The piece is read once, and the same record gives the id to send and goes along to the reply
// handler as `before`.
void EquipMain::onEquipUpBt(Ref<Widget> button) {
    const auto now = piece();
    raise.send(PROTO<Base_pb::Int64ID>(now.id()), now, button);
}

// `before` dates from the moment of sending; a fresh lookup here could already find the raised
// piece. Closing comes last, since the effects still read this popup's index and slot level.
void EquipMain::onUpgradeRespond(const ItemInfo& raised, const ItemInfo& before) {
    helper::music::playSound("equip_up");
    helper::pop::success(SuccesWord::QUALITY_UP);
    helper::pop::equip_jin(before, raised, csv<EquipPosUpRow>(options.index, slot_level));
    close();
}

// The owner is told first, because `options` belongs to this popup and removal may release it.
void EquipMain::close() {
    options.on_state(EquipState::List);
    removeFromParent();
}

}  // namespace korvane
