/*
 * Lets the player choose how many of one stack to use and sends that number to the server. The
 * base popup holds the stack and the count; the overrides here put them on its layout, and the OK
 * button sends the stack's id with the count. The answer's rewards pop up, and then the popup
 * removes itself.
 */
#include "app/module/bag/BagUse.h"

#include "app/config/Lang.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kGuideStep = 135;
constexpr int kGuideItem = 7903;
constexpr double kGuideDelay = 0.5;

}  // namespace

BagUse::BagUse(LogicMsg_pb::ItemInfo item)
    : BagCountPopup(std::move(item), "BagUse.csb"), use(this, GameCmd_pb::ITEM_USE, &BagUse::onItemUseResp) {
    name("BagUse");
    showItemTop(stack().item_id());
    showStack();
}

void BagUse::showStack() {
    img_bg->child<Text>("label_num")->setRich(LANG("HAS_ITEM_NUM", {{"num", stack().item_num()}}));
    setUpper(stack().item_num());
}

void BagUse::onEnter() {
    BagCountPopup::onEnter();
    auto& guide = state::guide();
    // The mask is laid over the OK button only while the player holds the guide's item and
    // checkGuide gives back this same step.
    if (state::item().getItemNum(kGuideItem) > 0 && guide.checkGuide(kGuideStep) == kGuideStep)
        guide.makeMask(*this, img_bg->child("btn_ok"), {.delay = kGuideDelay});
}

void BagUse::showCount() {
    img_bg->child<Text>("label_input")->text(fmt::format("{}/{}", count(), stack().item_num()));
}

void BagUse::onBtnOk() {
    use.send(PROTO<Base_pb::Int64IDValue>(stack().id(), count()), {}, img_bg->child<Widget>("btn_ok"));
}

void BagUse::onItemUseResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    helper::pop::item(rewards);
    removeFromParent();
}

}  // namespace korvane
