/*
 * Answers the guild war's questions about times, sides, houses and countdowns from the messages
 * and numbers handed in, and keeps no state. sideOf and houseOf return pointers into the message
 * passed, so a result must not outlive that message or a change to its lists; playersIn and
 * ownHouse build on them.
 */
#include "app/module/league/war/WarRules.h"

#include <algorithm>

namespace korvane::league_war {

// The minute counts only in the boundary hours. With a window from 20:00 to 20:30, 20:30 is open
// and 20:31 is not.
bool windowOpen(const LogicMsg_pb::LeagueBattleOpenConfig& config, int hour, int minute) {
    if (hour < config.begin_hour() || (hour == config.begin_hour() && minute < config.begin_min())) return false;
    if (hour > config.end_hour() || (hour == config.end_hour() && minute > config.end_min())) return false;
    return true;
}

bool openDay(const LogicMsg_pb::LeagueBattleOpenConfig& config, int weekday) {
    const auto& days = config.open_days().array();
    return std::ranges::find(days, weekday) != days.end();
}

std::string twoDigits(int minute) {
    return (minute >= 0 && minute < 10 ? "0" : "") + std::to_string(minute);
}

const LogicMsg_pb::BattleLeagueInfo* sideOf(const LogicMsg_pb::BattleLeagueInfoList& list, std::int64_t league_id) {
    for (const auto& side : list.list()) {
        if (side.league_id() == league_id) return &side;
    }
    return nullptr;
}

const LogicMsg_pb::LeagueBattlePos* houseOf(const LogicMsg_pb::BattleLeagueInfo& side, int house) {
    for (const auto& pos : side.pos_list().list()) {
        if (pos.index() == house) return &pos;
    }
    return nullptr;
}

int playersIn(const LogicMsg_pb::BattleLeagueInfo& side, int house) {
    const auto* pos = houseOf(side, house);
    return pos ? pos->player_list().list_size() : 0;
}

// A seat in a house numbered outside 1 to kHouses is passed over and the search goes on.
std::optional<int> ownHouse(const LogicMsg_pb::BattleLeagueInfoList& list, std::int64_t league_id,
                            std::int64_t account_id) {
    const auto* side = sideOf(list, league_id);
    if (!side) return {};
    for (const auto& pos : side->pos_list().list()) {
        for (const auto& player : pos.player_list().list()) {
            if (player.account_id() == account_id && pos.index() >= 1 && pos.index() <= kHouses) return pos.index();
        }
    }
    return {};
}

// With now at 100, a start at 160 and a cooldown until 130 give Start with 60; a start at 100 has
// passed, so the cooldown's 30 shows.
Countdown countdown(std::int64_t start_time, std::int64_t cooldown_until, std::int64_t now) {
    const auto ready = start_time - now;
    const auto reborn = cooldown_until - now;
    if (ready > 0) return {Countdown::Kind::Start, ready};
    if (reborn > 0) return {Countdown::Kind::Cooldown, reborn};
    return {};
}

}  // namespace korvane::league_war
