/*
 * Lets the player choose how many of an item to buy and shows the cost as the count changes. The
 * text field is the only store of the count, so typing and the steppers both go through it. Buying
 * sends a request and leaves the box open; onBuyResp() passes on the result and closes it.
 */
#include "app/module/alert/ItemBuyBox.h"

#include <utility>

#include "app/comm/Purchases.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {

ItemBuyBox::ItemBuyBox(int item_id, ItemBuyOptions given)
    : DialogBox("NumInputBox.csb"),
      item(csv<ItemRow>(item_id)),
      options(std::move(given)),
      field(panel->child<TextField>("input_bg/input_num")) {
    name("ItemBuyBox");
    setUpButton("btn_1", options.ok.title, [this] { onBuy(); });
    setUpButton("btn_2", options.cancel.title, [this] {
        if (options.cancel.handler) options.cancel.handler();
        removeFromParent();
    });
    setUpStepper("btn_minus", minus);
    setUpStepper("btn_add", plus);
    field->text(std::to_string(options.count)).onEdit([this](EditEvent) { showCost(); });
    showCost();
}

std::optional<int> ItemBuyBox::count() const {
    // An empty optional compares as less than 1, so text that is no number is refused along with 0
    // and negatives.
    const auto typed = parseNumber<int>(field->text());
    return typed >= 1 ? typed : std::nullopt;
}

bool ItemBuyBox::step(int change) {
    // Widened so that a step up from the largest int is refused instead of overflowing. From an
    // invalid text, plus gives 1 and minus fails, leaving the text alone.
    const auto next = std::int64_t(count().value_or(0)) + change;
    if (next < 1 || !std::in_range<int>(next)) return false;
    field->text(std::to_string(next));
    showCost();
    return true;
}

void ItemBuyBox::showCost() {
    // An invalid count is priced as 0 here; onBuy() is what rejects it.
    const auto cost = pointBuyPrice(item->item_id(), count().value_or(0));
    panel->child<Text>("label_msg")->setRich(LANG("ITEM_BUG_MSG", {{"num", cost}, {"name", item->name()}}));
}

void ItemBuyBox::setUpStepper(std::string_view button, LongToucher& toucher) {
    panel->child<Button>(button)->onTouch([&toucher](const TouchEvent& event) {
        ClickServices::commClickEffect(event);
        toucher.listen(event);
    });
}

void ItemBuyBox::onBuy() {
    if (!count()) return helper::pop::message(LANG("ITEM_BUY_BAD_COUNT"));
    buy.send(helper::logic::diamondPurchase(item->item_id(), *count()), {}, panel->child<Widget>("btn_1"));
}

void ItemBuyBox::onBuyResp(const Base_pb::Int32IDValueArray& bought) {
    if (options.ok.handler) options.ok.handler(bought);
    removeFromParent();
}

}  // namespace korvane
