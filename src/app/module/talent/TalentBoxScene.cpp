/*
 * Shows the lottery of the chosen hero type and sends the player's draws. A head chosen in the
 * base class leads to showGoods, which sets the two prices and fills the row of prizes. The draw
 * buttons lead to draw, and the server's answer comes back to onLotteryResp, which pops up the
 * prizes. The row is built for the first head that has prizes and afterwards just takes new
 * records.
 */
#include "app/module/talent/TalentBoxScene.h"

#include <algorithm>

#include "app/comm/TalentDraws.h"
#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/csv/rows/TalentLotteryRow.h"
#include "app/csv/rows/TalentPriceRow.h"
#include "app/face/Click.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// Scales both the icon and the cell that holds it, so that an icon 100 wide fills a cell 80 wide.
constexpr double kPrizeScale = 0.8;

}  // namespace

TalentBoxScene::TalentBoxScene(TalentBoxArgs)
    : TalentMarket("TalentBoxScene.csb", "TALENT_BOX_RULE"),
      request(this, GameCmd_pb::ITEM_TALENT_LOTTERY, &TalentBoxScene::onLotteryResp) {
    name("TalentBoxScene");
    add<TopBar>(owned(this, [] { helper::links::toMainScene(); }))->zOrder(1000);
    root->child<Widget>("img_board/btn_shop")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::links::toTalentShop();
    }));
    root->child<Widget>("img_board/btn_one")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        draw(TalentDraws::kOneDraw, button);
    }));
    root->child<Widget>("img_board/btn_ten")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        draw(TalentDraws::kTenDraws, button);
    }));
    // Comes last, and not in the base constructor: the choice calls the virtual showGoods, which
    // reaches this class only once the base is built, and which uses prizes.
    selectFirst(true);
}

void TalentBoxScene::showGoods(const Head& head) {
    const auto price = csv<TalentPriceRow>(head.hero_type);
    const auto label = [&](std::string_view name, int amount, int score) {
        root->child<Text>(fmt::format("img_board/{}", name))
            ->setRich(LANG("TALENT_BOX_PRICE", {{"price", amount}, {"score", score}}));
    };
    // A hero type without a price row shows zeros.
    label("label_price_one", price ? price->price_1() : 0, price ? price->score_1() : 0);
    label("label_price_ten", price ? price->price_10() : 0, price ? price->score_10() : 0);

    std::vector<TalentLotteryRow> shown;
    for (const auto& row : csvAll<TalentLotteryRow>()) {
        // The display column both picks the prizes, leaving out those at 0 or below, and orders
        // them from the lowest up.
        if (row->hero_type() == head.hero_type && row->display() > 0) shown.push_back(row);
    }
    std::ranges::sort(shown, [](const auto& a, const auto& b) { return a->display() < b->display(); });
    if (!prizes && !shown.empty()) {
        const auto show = [](Widget& cell, const TalentLotteryRow& row, int) {
            cell.removeAllChildren();
            const auto icon = helper::component::createItemIcon(row->item_id(), {.tip = true});
            icon->scale(kPrizeScale).pos(cell.size().width / 2, cell.size().height / 2);
            cell.addChild(icon);
        };
        // Every prize stands in a frame of one size.
        const auto cell = helper::component::createItemIcon(shown.front()->item_id())->size() * kPrizeScale;
        prizes = make<Prizes>(
            cell, [] { return make<Widget>(); }, show);
        prizes->takePlaceOf(*root->child<ScrollView>("img_board/listview"));
    }
    if (!prizes) return;
    // An empty list is handed on as well, so that a hero type without prizes does not keep those
    // of the head before.
    prizes->records(std::move(shown));
    dressGoods(prizes);
}

void TalentBoxScene::draw(int draws, Ref<Widget> button) {
    // With no head chosen nothing is sent; otherwise the message pairs the hero type with the
    // number of draws.
    if (const auto* head = chosen()) request.send(PROTO<Base_pb::Int32IDValue>(head->hero_type, draws), {}, button);
}

void TalentBoxScene::onLotteryResp(const ConfigMsg_pb::MissionRewardList& prizes) {
    // Each draw is its own prize, equal ones too.
    helper::pop::item(prizes, {.keep_split = true});
}

}  // namespace korvane
