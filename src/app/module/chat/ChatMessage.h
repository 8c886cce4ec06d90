#pragma once

#include <string>

#include "app/module/chat/ChatLinks.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// One chat line: a system line with its time, or a player's line with portrait, name, level, VIP, time, the text
/// with its faces, and one link or voice bubble. The templates are the chat layout's line panels.
class ChatMessage : public Widget {
public:
    using Line = LogicMsg_pb::ChatReceiveMsg;

    /// Of the column of private partners.
    static constexpr double PRIVATE_VIEW_WIDTH = 133;

    ChatMessage(Ref<Node> templates, Line message, const ChatLinks& links, double width);

    const Line& message() const { return msg; }
    /// The line is the player's own.
    bool is_self = false;

private:
    void buildSystem(Ref<Node> templates, double width);
    void buildPlayer(Ref<Node> templates, const ChatLinks& links);
    /// The item link, and the text before it; empty when the line has none.
    Ref<Widget> createItemLink(std::string& text, const ChatLinks& links) const;
    Ref<Widget> createOtherLink(const ChatLinks& links) const;
    static Ref<Widget> textLink(const std::string& markup, std::function<void()> on_tap);

    Line msg;
};

}  // namespace korvane
