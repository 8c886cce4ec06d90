#pragma once

#include "app/Prelude.h"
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
    void onChatReceiveResp(const LogicMsg_pb::ChatReceiveMsg& message);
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
};

}  // namespace korvane
