/*
 * Lists the gifts for one friend as cards and sends the chosen one to the server. The counts come
 * from the player's record and the friend's entry, so the pop-up redraws when either changes and
 * uses the send reply just for the rewards. Cards are built first, because greying walks the
 * buttons that addGift collects.
 */
#include "app/module/gift/GiftSelectLayer.h"

#include <string>

#include "app/comm/SocialRules.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/FriendManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/gift/GiftHelpLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/widget/Button.h"

namespace korvane {
namespace {

// Where the item icon stands inside a gift's card.
constexpr Vec2 kIconPlace{130, 180};

}  // namespace

GiftSelectLayer::GiftSelectLayer(std::int64_t friend_id, const LogicMsg_pb::FriendGiftInfoList& gifts)
    : PopupLayer({.closable = true}),
      friend_id(friend_id),
      send_request(this, GameCmd_pb::FRIEND_GIFT_SEND, &GiftSelectLayer::onGiftSendResp, {.block = true}) {
    name("GiftSelectLayer");
    const auto root = Layouts::loadJson(*this, "GiftSelectLayer.csb");
    const auto frame = root->child<Widget>("GiftLayer");
    count_info = frame->child<Text>("CountInfo");
    number = frame->child<Text>("number");
    const auto& player = state::player();
    const auto user_name = frame->child<Text>("UserName");
    user_name->setRich(fmt::format("{}  <g>Lv.{}", literal(player.name()), player.level()));
    const auto user_bg = frame->child("UserBg");
    constexpr double kPadding = 32;
    // The background is fitted to the name, so the text must be set before it is measured: a name
    // 200 wide gives 232, with the height unchanged.
    user_bg->size({user_name->textSize().width + kPadding, user_bg->size().height});
    frame->child<Widget>("Button_1")->onTouch(ClickServices::commClickHandler(this, [] {
        GiftHelpLayer::open(GiftHelpLayer::Kind::Select);
    }));
    frame->child<Widget>("button_physical")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::links::toGiveEnergy();
    }));

    list = frame->child<ListView>("ListView");
    for (const auto& gift : gifts.list()) addGift(gift);
    list->refreshView();
    showCounts();
    greyWhenDone();
    // A send pushes the balance and the friend's entry before its reply.
    for (auto* changed : {&state::player().changed, &state::friends().changed}) {
        follow(*changed, this, [this] {
            showCounts();
            greyWhenDone();
        });
    }
    helper::action::scalePop(root);
}

// Adds one card and remembers its button for greyWhenDone. The caller refreshes the list once
// after the last card.
void GiftSelectLayer::addGift(const LogicMsg_pb::FriendGiftInfo& gift) {
    const auto card = list->pushItem<Widget>();
    const auto item = csv<ItemRow>(gift.item_id());
    // An item without a table row still gets its card, with an empty name.
    card->child<Text>("name")->text(item ? item->name() : "");
    card->child<Text>("Info")->setRich(LANG("GIFTSYSTEM_BOX_INFO", {{"num", gift.send_score()}}));
    card->child<Text>("Info2")->setRich(LANG("GIFTSYSTEM_BOX_INFO2", {{"num", gift.recv_score()}}));
    const auto button = card->child<Button>("Button");
    button->title(std::to_string(gift.point()));
    // The id is copied out because the handler runs later, when the gift reference may no longer
    // be valid.
    const int gift_id = gift.id();
    button->onTouch(ClickServices::commClickHandler(this, [this, gift_id](Ref<Widget> sender) {
        send_request.send(PROTO<Base_pb::Int64IDValue>(friend_id, gift_id), {}, sender);
    }));
    buttons.push_back(button);
    const auto icon = helper::component::createItemIcon(gift.item_id(), {.tip = true});
    icon->pos(kIconPlace).addTo(card);
}

// Looks the entry up anew on each call, so a changed friends' list needs no extra bookkeeping
// here.
int GiftSelectLayer::sendTimes() const {
    for (const auto& entry : state::friends().friends()) {
        if (entry->info().account_id() == friend_id) return entry->gift_send_times();
    }
    return 0;
}

void GiftSelectLayer::showCounts() {
    count_info->setRich(LANG("GIFTSYSTEM_POINT", {{"num", state::player().point_pay()}}));
    number->setRich(LANG("GIFTSYSTEM_COUNTS", {{"times", sendTimes()}}));
}

// Greying goes one way: nothing here lifts it again while the pop-up is open. Further calls after
// the last send just grey the same buttons again.
void GiftSelectLayer::greyWhenDone() {
    if (canSendGift(sendTimes())) return;
    for (const auto& button : buttons) gray(button, true, {.touch = false});
}

// A reply without rewards opens nothing. The balance and counts are left to the two followed
// signals.
void GiftSelectLayer::onGiftSendResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    if (rewards.list_size() > 0) helper::pop::item(rewards);
}

}  // namespace korvane
