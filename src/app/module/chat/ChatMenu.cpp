/*
 * Puts a ready-made menu node into a popup and runs one action on the sender of a chat line.
 * popForNode must come first: it stores the line that onBtn later reads, then places the menu at
 * the touch. A button hides the menu and then opens the player's details, sends a request through
 * the scene's senders, or calls the private chat callback.
 */
#include "app/module/chat/ChatMenu.h"

#include "app/face/Click.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/OtherArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widget.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The values index kButtons, and the constructor loops from the first to the last, so both lists
// must keep the same order.
enum MenuButton { btn_detail, btn_friend, btn_private, btn_league, btn_blacklist };
constexpr const char* kButtons[] = {"btn_detail", "btn_friend", "btn_private", "btn_league", "btn_blacklist"};
constexpr int kFriendType = 1;
constexpr int kBlacklistType = 2;
constexpr double kPopSeconds = 0.2;
constexpr double kArrowHeight = 20;

}  // namespace

ChatMenu::ChatMenu(Ref<Widget> menu_node, Sends sends, PrivateCallback callback)
    : PopupLayer({.opacity = 100, .closable = true}),
      menu(menu_node),
      sends(std::move(sends)),
      private_callback(std::move(callback)) {
    name("ChatMenu");
    // The node is taken out of its old parent before this popup adopts it.
    menu->removeFromParent();
    menu->show();
    addChild(menu);
    for (int button = btn_detail; button <= btn_blacklist; ++button) {
        menu->child<Widget>(fmt::format("img_bg/{}", kButtons[button]))
            ->onTouch(ClickServices::commClickHandler(this, [this, button] { onBtn(button); }));
    }
}

void ChatMenu::popForNode(Vec2 point, const LogicMsg_pb::ChatReceiveMsg& message) {
    chat_msg = message;
    // Below the middle it opens upwards, with its arrow at the bottom; above it, downwards.
    const bool upwards = point.y < screenSize().height / 2;
    const auto background = menu->child<Widget>("img_bg");
    menu->anchor(0, upwards ? 0 : 1);
    // The panel stands on the arrow, or hangs from it.
    if (upwards) {
        background->anchor(0, 0).pos(0, kArrowHeight);
    } else {
        background->anchor(0, 1).pos(0, menu->size().height - kArrowHeight);
    }
    menu->child("arrow_btm")->visible(upwards);
    menu->child("arrow_top")->visible(!upwards);
    // The menu stays on the screen.
    const double x = std::min(point.x, screenSize().width - menu->size().width);
    menu->pos(x, point.y).scale(0).stop().run(act::ease(act::scaleTo(kPopSeconds, 1), easing::backOut));
    show();
}

void ChatMenu::onBtn(int button) {
    hide();
    const auto from = chat_msg.from_id();
    switch (button) {
        case btn_detail: return helper::links::toOther({from, "ChatScene"});
        case btn_friend: {
            LogicMsg_pb::FriendAdd request;
            request.set_type(kFriendType);
            request.set_id(from);
            sends.befriend.send(request);
            return;
        }
        case btn_private: return private_callback(chat_msg.hero_id(), chat_msg.from_name());
        case btn_league: sends.invite.send(PROTO<Base_pb::Int64ID>(from)); return;
        case btn_blacklist: {
            // Friendship and blacklisting use the same message, told apart by its type; this one
            // carries the name as well as the id.
            LogicMsg_pb::FriendAdd request;
            request.set_type(kBlacklistType);
            request.set_name(chat_msg.from_name());
            request.set_id(from);
            sends.blacklist.send(request);
            return;
        }
        default: break;
    }
}

}  // namespace korvane
