/*
 * Fills a pop-up with what one star box holds and, on its OK button, either says that stars are
 * lacking or hands the claim on. Sending belongs to the `claim` callback that came with `Box`, so
 * `onBtnOk` itself neither closes the pop-up nor marks the box as opened.
 */
#include "app/module/pass/PassRewardSub.h"

#include "app/Ui.h"
#include "app/comm/PassRules.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/pass/PassGuide.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr int kFirstEliteId = 2000;

}  // namespace

PassRewardSub::PassRewardSub(Box shown) : box(std::move(shown)) {
    name("PassRewardSub");
    main_node = Layouts::loadJson(*this, "PassRewardSub.csb");
    const auto list = main_node->child<ListView>("listview");
    double width = 0;
    for (const auto& reward : boxRewards(box.map_id, box.index)) {
        const auto icon =
            helper::component::createItemIcon(reward.item_id, {.count = std::int64_t{reward.count}, .tip = true});
        // The list ends up as wide as its contents: three icons 80 wide with a margin of 10 give
        // 270.
        width += list->pushItem(icon)->size().width + list->margin();
    }
    list->size(width, list->size().height);
    main_node->child<Text>("label_title")->setRich(LANG("PASS_REWARD_STAR", {{"num", box.stars}}));
    main_node->child<Button>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &PassRewardSub::onBtnOk));
    main_node->child<Button>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(main_node);
}

void PassRewardSub::onEnter() {
    // With `not_good` set the press would only bring a message, so the guide does not point at the
    // button then. A `pass_id` of 1999 still gets the mask, 2000 does not.
    if (PassGuide::chestStep() && !box.not_good && box.pass_id < kFirstEliteId) {
        state::guide().makeMask(*this, main_node->child("btn_ok"), {.delay = 0.6});
    }
}

void PassRewardSub::onBtnOk(Ref<Widget> button) {
    if (box.not_good) return helper::pop::message(LANG("PASS_REWARD_NOT_GOOD", {{"num", box.stars}}));
    box.claim(button, this);
}

}  // namespace korvane
