#pragma once

#include "app/Prelude.h"
#include "app/module/main/AvatorPanel.h"
#include "app/net/Reply.h"
#include "engine/scene/Node.h"

namespace korvane {

class MainLayout;

/// Keeps the avatar panel, the event buttons and the chat ticker current while it lives.
class MainMessage : public Object {
public:
    MainMessage(Ref<Node> main_node, Ref<MainLayout> layout);

    void addListens();

private:
    void onChatReceiveResp(const Reply& reply);
    void playerInfoNotify(const Reply& reply);
    void vipChangeNotify(const Reply& reply);
    void changeAvatorResp(const Reply& reply);
    void changeNameResp(const Reply& reply);
    void activeBtnNotify(const Reply& reply);
    void showInTicker(Ref<Node> line) const;

    Ref<Node> main_node;
    Ref<MainLayout> layout;
    AvatorPanel avator;
};

}  // namespace korvane
