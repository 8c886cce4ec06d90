/*
 * Lists the composable pieces of one slot and sends the request that turns fragments into them. On
 * entry the item table is read for fragments, the equipment table is filtered by slot and quality,
 * and the sorted rows go to the list. Rows hold ids alone: fillRow looks up names, needs and owned
 * counts each time it draws, so a refill is enough to show a changed bag. A successful compose
 * shows the rewards and then does that refill, leaving the pop-up open.
 */
#include "app/module/equip/EquipCompise.h"

#include <algorithm>
#include <map>

#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

/// Compose lists the blue and purple pieces, 21 to 23 among them.
constexpr int kLowestQuality = 20;
constexpr int kHighestQuality = 30;
constexpr double kIconScale = 0.67;
constexpr double kPopFrom = 0.7;
constexpr double kPopTime = 0.2;

// An unknown fragment gives 0, which fillRow takes as not composable rather than as free.
int mixtureCount(int fragment_id) {
    const auto row = csv<ItemRow>(fragment_id);
    return row ? row->mixture_count() : 0;
}

}  // namespace

EquipCompise::EquipCompise(int index, Answer<void()> on_close)
    : PopupLayer({.opacity = 200, .closable = true}),
      index(index),
      on_close(std::move(on_close)),
      combo(this, GameCmd_pb::ITEM_COMBO, &EquipCompise::onSellResp) {
    name("EquipCompise");
    const auto root = Layouts::loadJson(*this, "EquipCompise.csb");
    list = RecordView<Piece>::inPlaceOf(root->child<ListView>("bg/list"),
                                        [this](Widget& row, const Piece& piece, int) { fillRow(row, piece); });
    const auto panel = root->child("bg");
    // The panel starts at 0.7 of its size, and the easing carries it slightly past full size
    // before it settles at 1.
    panel->scale(kPopFrom);
    panel->run(act::ease(act::scaleTo(kPopTime, 1), easing::backOut));
}

void EquipCompise::onEnter() {
    PopupLayer::onEnter();
    // Maps a composed piece to its fragment, the reverse of the table's direction, so the loop
    // below needs one lookup per piece instead of a scan of the item table.
    std::map<int, int> fragments;
    for (const auto& item : csvAll<ItemRow>()) {
        // If two items compose into the same piece, the first in table order is kept.
        if (item->mixture_id() > 0) fragments.try_emplace(item->mixture_id(), item->item_id());
    }
    std::vector<std::pair<int, Piece>> pieces;
    for (const auto& row : csvAll<EquipRow>()) {
        if (row->equip_pos() != index) continue;
        const auto item = csv<ItemRow>(row->id());
        // Both bounds are included: 20 and 30 are listed, 31 is not. A piece without an item row
        // has no quality to test and is left out.
        if (!item || item->quality() < kLowestQuality || item->quality() > kHighestQuality) continue;
        const auto fragment = fragments.find(row->id());
        pieces.emplace_back(item->quality(), Piece{row->id(), fragment == fragments.end() ? 0 : fragment->second});
    }
    // Sorts by quality alone, lowest first; pieces of equal quality keep their table order.
    std::ranges::stable_sort(pieces, {}, &std::pair<int, Piece>::first);
    std::vector<Piece> rows;
    for (const auto& [quality, piece] : pieces) rows.push_back(piece);
    // The list grows by a row a frame as the pop-up opens.
    list->recordsOneAFrame(std::move(rows));
}

void EquipCompise::onPopClose() {
    // With a callback the pop-up does not remove itself; that is left to whoever passed it.
    if (on_close) return on_close();
    removeFromParent();
}

void EquipCompise::fillRow(Widget& row, const Piece& piece) {
    const auto place = row.child("icon");
    place->removeAllChildren();
    helper::layout::addChildCenter(place,
                                   helper::component::createItemIcon(piece.item_id, {.tip = true})->scale(kIconScale));
    const auto item = csv<ItemRow>(piece.item_id);
    row.child<Text>("name")->setRich(item ? helper::logic::inQualityColor(item->quality(), item->name()) : "");
    const auto compose = row.child<Widget>("btn_compise");
    const auto get = row.child<Widget>("btn_get");
    const bool has_fragment = piece.fragment_id > 0;
    // Visibility is set both ways, because a row widget may have shown another piece before.
    row.child("now")->visible(has_fragment);
    row.child("next")->visible(has_fragment);
    compose->visible(has_fragment);
    get->visible(has_fragment);
    if (!has_fragment) return;
    const auto owned = state::item().getItemNum(piece.fragment_id);
    const int needed = mixtureCount(piece.fragment_id);
    // The test for a positive need matters: without it, owning 0 of a needed 0 would light the
    // button. With 30 needed, 29 owned shows red and a dead button, 30 shows green and a live one.
    const bool enough = needed > 0 && owned >= needed;
    row.child<Text>("now")->setRich(LANG("EQUIP_COMPISE_PRICE_NOW") + (enough ? "<g>" : "<r>") + std::to_string(owned));
    row.child<Text>("next")->setRich(LANG("EQUIP_COMPISE_PRICE_NEXT") + "<w>" + std::to_string(needed));
    gray(compose, !enough, {.touch = enough});
    // The handlers keep a copy of the id, since the record is a reference that they may outlive.
    const int fragment = piece.fragment_id;
    compose->onTouch(
        ClickServices::tintClickHandler(this, [this, fragment](Ref<Widget> button) { onBtnOpen(fragment, button); }));
    get->onTouch(ClickServices::tintClickHandler(this, [this, fragment] { onBtnScene(fragment); }));
}

void EquipCompise::onBtnOpen(int fragment_id, Ref<Widget> button) {
    // The fragment is sent, not the piece it becomes. Its id also travels with the request and
    // returns as the second argument of onSellResp, which does not use it.
    combo.send(PROTO<Base_pb::Int32IDValue>(fragment_id, 1), fragment_id, button);
}

void EquipCompise::onBtnScene(int fragment_id) {
    Router::openPopup(AccGetArgs{.item_id = fragment_id, .pos = 1, .is_equip_price = true});
}

void EquipCompise::onSellResp(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    helper::pop::item(rewards);
    helper::music::playSound("compose");
    // The counts are read again from the bag, which the server's pushes have changed.
    list->refill();
}

}  // namespace korvane
