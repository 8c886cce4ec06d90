#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/component/RecordView.h"
#include "app/global/ChatManager.h"
#include "app/module/chat/ChatLinks.h"

namespace korvane {

class ChatMessage;

/// The list of one chat channel, which follows the session's lines of that channel. On the private channel a column of
/// partners stands beside it, and the list shows the lines of the partner selected there.
class ChatContent : public Widget {
public:
    using Line = LogicMsg_pb::ChatReceiveMsg;
    using Partners = RecordView<PrivateTarget>;
    /// A line of the session as the list shows it, with its height, which is measured once, when it comes, for the
    /// list to lay its rows out.
    struct Shown {
        Record<Line> line;
        double height = 0;
    };
    using Lines = RecordView<Shown>;

    ChatContent(LogicMsg_pb::ChatChannels channel, Ref<Node> templates, ChatLinks links);

    /// On the private channel without a partner selected, selects the first.
    void onTabShow();
    /// Finds or adds a partner, and selects him when asked.
    void addPrivateTarget(int hero_id, const std::string& name, bool select);
    std::optional<std::string> getCurPrivateName() const { return last_private; }

    Ref<Lines> messages() const { return listview; }

protected:
    void onEnter() override;

private:
    /// Takes its own copy: the list whose cell names the partner is refilled on the way.
    void changePrivateTarget(std::string name);
    /// Shows the session's lines and partners as they now are; a line that has come since slides in.
    void showRecords();
    void showLines(bool slide_newest);
    void fillLine(Widget& cell, const Shown& shown);
    /// Makes the line's node as wide as the list.
    Ref<ChatMessage> makeLine(const Line& message) const;
    void scrollToBottom(double after, double seconds);
    /// The newest line of the partner, empty when he has none.
    static Record<Line> newestOf(const std::string& partner);

    LogicMsg_pb::ChatChannels channel;
    bool is_private;
    Ref<Node> main_node;
    ChatLinks links;
    Ref<Widget> panel_content;
    Ref<Lines> listview;
    /// The heights of the lines on show, by line.
    std::map<const Line*, double> heights;
    /// The line that slides in when its cell first shows it.
    Record<Line> sliding;
    Ref<Partners> target_view;
    std::optional<std::string> last_private;
    /// The newest line of each partner that the player has seen; a partner with a newer one has a hint.
    std::map<std::string, Record<Line>> seen;
};

}  // namespace korvane
