/*
 * Shows the gift's choices, marks the tapped one and sends the claim for it. onSelect keeps the
 * index, from which onBtnOk makes the claim's kind. No reply is handled here: showClaim runs on
 * each change of the player's flags and, once the gift's bit is set, closes the pop-up or disables
 * its button.
 */
#include "app/module/seven/SevenDayPreview.h"

#include "app/comm/Bits.h"
#include "app/comm/GunUtil.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/Bubble.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kMarkerMove = 0.1;
// Longer than the marker's move, so the card comes up after the marker has arrived.
constexpr double kCardDelay = 0.2;
constexpr int kMarkerZ = 10;

}  // namespace

SevenDayPreview::SevenDayPreview(std::vector<SevenReward> choices, int, Answer<void()> drawed_callback,
                                 SevenDayRow::RewardClaims reward_get)
    : PopupLayer({.closable = true}),
      reward(std::move(choices)),
      drawed_callback(std::move(drawed_callback)),
      reward_get(std::move(reward_get)) {
    name("SevenDayPreview");
    main_node = Layouts::loadJson(*this, "SevenDayPreview.csb");
    main_node->child<Text>("img_bg/label_desc")->setRich(LANG("SEVEN_PREVIEW_INFO"));
    main_node->child<Widget>("img_bg/btn_ok")
        ->onTouch(ClickServices::commClickHandler(this, &SevenDayPreview::onBtnOk));
    // The gift's flag is set by the push of a granted claim, this one's or another's.
    follow(state::player().flags_changed, this, &SevenDayPreview::showClaim);
    // The gift may have been taken before the pop-up opened, and then no change of the flags need
    // follow. claimed_here is still false at this point, so the call can only disable the button,
    // never remove the layer from within its constructor.
    showClaim();
    main_node->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
    setReward();
    const auto bg = main_node->child("img_bg");
    bg->scale(0.6);
    bg->run(act::ease(act::scaleTo(0.2, 1), easing::backOut));
}

void SevenDayPreview::showClaim() {
    // has_get lets the rest run once; later changes of other flags end here.
    if (has_get || !hasBit(state::player().flag_seven_day_reward_login(), kSevenGiftDay)) return;
    has_get = true;
    if (claimed_here) {
        // A card still waiting is dropped first, so that it cannot come up after the pop-up has
        // closed.
        gun_card.cancel();
        if (drawed_callback) drawed_callback();
        removeFromParent();
        return;
    }
    const auto ok = main_node->child<Button>("img_bg/btn_ok");
    ok->title(LANG("SEVEN_ISGET"));
    ok->enabled(false);
    gray(ok);
}

void SevenDayPreview::setReward() {
    // The layout file decides how many cells there are: the loop ends at the first missing number.
    // With 5 cells and 3 choices, cells 4 and 5 are hidden; choices beyond the last cell are not
    // shown.
    for (int k = 1;; ++k) {
        const auto cell = main_node->child<Widget>(fmt::format("img_bg/comm_item_bg{}", k));
        if (!cell) break;
        const bool filled = k <= static_cast<int>(reward.size());
        cell->visible(filled);
        if (!filled) continue;
        const auto icon =
            helper::component::createItemIcon(reward[k - 1].id, {.count = reward[k - 1].num, .name = true});
        helper::layout::addChildCenter(cell, icon);
        icon->onTouch(ClickServices::tintClickHandler(this, [this, k, icon](Ref<Widget>) { onSelect(k, icon); }));
    }
}

void SevenDayPreview::onSelect(int index, Ref<Widget> icon) {
    // A second tap within the delay replaces the first one's card, so only the last gun tapped is
    // shown.
    gun_card.cancel();
    const auto bg = main_node->child("img_bg");
    const Vec2 target = bg->toLocal(icon->toWorld(Vec2(icon->size().width / 2, icon->size().height / 2)));
    // The marker is made at the first tap, already at its target, so it has no way to travel then;
    // later taps move it from the previous choice.
    if (!select_box) {
        select_box = helper::component::createItemSelect();
        select_box->name("select_box").zOrder(kMarkerZ).pos(target);
        bg->addChild(select_box);
    }
    helper::component::moveItemSelect(select_box, *icon->parent(), kMarkerMove);
    select_index = index;
    const int item_id = reward[index - 1].id;
    gun_card = runtime().scheduler.after(this, kCardDelay, [item_id] {
        const auto gun = GunUtil::getCsvByItemID(item_id);
        // An item that is no gun gets no card, but it stays selected and can be claimed.
        if (!gun) return;
        auto card = helper::tip::gun(gun);
        card.modal = true;
        helper::pop::showBubble(Vec2(screenSize().width / 2, screenSize().height / 2), card);
    });
}

void SevenDayPreview::onBtnOk(Ref<Widget> button) {
    if (!select_index) return helper::pop::message(LANG("SEVEN_SELECT_TIPS"));
    const int kind = kSevenGiftChoice + *select_index;
    // Set before the claim is sent, so that showClaim finds it whenever the flag changes.
    claimed_here = true;
    reward_get.send(PROTO<Base_pb::Int32IDValue>(kSevenGiftDay, kind), SevenClaim{kSevenGiftDay, kind}, button);
}

}  // namespace korvane
