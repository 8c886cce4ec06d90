#pragma once

#include <map>
#include <string>

#include "app/global/Changed.h"
#include "app/global/MessageLog.h"
#include "app/protobuf/logic/League.pb.h"

namespace korvane {

/// The player's guild and membership, and the news of the guild war. Pushes are merged straight into the records.
class LeagueManager {
public:
    /// Raised after a reply or a push has been merged into the guild record or the membership.
    Changed changed;

    void setLeagueInfo(const LogicMsg_pb::LeagueInfo& info) { league_info = info; }
    /// Takes the notice that the server has accepted, and says so.
    void setNotice(const std::string& notice) {
        league_info.set_notice(notice);
        changed.emit();
    }
    /// Takes a reply that carries the player's own guild, and says so.
    void takeLeagueInfo(const LogicMsg_pb::LeagueInfo& info) {
        league_info = info;
        changed.emit();
    }
    void setMemberInfo(const LogicMsg_pb::LeagueMemberInfo& info) { member_info = info; }

    void clearLeagueWarMsg() { league_war_msg.clear(); }
    void addLeagueWarMsg(const LogicMsg_pb::LeagueBattleMsg& msg) {
        appendToLog(league_war_msg[msg.pos()], msg, kWarMsgsPerPos);
    }

    void setLeagueBattleResult(const LogicMsg_pb::LeagueBattleResult& result) {
        league_battle_result = result;
        is_need_show_league_war_result = true;
    }

    LogicMsg_pb::LeagueInfo league_info;
    LogicMsg_pb::LeagueMemberInfo member_info;
    /// By stronghold, oldest first.
    std::map<int, Records<LogicMsg_pb::LeagueBattleMsg>> league_war_msg;
    LogicMsg_pb::LeagueBattleResult league_battle_result;
    /// The result's pop-up clears this.
    bool is_need_show_league_war_result = false;

private:
    static constexpr int kWarMsgsPerPos = 20;
};

namespace state {

/// The session's guild. Throws before the first login.
LeagueManager& league();

}  // namespace state

}  // namespace korvane
