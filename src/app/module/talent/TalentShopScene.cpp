/*
 * Fills the shop's list with the store rows of the chosen hero type and carries a purchase from
 * touch to reward. A touched icon leads to a local check of the score, then to a confirmation, and
 * the request goes out only from the confirmed handler. The reply is a reward list, handed to the
 * item pop-up. The constructor builds the list before it selects a hero type, because showGoods
 * writes into it.
 */
#include "app/module/talent/TalentShopScene.h"

#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/TalentStoreRow.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {

TalentShopScene::TalentShopScene(TalentShopArgs)
    : TalentMarket("TalentShopScene.csb", "TALENT_SHOP_RULE"),
      request(this, GameCmd_pb::ITEM_TALENT_STORE_BUY, &TalentShopScene::onBuyResp) {
    name("TalentShopScene");
    add<TopBar>(owned(this, [] { helper::links::toTalentBox(); }))->zOrder(1000);
    goods = Goods::inPlaceOf(root->child<ListView>("img_board/listview"),
                             [this](Widget& cell, const TalentStoreRow& row, int) { fillGoods(cell, row); });
    selectFirst(false);
}

void TalentShopScene::showGoods(const Head& head) {
    std::vector<TalentStoreRow> rows;
    for (const auto& row : csvAll<TalentStoreRow>()) {
        if (row->hero_type() == head.hero_type) rows.push_back(row);
    }
    // The list is set even when no row matched, so goods of another hero type do not stay on show.
    goods->records(std::move(rows));
    dressGoods(goods);
}

void TalentShopScene::fillGoods(Widget& cell, const TalentStoreRow& row) {
    cell.name(fmt::format("store_{}", row->id()));
    const auto icon = cell.child<Image>("img_icon");
    icon->texture(fmt::format("icon/medal/{}.png", row->icon()));
    // The touch handler outlives this call, so it takes copies of the ids and the price rather
    // than the row.
    const int store_id = row->id();
    const int item_id = row->item_id();
    const int price = row->price();
    icon->onTouch(
        ClickServices::commClickHandler(this, [this, store_id, item_id, price] { buy(store_id, item_id, price); }));
    cell.child<Text>("label_price")->setRich(LANG("TALENT_SHOP_PRICE", {{"price", price}}));
}

void TalentShopScene::buy(int store_id, int item_id, int price) {
    // A score equal to the price is enough: at a price of 50, a score of 50 goes on and 49 stops
    // here.
    if (state::player().flag_talent_score() < price) {
        return helper::pop::message(LANG("TALENT_SHOP_INSUFFICIENT"));
    }
    const auto item = csv<ItemRow>(item_id);
    // The confirmation has to name the item, so one without a row or a name ends the purchase
    // silently.
    if (!item || item->name().empty()) return;
    helper::pop::alert(LANG("TALENT_SHOP_CONFIRM", {{"score", price}, {"name", item->name()}}),
                       {.handler = owned(this, [this, store_id] { request.send(PROTO<Base_pb::Int32ID>(store_id)); })},
                       {});
}

void TalentShopScene::onBuyResp(const ConfigMsg_pb::MissionRewardList& items) {
    helper::pop::item(items);
}

}  // namespace korvane
