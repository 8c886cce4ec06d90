#include "app/global/LeagueManager.h"

#include "app/global/PlayerManager.h"

namespace korvane {

void LeagueManager::joinGuild(const LogicMsg_pb::LeagueInfo& info) {
    state::player().editPlayerInfo([&](auto& record) { record.set_league_id(info.league_id()); });
    league_info.take(info);
}

void LeagueManager::mergeMember(const LogicMsg_pb::LeagueMemberInfo& push) {
    state::player().editPlayerInfo([&](auto& record) {
        record.set_league_pos(push.pos());
        record.set_league_id(push.league_id());
    });
    member_info.edit([&](auto& member) { member.MergeFrom(push); });
}

void LeagueManager::setPosition(LogicMsg_pb::LeaguePosTypes pos) {
    state::player().editPlayerInfo([&](auto& record) { record.set_league_pos(pos); });
    member_info.edit([&](auto& member) { member.set_pos(pos); });
}

void LeagueManager::mergeGuild(const LogicMsg_pb::LeagueInfo& push) {
    league_info.edit([&](LogicMsg_pb::LeagueInfo& info) {
        if (info.league_id() != 0 && push.league_id() != 0 && push.league_id() != info.league_id()) info.Clear();
        info.MergeFrom(push);
    });
}

void LeagueManager::leave() {
    state::player().editPlayerInfo([](auto& record) {
        record.set_league_id(0);
        record.set_league_pos(LogicMsg_pb::LEAGUE_POS_COMMON);
    });
    league_info.take({});
    left.emit();
}

void LeagueManager::setLeagueBattleResult(const LogicMsg_pb::LeagueBattleResult& result) {
    war.edit([&](War& news) {
        news.league_battle_result = result;
        news.is_need_show_league_war_result = true;
    });
}

}  // namespace korvane
