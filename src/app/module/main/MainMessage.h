#pragma once

#include "app/Prelude.h"
#include "app/global/Record.h"
#include "app/module/main/AvatorPanel.h"
#include "app/net/Reply.h"
#include "engine/scene/Node.h"

namespace LogicMsg_pb {
class ChatReceiveMsg;
}

namespace korvane {

class MainLayout;

/// Keeps the avatar panel, the event buttons and the chat ticker current while it lives.
class MainMessage : public Object {
public:
    MainMessage(Ref<Node> main_node, Ref<MainLayout> layout);

    void addListens();

private:
    /// The chat ticker: the line that came last to any channel, for a while, after each change of the chat.
    void onChatReceiveResp();
    /// The avatar, the name, the level and power and the VIP level of the player's record, after every change of it.
    void showPlayer();
    void activeBtnNotify();
    void showInTicker(Ref<Node> line) const;

    Ref<Node> main_node;
    Ref<MainLayout> layout;
    AvatorPanel avator;
    /// The last line shown, or the newest when the city came up.
    Record<LogicMsg_pb::ChatReceiveMsg> ticked;
};

}  // namespace korvane
