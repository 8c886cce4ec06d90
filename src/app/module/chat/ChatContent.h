#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/component/RecordView.h"
#include "app/global/ChatManager.h"
#include "app/module/chat/ChatLinks.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// The list of one chat channel. On the private channel a column of partners stands beside it, and the list shows the
/// lines of the partner selected there.
class ChatContent : public Widget {
public:
    using Line = LogicMsg_pb::ChatReceiveMsg;
    using Partners = RecordView<PrivateTarget>;

    ChatContent(LogicMsg_pb::ChatChannels channel, Ref<Node> templates, ChatLinks links);

    /// On the private channel without a partner selected, selects the first.
    void onTabShow();
    /// A line that has arrived; `animate` slides it in.
    void pushMessage(const Line& message, bool animate);
    /// Finds or adds a partner, and selects him when asked.
    void addPrivateTarget(int hero_id, const std::string& name, bool select);
    std::optional<std::string> getCurPrivateName() const { return last_private; }

    Ref<ListView> messages() const { return listview; }

protected:
    void onEnter() override;

private:
    void changePrivateTarget(const std::string& name);
    void showPartners();
    void putLine(const Line& message, bool animate);
    void scrollToBottom(double after, double seconds);

    LogicMsg_pb::ChatChannels channel;
    bool is_private;
    Ref<Node> main_node;
    ChatLinks links;
    Ref<Widget> panel_content;
    Ref<ListView> listview;
    Ref<Partners> target_view;
    std::optional<std::string> last_private;
    /// Partners with lines that have not been seen.
    std::set<std::string> hinted;
};

}  // namespace korvane
