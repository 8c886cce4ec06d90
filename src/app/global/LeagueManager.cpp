/*
 * Applies server replies and pushes to the guild, the membership, the war news and the battle
 * list, each held in a record whose write raises its signal. Joining, leaving and membership
 * pushes write the player's own record first, so a listener woken by the write here already reads
 * the new guild id and position there. Battle pushes, whether of whole guilds or of changed
 * fields, only alter guilds that the last list reply brought.
 */
#include "app/global/LeagueManager.h"

#include "app/global/PlayerManager.h"

namespace korvane {
namespace {

/// The war score that the list gives the player in that guild, if it names him there.
std::optional<int> ownScore(const LogicMsg_pb::BattleLeagueInfoList& list, std::int64_t league_id) {
    const auto account_id = state::player().getPlayerInfo().account_id();
    for (const auto& side : list.list()) {
        if (side.league_id() != league_id) continue;
        for (const auto& entry : side.member_scores().array()) {
            if (entry.id() == account_id) return static_cast<int>(entry.value());
        }
    }
    // Empty means that the player is not named, which callers keep apart from an entry whose score
    // is 0.
    return {};
}

}  // namespace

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
        // Clears only when both ids are known and differ: with 7 held, a push of 9 starts afresh,
        // while a push without an id merges into 7.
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
    // One edit sets both, so no listener sees the new result without its flag.
    war.edit([&](War& news) {
        news.league_battle_result = result;
        news.is_need_show_league_war_result = true;
    });
}

void LeagueManager::takeBattleList(const LogicMsg_pb::BattleLeagueInfoList& list) {
    const auto score = ownScore(list, state::player().getPlayerInfo().league_id());
    // The reply is the whole list, so a player missing from it has a score of 0, whatever was kept
    // before.
    battle.take({list, score.value_or(0)});
}

void LeagueManager::replaceBattleSides(const LogicMsg_pb::BattleLeagueInfoList& push) {
    if (!battle->list) return;
    battle.edit([&](Battle& kept) {
        for (const auto& side : push.list()) {
            for (auto& held : *kept.list->mutable_list()) {
                if (held.league_id() == side.league_id()) held = side;
            }
        }
    });
}

void LeagueManager::mergeBattleScores(const LogicMsg_pb::BattleLeagueInfoList& push) {
    if (!battle->list) return;
    const auto score = ownScore(push, league_info->league_id());
    battle.edit([&](Battle& kept) {
        for (const auto& side : push.list()) {
            for (auto& held : *kept.list->mutable_list()) {
                if (held.league_id() != side.league_id()) continue;
                // `MergeFrom` appends to repeated fields, so without the clearing a pushed list
                // would be added to the kept one. Testing for presence first keeps a list that the
                // push does not carry.
                if (side.has_pos_list()) held.clear_pos_list();
                if (side.has_member_scores()) held.clear_member_scores();
                held.MergeFrom(side);
            }
        }
        // A push that does not name the player leaves his score as it was.
        if (score) kept.own_score = *score;
    });
}

}  // namespace korvane
