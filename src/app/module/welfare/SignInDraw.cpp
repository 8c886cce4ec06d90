/*
 * Runs one draw on the prize wheel. The go button sends the request handed in by the page, the
 * answer comes back through onSignResp and turns the wheel, and closing tells the page if a draw
 * was answered.
 */
#include "app/module/welfare/SignInDraw.h"

#include <algorithm>

#include "app/component/TurnTableLayer.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/Base.pb.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;

}  // namespace

SignInDraw::SignInDraw(const ConfigMsg_pb::MissionRewardList& rewards, Draw draw, Answer<void()> callback)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      draw(std::move(draw)),
      callback(std::move(callback)),
      now_reward(TurnTableLayer::kStartSlot) {
    name("SignInDraw");
    const auto root = Layouts::loadJson(*this, "SignInDraw.csb");
    const auto bg = root->child("img_bg");
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, &SignInDraw::onBtnClose));
    btn_go = bg->child<Button>("btn_go");
    btn_go->onTouch(ClickServices::commClickHandler(this, &SignInDraw::onBtnGo, {.protect = 0}));
    // Kept in the same order as the wheel's own list, since onSignResp turns a position here into
    // a slot.
    for (const auto& prize : rewards.list()) turntable_reward.emplace_back(prize.type_id(), prize.num());
    layer = make<TurnTableLayer>(rewards);
    helper::layout::addChildCenter(bg->child("panel_container"), layer);
    helper::action::scalePop(bg);
}

void SignInDraw::onBtnGo() {
    // Disabled before sending, so a second press cannot ask for a second draw.
    gray(btn_go, true, {.touch = false});
    // An empty body, as the draw has none.
    draw.send(Base_pb::Int32ID(), Ref<SignInDraw>(this));
}

void SignInDraw::onSignResp(const ConfigMsg_pb::MissionReward& prize) {
    // Set before the search, so that closing runs the callback even when the prize is not on the
    // wheel.
    drawed = true;
    const auto won = std::ranges::find(turntable_reward, std::pair(prize.type_id(), prize.num()));
    if (won == turntable_reward.end()) return;
    // Slots count from 1: the prize at index 2 is slot 3.
    const int slot = static_cast<int>(won - turntable_reward.begin()) + 1;
    const int steps = turnSteps(now_reward, slot);
    now_reward = slot;
    layer->onTurn(steps);
}

void SignInDraw::onBtnClose() {
    if (drawed && callback) callback();
    removeFromParent();
}

}  // namespace korvane
