/*
 * Draws one friend in the gift list and passes a tap on its button to the callback given at
 * construction. The constructor loads the layout once, and show fills it again for each record it
 * is given. The record is kept in shown, which the tap handler reads.
 */
#include "app/module/gift/GiftFriendRow.h"

#include "app/comm/PicturePaths.h"
#include "app/comm/SocialRules.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/text/Markup.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {

GiftFriendRow::GiftFriendRow(Send send) : send(std::move(send)) {
    name("GiftFriendRow");
    size(kSize);
    const auto layout = Layouts::loadJson("GiftFriendRow.csb");
    addChild(layout);
    row = layout->child<Widget>("img_bg");
    button = row->child<Widget>("button");
    button->onTouch(ClickServices::commClickHandler(this, &GiftFriendRow::onBtnSend));
}

void GiftFriendRow::show(const Record<LogicMsg_pb::FriendInfo>& entry, std::int64_t now) {
    shown = entry;
    const auto& info = entry->info();
    row->child<Image>("head")->texture(helper::logic::getHeroHalf(info.hero_id()));
    row->child<Text>("name")->setRich(fmt::format("<w>{}  <g>Lv.{}", literal(info.name()), info.level()));
    // A logout time ahead of now would give a negative span, so it is held at 0: now 1000 and
    // logout 1010 give 0, not -10.
    row->child<Text>("info")->text(
        helper::logic::formatLastLogin(info.is_online() == 1, std::max<std::int64_t>(0, now - info.logout_time())));
    const bool can_send = canSendGift(entry->gift_send_times());
    gray(button, !can_send, {.touch = can_send});
}

void GiftFriendRow::onBtnSend() {
    // Tests the record again at the tap instead of relying on the greyed button. Before the first
    // show there is no record, and the callback may be empty; in both cases the tap does nothing.
    if (shown && canSendGift(shown->gift_send_times()) && send) send(shown->info(), shown->gift_send_times());
}

}  // namespace korvane
