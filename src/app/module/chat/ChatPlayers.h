#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/net/Reply.h"
#include "app/protobuf/logic/League.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

/// A row of a player picker: who he is, from his card.
struct ChatPlayer {
    int hero_id = 0;
    std::string name;
    std::int64_t account_id = 0;
    LogicMsg_pb::PlayerSimpleInfo card;
};

/// The chat's list of players in one of three kinds: a friend or a guild member to chat with in private, or a
/// blacklisted player to take off the list. The friends and the blacklisted players follow the session's friends.
/// Closed, it is only hidden, and keeps its selection.
class ChatPlayers : public PopupLayer {
public:
    enum class Kind { Friend, Blacklist, League };
    using Rows = RecordView<ChatPlayer>;
    using Callback = Answer<void(const ChatPlayer&)>;

    ChatPlayers(Callback callback, Kind kind);

    /// Shows it again and pops it in; its list is not asked for again.
    void effectShow();

    Kind listType() const { return list_type; }

protected:
    void onEnter() override;
    void onPopClose() override { close(); }

private:
    void close();
    void onFriendList(const LogicMsg_pb::FriendInfoList& list);
    void onMemberList(const LogicMsg_pb::LeagueMemberList& list);
    void showFriends();
    void showRows(std::vector<ChatPlayer> rows);
    void select(std::optional<std::int64_t> account_id);
    void onBtnOk();

    Callback callback;
    Kind list_type;
    bool asked = false;
    std::optional<std::int64_t> cur_data;
    Ref<Widget> panel;
    Ref<Rows> listview;
    // The guild's members are this picker's own; its list of friends goes into the session's friends.
    Request<LogicMsg_pb::FriendInfoList> friend_list;
    Request<LogicMsg_pb::LeagueMemberList> member_list;
    Request<Base_pb::Int64ID> remove;
};

}  // namespace korvane
