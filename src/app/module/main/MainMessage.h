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
    /// The avatar, level, power and VIP of the player's record, after each change of it.
    void playerChanged();
    void changeNameResp(const Base_pb::StringKey& name);
    void activeBtnNotify();
    void showInTicker(Ref<Node> line) const;

    Ref<Node> main_node;
    Ref<MainLayout> layout;
    AvatorPanel avator;
};

}  // namespace korvane
