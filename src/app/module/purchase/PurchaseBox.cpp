/*
 * Carries the common course of a purchase pop-up: load the layout, show the next terms, send the
 * request and list the result. Derived classes supply terms() and onBuyResp(). refresh() stores
 * the fee on show in `cost`, and describeResult() reads it, so a reply must be described before
 * addResult() refreshes the terms.
 */
#include "app/module/purchase/PurchaseBox.h"

#include <algorithm>
#include <cstdint>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/RichText.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

// Goods holds views and not strings, so its texts must outlive the box, as literals do.
// `list_result` is looked up in `main_node` and has to stay declared after it.
PurchaseBox::PurchaseBox(const Goods& goods, Answer<void()> close_callback)
    : PopupLayer({.closable = true}),
      goods(goods),
      main_node(Layouts::loadJson(*this, goods.layout)),
      purchase(this, goods.cmd, [this](const Reply& reply) { onBuyResp(reply); }),
      list_result(main_node->child<ListView>("list_result")),
      close_callback(std::move(close_callback)) {
    using helper::component::createItemIcon;
    helper::component::addCommonArrow(main_node->child("img_bg/img_arrow"));
    list_result->itemModel(list_result->child("list_content"));
    helper::layout::addChildCenter(main_node->child("panel_point"),
                                   createItemIcon(ConfigMsg_pb::REWARD_TYPE_POINT, {.tip = true}));
    helper::layout::addChildCenter(main_node->child(goods.panel), createItemIcon(goods.item_id, {.tip = true}));
    main_node->child<Button>("img_bg/btn_close")
        ->onTouch(ClickServices::commClickHandler(this, &PurchaseBox::onPopClose));
}

void PurchaseBox::onPopClose() {
    // The callback runs only if at least one purchase was listed, and before the box leaves its
    // parent.
    if (close_callback && buy_times > 0) guarded(close_callback);
    removeFromParent();
}

void PurchaseBox::refresh() {
    const auto next = terms();
    cost = next.fee;
    // Wide enough for whatever counts the server sends.
    const auto left = std::max<std::int64_t>(0, std::int64_t{next.maximum} - next.used);
    // With a maximum of 10 and 3 used, 7 are left; with 12 used, the clamp shows 0 and not -2.
    main_node->child<Text>("img_bg/text_times")
        ->setRich(LANG("BUY_COIN_TIMES", {{"left_times", left}, {"max_times", next.maximum}}));
    main_node->child<Text>(goods.price_label)->text(std::to_string(next.fee));
    main_node->child<Text>(goods.yield_label)->text(std::to_string(next.yield));

    const auto introduction = main_node->child<Text>(goods.introduction);
    introduction->setRich(next.introduction);
    std::vector<Ref<Node>> line{main_node->child(goods.exclamation), introduction};
    if (goods.mirrored && !ISLEFT()) std::ranges::reverse(line);
    // Linked after the text is set, since its width decides where the centred pair stands.
    helper::layout::link(helper::layout::LinkMode::Center, 0, 5, line);
}

void PurchaseBox::addEventTip(int activity, std::string_view text_key) {
    constexpr double kTipHeight = 287;
    // Without a tip for the activity the box stays as it is.
    if (const auto tip = helper::logic::addMultiDropTip(activity, {.text_key = text_key})) {
        tip->anchor(kCenter).pos(main_node->size().width / 2, kTipHeight).addTo(main_node);
    }
}

void PurchaseBox::sendPurchase() {
    purchase.send();
}

std::vector<Ref<Node>> PurchaseBox::describeResult(int amount) const {
    return {make<RichText>(LANG("BUY_COIN_COST", {{"num", cost}})), make<Image>("ui/public/diamond_small.png"),
            make<RichText>(LANG("BUY_COIN_GET")), make<Image>(goods.picture), make<RichText>(std::to_string(amount))};
}

void PurchaseBox::addResult(const std::vector<Ref<Node>>& parts) {
    ++buy_times;
    main_node->child("img_bg/img_results/txt_no_results")->hide();
    const auto line = list_result->pushItem<ListView>();
    for (const auto& part : parts) line->pushItem(part);
    if (goods.mirrored) helper::component::rightListView(line);
    // The list is laid out again before it scrolls, so that its end takes in the new line.
    list_result->refreshView().scrollToPercent(100, 1, true);
    refresh();
}

}  // namespace korvane
