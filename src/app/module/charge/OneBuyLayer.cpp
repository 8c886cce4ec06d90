/*
 * Sells one fixed product and hands out its goods through the same button. The state in the
 * server's reply chooses the mode: onQueryResp turns the button from buying to claiming, and
 * switches it off once the goods are claimed. The query is sent on entry, at the server's payment
 * notice and after a claim, so the mode follows the server and not the kit. The kit's own result
 * goes to the common order handling and sets whether the button can be tapped.
 */
#include "app/module/charge/OneBuyLayer.h"

#include "app/Ui.h"
#include "app/comm/RechargeIds.h"
#include "app/config/Config.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/charge/RewardCell.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/system/Hear.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/text/MyString.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr double kAnimationScale = 2;
constexpr double kFigureDelay = 0.3;
constexpr double kFigureFade = 0.3;
constexpr double kResultDelay = 1;
/// The offer's state in its list's `type`.
constexpr int kBought = 1;
constexpr int kClaimed = -1;

}  // namespace

OneBuyLayer::OneBuyLayer(OneBuyArgs)
    : PopupLayer({.opacity = 200, .closable = true}),
      query(this, GameCmd_pb::ONE_YUAN_BUY_QUERY, &OneBuyLayer::onQueryResp),
      claim(this, GameCmd_pb::ONE_YUAN_BUY_REWARD_GET, &OneBuyLayer::onClaimResp) {
    root = Layouts::loadJson(*this, "OneBuy.csb");
    const auto bg = root->child<Widget>("img_bg");
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    btn_buy = bg->child<Button>("btn_buy");
    btn_buy->onTouch(ClickServices::commClickHandler(this, &OneBuyLayer::onBtn));
    // Without the product's row the price label keeps the layout's text.
    if (const auto product = csv<RechargeRow>(kOneBuyRecharge)) {
        bg->child<Text>("label_price")->text(helper::mystring::formatPrice(product->price()));
    }
    bg->child("node_anim")->addChild(helper::animation::createByName("one_buy")->scale(kAnimationScale));
}

void OneBuyLayer::onEnter() {
    PopupLayer::onEnter();
    // The figure is made 0.3 seconds after entry and fades in over another 0.3, so it stands in
    // full after about 0.6.
    perform(
        [this] {
            const auto placeholder = root->child("img_bg/node_half");
            // The figure is optional: if none comes back, the rest of the layer works without it.
            if (const auto figure = helper::armature::createHalf("1yuangou", placeholder)) {
                figure->opacity(0);
                figure->run(act::fadeIn(kFigureFade));
            }
        },
        kFigureDelay);
    // The notice carries no data, so onPayOk answers it by asking for the state again.
    hear<void>(GameCmd_pb::ONE_YUAN_BUY_PAY_OK, this, &OneBuyLayer::onPayOk);
    query.send();
    usable(!config().game.ONEBUY_TAG);
    helper::sdkInterface::shared().selo_charge_layer = this;
    helper::sdk::initCharge(*this);
}

void OneBuyLayer::onExit() {
    helper::sdkInterface::shared().selo_charge_layer = {};
    helper::sdk::chargeExit();
    PopupLayer::onExit();
}

void OneBuyLayer::usable(bool on) {
    btn_buy->enabled(on);
}

void OneBuyLayer::onBtn(Ref<Widget> button) {
    // Once claims is set, a tap sends the claim and does not reach buy, so goods already paid for
    // are not ordered a second time from here.
    if (claims) {
        claim.send(button);
        return;
    }
    buy();
}

void OneBuyLayer::buy() {
    if (!config().game.CAN_PAY) return helper::pop::message(LANG("PAY_NOT_OPEN"));
    usable(false);
    const auto product = csv<RechargeRow>(kOneBuyRecharge);
    if (!product) return helper::pop::message(LANG("PAY_NOT_OPEN"));
    value = Product{product->recharge_id(), static_cast<double>(product->price())};
    if (!helper::sdk::takesPayments()) return helper::pop::message(LANG("PAY_NOT_OPEN"));
    state::order().createWebOrder(value->recharge_id, value->price);
}

void OneBuyLayer::onResult(PayResultCode code, const std::string&, const HostTable&) {
    // Kept in a member and not handed to the delayed call, so that a later result within the
    // second is the one acted on.
    newest_result = code;
    perform([this] { actOnResult(); }, kResultDelay);
}

void OneBuyLayer::actOnResult() {
    switch (newest_result) {
        case PayResultCode::kPaySuccess: OrderManager::onResultCommon(newest_result); return usable(false);
        // These end the attempt without a purchase, so the button that buy turned off comes back
        // for another try.
        case PayResultCode::kPayFail:
        case PayResultCode::kPayCancel:
        case PayResultCode::kPayNetworkError: OrderManager::onResultCommon(newest_result); return usable(true);
        case PayResultCode::kPayProductionInforIncomplete: return usable(true);
        // Any other code leaves the button as it stands.
        default: return;
    }
}

void OneBuyLayer::onPayOk() {
    query.send();
}

void OneBuyLayer::onQueryResp(const ConfigMsg_pb::MissionRewardList& state) {
    const auto list = root->child<ListView>("img_bg/list_reward");
    // The query is sent several times while the layer is open; without clearing, two rewards would
    // show as four after the second reply.
    list->removeAllItems();
    for (const auto& reward : state.list()) {
        list->pushItem(charge::rewardCell(reward.type_id(), reward.num()));
    }
    list->refreshView();
    // A reply of any other type changes only the strip of rewards and leaves the button's title
    // and mode alone.
    if (state.type() == kBought) {
        claims = true;
        btn_buy->title(LANG("MAIL_RECEIVE"));
    } else if (state.type() == kClaimed) {
        btn_buy->title(LANG("PASS_REWARD_DONE"));
        usable(false);
    }
}

void OneBuyLayer::onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    helper::pop::item(rewards);
    // The reply to this query, not the claim itself, brings the claimed state that changes the
    // title and turns the button off.
    query.send();
}

}  // namespace korvane
