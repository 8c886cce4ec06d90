#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/global/Announced.h"
#include "app/global/Changed.h"
#include "app/global/MessageLog.h"
#include "app/protobuf/logic/League.pb.h"

namespace korvane {

/// The player's guild and membership, with the guild and the position that the player's record names, the news of the
/// guild war and its battle list. Every write merges and says so through `changed`, or `battle_changed` for the battle
/// list; a screen reads the records through the views and follows the signal.
class LeagueManager {
public:
    using WarMessages = std::map<int, Records<LogicMsg_pb::LeagueBattleMsg>>;
    /// The session's push table leaves the signal to the writes.
    static constexpr bool kAnnouncesItself = true;

    /// Raised after each write of the guild record, the membership or the war's news.
    Changed changed;
    /// Raised once the player has left his guild or been expelled, after `changed`.
    Changed left;
    /// Raised after each write of the war's battle list.
    Changed battle_changed;

    const LogicMsg_pb::LeagueInfo& guild() const { return *league_info; }
    const LogicMsg_pb::LeagueMemberInfo& member() const { return *member_info; }
    /// By stronghold, oldest first.
    const WarMessages& warMessages() const { return war->league_war_msg; }
    const LogicMsg_pb::LeagueBattleResult& battleResult() const { return war->league_battle_result; }
    /// Whether the war's result has yet to be shown.
    bool resultToShow() const { return war->is_need_show_league_war_result; }
    /// Both guilds of the war, as the last list reply gave them and the pushes since have changed them; absent until
    /// the reply that the war map asks for whenever it is entered.
    const std::optional<LogicMsg_pb::BattleLeagueInfoList>& battleList() const { return battle->list; }
    /// The player's war score, as the list reply or the last score push that names him told it.
    int warScore() const { return battle->own_score; }

    /// Takes a reply that carries the player's own guild.
    void setLeagueInfo(const LogicMsg_pb::LeagueInfo& info) { league_info.take(info); }
    /// The player has joined the guild of the reply, which his record now names.
    void joinGuild(const LogicMsg_pb::LeagueInfo& info);
    /// Merges a push of the guild record; one of another guild takes the place of the record.
    void mergeGuild(const LogicMsg_pb::LeagueInfo& push);
    /// Takes the notice that the server has accepted.
    void setNotice(const std::string& notice) {
        league_info.edit([&](auto& info) { info.set_notice(notice); });
    }
    void setAutoJoin(int auto_join) {
        league_info.edit([&](auto& info) { info.set_auto_join(auto_join); });
    }
    /// The boss floor chosen for today, or for tomorrow.
    void setBoss(int boss_id) {
        league_info.edit([&](auto& info) { info.set_league_boss_id(boss_id); });
    }
    void setNextBoss(int boss_id) {
        league_info.edit([&](auto& info) { info.set_next_league_boss_id(boss_id); });
    }
    /// The player holds neither the guild record nor an officer's position once he has left, so that a later push
    /// cannot merge into the guild that he left nor give him its controls.
    void leave();

    void setMemberInfo(const LogicMsg_pb::LeagueMemberInfo& info) { member_info.take(info); }
    /// Merges a push of the membership, whose guild and position the player's record takes too.
    void mergeMember(const LogicMsg_pb::LeagueMemberInfo& push);
    /// The player's own position, as a transfer of the headship leaves it.
    void setPosition(LogicMsg_pb::LeaguePosTypes pos);
    void setContribution(int current, int used) {
        member_info.edit([&](auto& member) {
            member.set_contribution(current);
            member.set_contr_used(used);
        });
    }

    /// A war has ended: its result waits to be shown.
    void setLeagueBattleResult(const LogicMsg_pb::LeagueBattleResult& result);
    /// The news of the war's strongholds is over.
    void clearLeagueWarMsg() {
        war.edit([](War& news) { news.league_war_msg.clear(); });
    }
    void addLeagueWarMsg(const LogicMsg_pb::LeagueBattleMsg& msg) {
        war.edit([&](War& news) { appendToLog(news.league_war_msg[msg.pos()], msg, kWarMsgsPerPos); });
    }
    /// The result's pop-up has shown it.
    void resultShown() {
        war.edit([](War& news) { news.is_need_show_league_war_result = false; });
    }

    /// The war map starts again without a list, so that it draws nothing of a war that it no longer watched.
    void forgetBattleList() { battle.take({}); }
    /// Takes the list reply, with the player's score in it.
    void takeBattleList(const LogicMsg_pb::BattleLeagueInfoList& list);
    /// A push of whole guilds: each replaces the kept one of its id, and guilds not kept are passed over. A push before
    /// the list is passed over too, since the next reply brings everything.
    void replaceBattleSides(const LogicMsg_pb::BattleLeagueInfoList& push);
    /// A push of changes: the fields that each guild carries replace the kept ones, a list standing for the whole
    /// list; the player's score is the one that the push gives him in his guild, if it names him.
    void mergeBattleScores(const LogicMsg_pb::BattleLeagueInfoList& push);

private:
    struct War {
        WarMessages league_war_msg;
        LogicMsg_pb::LeagueBattleResult league_battle_result;
        bool is_need_show_league_war_result = false;
    };
    struct Battle {
        std::optional<LogicMsg_pb::BattleLeagueInfoList> list;
        int own_score = 0;
    };
    static constexpr int kWarMsgsPerPos = 20;

    Announced<LogicMsg_pb::LeagueInfo> league_info{changed};
    Announced<LogicMsg_pb::LeagueMemberInfo> member_info{changed};
    Announced<War> war{changed};
    Announced<Battle> battle{battle_changed};
};

namespace state {

/// The session's guild. Throws before the first login.
LeagueManager& league();

}  // namespace state

}  // namespace korvane
