#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// What the guild hub's tabs tell the hub, which sends each and hears its reply: answers that the hub makes, so that
/// they end with it.
struct HubAnswers {
    /// Leaving, or dissolving for the head, once the player has confirmed it.
    Answer<void()> leave;
    /// Starting a vote that removes the head, once the player has confirmed it.
    Answer<void()> accuse;
    /// The notice as the editor gives it.
    Answer<void(const std::string&)> set_notice;
};

/// Whether the player looking at a guild record is its head.
bool isHead(const LogicMsg_pb::LeagueInfo& info);
/// A guild's notice as its members wrote it, or a word that it has none.
std::string noticeText(const std::string& notice);
/// Asks to leave, or to dissolve for the head, and answers `leave` once the player confirms it.
void confirmLeave(const Answer<void()>& leave, bool head);

/// The information tab: the guild's name, level, head, members and notice, bound to the guild record, and the
/// guild-wide buttons.
class LeagueInfo : public Panel {
public:
    explicit LeagueInfo(HubAnswers hub);

    /// Runs again each time the tab is shown.
    void enter();

private:
    void bindLabels();

    HubAnswers hub;
    Ref<Node> root;
    Request<void> invite_all;
};

/// The guild log: the server's lines, each after the time of day it was written.
class LeagueLog : public PopupLayer {
public:
    LeagueLog();
    /// "[09:05:03] " and the line, in the device's time zone.
    static std::string formatLine(const LogicMsg_pb::LeagueLog& log);

protected:
    void onEnter() override;

private:
    void onList(const LogicMsg_pb::LeagueLogList& list);

    Ref<Node> root;
    Request<LogicMsg_pb::LeagueLogList> request;
};

/// The members tab. Touching a member opens the menu of what the player may do with him.
class LeagueStaff : public Panel {
public:
    using Member = LogicMsg_pb::LeagueMember;

    explicit LeagueStaff(HubAnswers hub);

    void enter();
    /// Closes the member menu and clears the selection.
    void closeSelect();
    const std::vector<Member>& members() const { return member; }

    /// Merges a position record into the list: a new head makes the old one a common member.
    static void applyPosition(std::vector<Member>& members, const LogicMsg_pb::LeagueMemberInfo& record);
    /// After a transfer to `new_head` by the player `self`.
    static void applyTransfer(std::vector<Member>& members, std::int64_t new_head, std::int64_t self);

protected:
    /// The member menu stands on the scene: it goes with the list that it speaks for.
    void onExit() override;

private:
    void fillRow(Widget& row, const Member& entry, int place);
    void onRow(Member entry, int place);
    void onPosition(const LogicMsg_pb::LeagueMemberInfo& record);
    void onTransfer(const Base_pb::Int64ID& reply);
    void show();

    HubAnswers hub;
    std::vector<Member> member;
    std::optional<std::int64_t> selected;
    Ref<RecordView<Member>> list;
    Ref<Node> detail;

    Request<LogicMsg_pb::LeagueMemberList> list_request;
    Request<LogicMsg_pb::LeagueMemberInfo> set_pos;
    Request<Base_pb::Int64ID> transfer;
    Request<Base_pb::Int64ID> kick;
    Request<LogicMsg_pb::FriendAdd> friend_apply;
};

/// What the player may do with one member: leave (his own row), promote, demote, hand over the headship and expel
/// (the head), impeach the head (the others), chat, ask for friendship and view him.
class MemberDetail : public Panel {
public:
    /// The members tab's requests that the menu sends through, and what it answers the tab.
    struct Roads {
        SendThrough<LogicMsg_pb::LeagueMemberInfo> set_pos;
        SendThrough<Base_pb::Int64ID> transfer;
        SendThrough<Base_pb::Int64ID> kick;
        SendThrough<LogicMsg_pb::FriendAdd> friend_apply;
        /// The menu has done its part: the tab closes it and clears the selection.
        Answer<void()> done;
        /// Leaving, or dissolving when true.
        Answer<void(bool)> leave;
        Answer<void()> accuse;
    };

    MemberDetail(LeagueStaff::Member entry, bool lower_half, Roads roads);

private:
    void onUp();
    void onDown();

    LeagueStaff::Member entry;
    Roads roads;
};

/// Opens the impeachment dialog, which answers `accuse` when the player is sure, or shows the vote when one runs and
/// the player has voted.
void openAccuse(const Answer<void()>& accuse);

/// The manage tab: the applicants, accepted or refused one by one or all at once, automatic acceptance, leaving and
/// impeachment.
class LeagueManage : public Panel {
public:
    using Applicant = LogicMsg_pb::LeagueApply;

    explicit LeagueManage(HubAnswers hub);

    void enter();

private:
    /// The head's and the officers' controls, from the guild record and the player's position.
    void showRole();
    static bool isOfficer();
    void fillRow(Widget& row, const Applicant& applicant);
    void onList(const LogicMsg_pb::LeagueApplyList& list);
    void onApprove(const Base_pb::Int64IDValue& reply);
    void onAutoJoin(const Base_pb::Int32Array& reply);
    void show();

    HubAnswers hub;
    std::vector<Applicant> member;
    bool all = false;
    /// Whether the controls shown are an officer's.
    bool officer_shown = false;
    Ref<Node> root;
    Ref<RecordView<Applicant>> list;

    Request<LogicMsg_pb::LeagueApplyList> list_request;
    Request<Base_pb::Int64IDValue> approve;
    Request<Base_pb::Int32Array> auto_join;
};

}  // namespace korvane
