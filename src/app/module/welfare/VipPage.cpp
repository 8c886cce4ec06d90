/*
 * Draws the gift of one VIP level at a time and sends the claim for it. Opening the page starts at
 * the player's own level, and the two side buttons step to levels that have a row. Both ways go
 * through showVipGiftPanel, which keeps the level in cur_vip for the claim and charge buttons to
 * read. The reply to a claim pops up the rewards and draws the level again from the player's
 * flags.
 */
#include "app/module/welfare/VipPage.h"

#include <algorithm>

#include "app/comm/Bits.h"
#include "app/comm/Bounds.h"
#include "app/config/Lang.h"
#include "app/csv/rows/VipRow.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/welfare/WelfareLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kVipIconScale = 0.8;
constexpr double kVipIconWidth = 100;

}  // namespace

VipPage::VipPage(Ref<WelfareLayer> frame, Ref<Node> page)
    : WelfarePage(std::move(frame), std::move(page)), vip_claim(this, VIP_DAILY_REWARD_GET, &VipPage::vipRewardNotify) {
    // The page argument has been moved into the base by now, so the body reaches the layout
    // through the panel member.
    panel->child<Widget>("vip_1")->onTouch(ClickServices::commClickHandler(this, &VipPage::onLastVipBtn));
    panel->child<Widget>("vip2")->onTouch(ClickServices::commClickHandler(this, &VipPage::onNextVipBtn));
    panel->child<Widget>("bt_charge")->onTouch(ClickServices::commClickHandler(this, &VipPage::onChargeBtnClick));
    panel->child<Widget>("btn_get")->onTouch(ClickServices::commClickHandler(this, &VipPage::onGetVipBtnClick));
}

void VipPage::open() {
    showVipGiftPanel(state::player().vip());
}

void VipPage::onLastVipBtn() {
    const int previous = previousOf(cur_vip);
    // A neighbour without a row is ignored, so at the end of the table the tap changes nothing.
    if (csv<VipRow>(previous)) showVipGiftPanel(previous);
}

void VipPage::onNextVipBtn() {
    const int next = nextOf(cur_vip);
    if (csv<VipRow>(next)) showVipGiftPanel(next);
}

void VipPage::showVipGiftPanel(int level) {
    cur_vip = level;
    const auto name = LANG("WELFARE_TYPE_NAME_VIP");
    // A side button whose level has no row repeats the current number: with level 5 shown and no
    // row for the next, it reads 5.
    const auto neighbour = [&](int other) { return name + std::to_string(csv<VipRow>(other) ? other : level); };
    panel->child<Button>("vip_1")->title(neighbour(previousOf(level)));
    panel->child<Button>("vip2")->title(neighbour(nextOf(level)));
    panel->child<Text>("vip")->text(name + std::to_string(level));

    const auto list = panel->child<ListView>("list");
    // The list is resized below, so its layout width is kept from the first drawing. Measured
    // again after a gift of two icons, it would cap all later gifts at 200.
    if (vip_list_width == 0) vip_list_width = list->size().width;
    list->removeAllItems();
    if (const auto row = csv<VipRow>(level)) {
        for (const auto& [item, count] : row->vip_week_reward()) {
            const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
            if (!icon) continue;
            const auto cell = make<Widget>();
            cell->size(kVipIconWidth, list->size().height);
            helper::layout::addChildCenter(cell, icon->scale(kVipIconScale));
            list->pushItem(cell);
        }
    }
    // A short gift stands in the middle.
    list->size(std::min(vip_list_width, kVipIconWidth * list->itemCount()), list->size().height);
    list->refreshView();

    const auto& player = state::player();
    const auto look = welfare::vipGiftLook(hasBit(player.flag_vip_reward_flag_1(), level),
                                           hasBit(player.flag_vip_reward_flag_2(), level));
    const auto button = panel->child<Button>("btn_get");
    button->title(LANG(look.button_text));
    gray(button, !look.enabled, {.touch = look.enabled});
    panel->child<Text>("can_text")->setRich(LANG(look.can_text));
    panel->child("can_text_1")->visible(look.can_text_1);
}

void VipPage::onChargeBtnClick() {
    helper::links::toPayMent(ChargeArgs{.view = ChargeArgs::View::Vip, .vip_level = cur_vip});
}

void VipPage::onGetVipBtnClick(Ref<Widget> button) {
    vip_claim.send(PROTO<Base_pb::Int32ID>(cur_vip), cur_vip, button);
}

void VipPage::vipRewardNotify(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    // The level of the request is not needed: the redraw reads the flags afresh for whichever
    // level is now on show. With another tab open, only the badge changes.
    helper::pop::item(rewards);
    if (shown(WelfareLayer::Vip)) showVipGiftPanel(cur_vip);
    frame->redrawBadge(WelfareLayer::Vip);
}

}  // namespace korvane
