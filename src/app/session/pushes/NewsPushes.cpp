/*
 * Reacts to pushes about announcements, chat, friends and the league. `news` ties each command to
 * a handler, and for a merged command the table parses the body before the handler sees it.
 * Handlers that change records write them into the chat, friend or league manager, and the table
 * then raises the signal of their group, unless that manager announces itself. Announcements touch
 * no records and raise no signal. A running battle holds back rolling texts, the war result popup
 * and the match alert, but not the storing of data.
 */
#include "app/config/Lang.h"
#include "app/face/Router.h"
#include "app/global/ChatManager.h"
#include "app/global/CommManager.h"
#include "app/global/FriendManager.h"
#include "app/global/LeagueManager.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/session/pushes/Pushes.h"

namespace korvane::pushes {
namespace {

using namespace Base_pb;
using namespace GameCmd_pb;
using namespace LogicMsg_pb;

// A text that arrives before login or during a battle is dropped, not kept for later.
void announce(const std::string& text) {
    if (state::comm().isLogined() && !state::comm().isInBattle()) helper::pop::rollmsg(text);
}

void systemNotify(const StringMsg& push) {
    helper::pop::message(push.msg());
}

void systemRollMsgNotify(const StringMsg& push) {
    announce(push.msg());
}

void remoteArenaRollMsgNotify(const Int32IDString& push) {
    announce(push.str());
}

// A line from a blacklisted sender is not stored, but the table still counts the packet as merged,
// because it looks only at whether the body parsed.
void chatReceiveResp(const ChatReceiveMsg& line) {
    if (!state::friends().isBlack(line.from_id())) state::chat().addMessage(line);
}

void onFriendAddNotify(const FriendInfoList& list) {
    state::friends().changeList(list);
}

void onFriendBlacklistResp(const FriendInfo& entry) {
    state::friends().change(entry);
}

void onFriendDeleteResp(const Int64ID& target) {
    state::friends().remove(target.id());
}

void leagueMemberNotify(const LeagueMemberInfo& member) {
    state::league().mergeMember(member);
}

/// Expelled: a former member holds no position in the guild that he left.
void leagueLeaveNotify(const Reply& reply) {
    // A raw handler also gets replies that carry an error, so a failed one must stop here or it
    // would take the player out of the guild.
    if (reply.failed()) return;
    state::league().leave();
}

void leagueInfoChangeNotify(const LeagueInfo& push) {
    state::league().mergeGuild(push);
}

void contributionChangeNotify(const Int32ValueChange& push) {
    state::league().setContribution(push.current(), push.changed());
}

// The body has to parse for the text to appear, though nothing in it is read.
void onMeetFinishNotify(const StringKey&) {
    helper::pop::message(LANG("LEAGUE_FINISH_MEET"));
}

void onLeagueBattleListResultNotify(const LeagueBattleResult& result) {
    // Stored before the popup opens, since the popup's arguments carry no result, and stored in
    // battle too, where no popup follows.
    state::league().setLeagueBattleResult(result);
    state::league().clearLeagueWarMsg();
    if (state::comm().isInBattle()) return;
    Router::openPopup(LeagueWarResultArgs{});
}

void onLeagueBattleMsgNotify(const LeagueBattleMsg& line) {
    state::league().addLeagueWarMsg(line);
}

// Takes the same message type as the score push, but replaces the sides where that one merges into
// them.
void onLeagueBattleListChangeNotify(const BattleLeagueInfoList& push) {
    state::league().replaceBattleSides(push);
}

void onLeagueBattleScoreNotify(const BattleLeagueInfoList& push) {
    state::league().mergeBattleScores(push);
}

void joinLeagueWar() {
    Router::moduleOpen(Module::LEAGUE, "LeagueWarScene");
}

void onLeagueBattleMatchNotify(const Reply& reply) {
    // The error check stands first, so it sees a failed reply during a battle as well.
    if (!helper::msg::errorCheck(reply) || state::comm().isInBattle()) return;
    helper::pop::alert(LANG("LEAGUE_WAR_MATCH_SUCCESS_NOTICE"), {joinLeagueWar, LANG("LEAGUE_SURE")},
                       {.title = LANG("LEAGUE_CANCEL")});
}

}  // namespace

void news(const Table& table) {
    using namespace state;
    table.merge({
        {{{SYSTEM_NOTIFY, systemNotify},
          {SYSTEM_ROLL_MSG, systemRollMsgNotify},
          {REMOTE_ARENA_GLOBAL_MSG, remoteArenaRollMsgNotify},
          {LEAGUE_CHUEWUJIN_FINISH_NOTIFY, onMeetFinishNotify}}},
        {chat, &ChatManager::changed, {{CHAT_RECEIVE_MSG, chatReceiveResp}}},
        {friends,
         &FriendManager::changed,
         {{FRIEND_LIST_CHANGE_NOTIFY, onFriendAddNotify, OnError::Show},
          // The friends whose energy a gift or a collection has moved.
          {FRIEND_ENERGY_GIVE, onFriendAddNotify},
          {FRIEND_ENERGY_RECEIVE, onFriendAddNotify},
          {FRIEND_BLACKLIST_SET, onFriendBlacklistResp},
          {FRIEND_DELETE, onFriendDeleteResp}}},
        {league,
         &LeagueManager::changed,
         {{LEAGUE_MEMBER_SELF, leagueMemberNotify},
          {LEAGUE_INFO_CHANGE_NOTIFY, leagueInfoChangeNotify},
          {CONTRIBUTION_CHANGE_NOTIFY, contributionChangeNotify},
          {LEAGUE_BATTLE_RESULT, onLeagueBattleListResultNotify, OnError::Show},
          {LEAGUE_BATTLE_MSG, onLeagueBattleMsgNotify, OnError::Show}}},
        {league,
         &LeagueManager::battle_changed,
         {{LEAGUE_BATTLE_LIST_CHANGE_NOTIFY, onLeagueBattleListChangeNotify},
          {LEAGUE_BATTLE_SCORE_NOTIFY, onLeagueBattleScoreNotify}}},
    });
    // These two handlers take the `Reply` itself to look at its error, and as they belong to no
    // group, the table raises no change signal after them.
    table.raw(LEAGUE_LEAVE_NOTIFY, leagueLeaveNotify);
    table.raw(LEAGUE_BATTLE_MATCH_NOTIFY, onLeagueBattleMatchNotify);
}

}  // namespace korvane::pushes
