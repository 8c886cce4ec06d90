/*
 * Lets the player choose how many of one good to buy and sends the purchase. The two step buttons
 * change buy_num through repeating touchers, and updateNum redraws the amount, the total and the
 * greyed buttons after each step. The buy button sends the amount with the good's own figures; the
 * reply runs the caller's callback and closes the popup.
 */
#include "app/module/shop/ShopBuy.h"

#include "app/comm/ShopRules.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Button.h"

namespace korvane {
namespace {

constexpr double kCurrencyScale = 0.4;

}  // namespace

// Members are initialised in their declared order, so info has to be declared ahead of max_num,
// which reads it.
ShopBuy::ShopBuy(ConfigMsg_pb::ConfigShop good, Answer<void(const LogicMsg_pb::ItemBuyReq&)> bought)
    : info(std::move(good)),
      on_bought(std::move(bought)),
      max_num(shopQuantityCap(info.max_buy())),
      minus([this](Ref<Widget>, double) { return doBtnMinus(); }),
      plus([this](Ref<Widget>, double) { return doBtnAdd(); }),
      buy(this, GameCmd_pb::ITEM_BUY, &ShopBuy::onItemBuyResp) {
    name("ShopBuy");
    const auto root = Layouts::loadJson(*this, "ShopBuy.csb");
    panel = root->child("img_bg");
    const auto item = csv<ItemRow>(info.item_id());
    helper::layout::addChildCenter(panel->child("icon_bg"),
                                   helper::component::createItemIcon(info.item_id(), {.tip = true}));
    panel->child<Text>("label_name")->setRich(item ? item->name() : "");
    panel->child<Text>("label_has")->setRich(LANG("HAS_ITEM_NUM", {{"num", state::item().getItemNum(info.item_id())}}));
    const auto currency = helper::component::createItemImg(info.price_type(), {.tip = false});
    helper::layout::addChildCenter(panel->child("img_coin"), currency->scale(kCurrencyScale));
    label_num = panel->child<Text>("label_num");
    label_money = panel->child<Text>("label_money");
    panel->child<Button>("img_minus")->onTouch([this](const TouchEvent& event) { onBtnMinus(event); });
    panel->child<Button>("img_add")->onTouch([this](const TouchEvent& event) { onBtnAdd(event); });
    panel->child<Widget>("btn_buy")->onTouch(ClickServices::commClickHandler(this, &ShopBuy::onBtnBuy));
    panel->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    // The lights start half a second apart.
    for (const auto& [button, delay] : {std::pair{"img_minus", 1.0}, std::pair{"img_add", 1.5}}) {
        const auto target = panel->child(button);
        perform(
            [target] { helper::layout::addChildCenter(target, helper::animation::createByName("rect_btn_b_light")); },
            delay);
    }
    // Needs both labels, so it follows their lookup.
    updateNum();
    helper::action::scalePop(panel);
}

void ShopBuy::updateNum() {
    label_num->text(std::to_string(buy_num));
    // Widened before the multiplication: 50,000 pieces at 50,000 make 2,500,000,000, which a
    // 32-bit int cannot hold.
    label_money->text(std::to_string(std::int64_t{buy_num} * info.price()));
    gray(panel->child("img_minus"), buy_num <= 1, {.touch = true});
    gray(panel->child("img_add"), buy_num >= max_num, {.touch = true});
}

// A tap steps once; held down, the toucher repeats the step until it reaches the bound.
void ShopBuy::onBtnMinus(const TouchEvent& event) {
    ClickServices::commClickEffect(event);
    minus.listen(event);
}

void ShopBuy::onBtnAdd(const TouchEvent& event) {
    ClickServices::commClickEffect(event);
    plus.listen(event);
}

// The result tells the toucher whether another step is possible, so reaching 1 ends the repeat at
// once.
bool ShopBuy::doBtnMinus() {
    if (buy_num <= 1) return false;
    --buy_num;
    updateNum();
    return buy_num > 1;
}

// With a cap of 3, the step from 1 to 2 returns true and the step to 3 returns false.
bool ShopBuy::doBtnAdd() {
    if (buy_num >= max_num) return false;
    ++buy_num;
    updateNum();
    return buy_num < max_num;
}

void ShopBuy::onBtnBuy(Ref<Widget> button) {
    LogicMsg_pb::ItemBuyReq request;
    request.set_item_id(info.item_id());
    request.set_item_num(buy_num);
    request.set_shop_type(info.shop_type());
    request.set_price_type(info.price_type());
    request.set_id(info.id());
    // The price goes along as this popup showed it.
    request.set_price(info.price());
    buy.send(request, {}, button);
}

void ShopBuy::onItemBuyResp(const LogicMsg_pb::ItemBuyReq& bought) {
    // The callback is a member, so it runs before the popup is removed, which may destroy it. An
    // empty callback is allowed.
    if (on_bought) on_bought(bought);
    removeFromParent();
}

}  // namespace korvane
