#pragma once

#include <string>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

/// The small menu over a chat line whose sender's portrait was tapped: view him, ask him for friendship, chat with
/// him in private, invite him into the guild, or blacklist him. The chat scene shows the requests' results.
class ChatMenu : public PopupLayer {
public:
    using PrivateCallback = Answer<void(int hero_id, const std::string& name)>;

    /// The requests of the scene beneath, which shows their outcome after the menu has hidden.
    struct Sends {
        SendThrough<LogicMsg_pb::FriendAdd, std::monostate> befriend;
        SendThrough<Base_pb::Int64ID, std::monostate> invite;
        SendThrough<LogicMsg_pb::FriendInfo, std::monostate> blacklist;
    };

    ChatMenu(Ref<Widget> menu_node, Sends sends, PrivateCallback private_callback);

    /// Shows the menu at the point, for that line's sender.
    void popForNode(Vec2 point, const LogicMsg_pb::ChatReceiveMsg& message);

protected:
    void onPopClose() override { hide(); }

private:
    void onBtn(int button);

    Ref<Widget> menu;
    Sends sends;
    PrivateCallback private_callback;
    LogicMsg_pb::ChatReceiveMsg chat_msg;
};

}  // namespace korvane
