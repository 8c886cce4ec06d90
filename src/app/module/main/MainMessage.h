#pragma once

#include "app/Prelude.h"
#include "app/global/Record.h"
#include "app/module/main/AvatorPanel.h"
#include "app/net/Reply.h"
#include "engine/scene/Node.h"

namespace Base_pb {
class StringKey;
}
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
    /// The line that came last to any channel, for a while.
    void showNewestLine();
    /// The level and power, the VIP level and the avatar of the player's record, each after every change of it.
    void playerInfoNotify();
    void vipChangeNotify();
    void changeAvatorResp();
    void changeNameResp(const Base_pb::StringKey& name);
    void activeBtnNotify();
    void showInTicker(Ref<Node> line) const;

    Ref<Node> main_node;
    Ref<MainLayout> layout;
    AvatorPanel avator;
    /// The last line shown, or the newest when the city came up.
    Record<LogicMsg_pb::ChatReceiveMsg> ticked;
};

}  // namespace korvane
