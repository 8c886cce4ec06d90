#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/component/RecordView.h"
#include "app/global/ChatManager.h"
#include "app/module/chat/ChatLinks.h"

namespace korvane {

class ChatMessage;

/// The list of one chat channel. On the private channel a column of partners stands beside it, and the list shows the
/// lines of the partner selected there.
class ChatContent : public Widget {
public:
    using Line = LogicMsg_pb::ChatReceiveMsg;
    using Partners = RecordView<PrivateTarget>;
    /// A line as the list shows it: its height is measured once, when it comes, for the list to lay its rows out.
    struct Shown {
        Line line;
        double height = 0;
        int serial = 0;
    };
    using Lines = RecordView<Shown>;

    ChatContent(LogicMsg_pb::ChatChannels channel, Ref<Node> templates, ChatLinks links);

    /// On the private channel without a partner selected, selects the first.
    void onTabShow();
    /// A line that has arrived; `animate` slides it in.
    void pushMessage(const Line& message, bool animate);
    /// Finds or adds a partner, and selects him when asked.
    void addPrivateTarget(int hero_id, const std::string& name, bool select);
    std::optional<std::string> getCurPrivateName() const { return last_private; }

    Ref<Lines> messages() const { return listview; }

protected:
    void onEnter() override;

private:
    /// Takes its own copy: the list whose cell names the partner is refilled on the way.
    void changePrivateTarget(std::string name);
    void showPartners();
    void putLine(const Line& message, bool animate);
    void fillLine(Widget& cell, const Shown& shown);
    /// Makes the line's node as wide as the list.
    Ref<ChatMessage> makeLine(const Line& message) const;
    void scrollToBottom(double after, double seconds);

    LogicMsg_pb::ChatChannels channel;
    bool is_private;
    Ref<Node> main_node;
    ChatLinks links;
    Ref<Widget> panel_content;
    Ref<Lines> listview;
    std::vector<Shown> lines;
    int last_serial = 0;
    /// The line that slides in when its cell first shows it.
    std::optional<int> sliding;
    Ref<Partners> target_view;
    std::optional<std::string> last_private;
    /// Partners with lines that have not been seen.
    std::set<std::string> hinted;
};

}  // namespace korvane
