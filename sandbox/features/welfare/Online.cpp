// Rewards for the time online each day. A visit is the run of requests without a gap of a minute, which the
// client's heartbeat keeps up; the player record tells the client the day's earlier seconds and where the current
// count began.

#include "app/csv/rows/OnlineRewardRow.h"
#include "sandbox/Feature.h"
#include "sandbox/features/welfare/Welfare.h"

namespace sandbox {
namespace {

constexpr int kVisitGap = 60;
constexpr int kVeteransMinutes = 25;

int countedSince(Role& role) {
    return std::max(role.get(kOnline).visit_start(), role.world.dayStart());
}

int onlineMinutes(Role& role) {
    return (role.get(kOnline).counted() + role.world.now() - countedSince(role)) / 60;
}

bool isClaimed(Role& role, int index) {
    return std::ranges::count(role.get(kOnline).claimed(), index) > 0;
}

void lightBadge(Role& role) {
    const bool waiting = std::ranges::any_of(csvList<OnlineRewardRow>(), [&](const auto& row) {
        return row->online_time() <= onlineMinutes(role) && !isClaimed(role, row->index());
    });
    role.flags().set_online_reward_red(waiting ? 1 : 0);
}

void keepCount(Role& role) {
    auto& online = role.get(kOnline);
    const int now = role.world.now();
    if (online.day() != role.world.dayStart()) {
        online.set_day(role.world.dayStart());
        online.set_counted(0);
        online.clear_claimed();
    }
    if (now - online.last_seen() > kVisitGap) {
        // The last visit ended with its last request.
        online.set_counted(online.counted() + std::max(0, online.last_seen() - countedSince(role)));
        online.set_visit_start(now);
    }
    online.set_last_seen(now);
    // Not at a refresh: the login's reply gives the time of the login before.
    role.player().set_online_seconds(online.counted());
    role.player().set_last_login(countedSince(role));
    lightBadge(role);
}

OnlineRewards entryOf(Role& role, const OnlineRewardRow& row) {
    OnlineRewards entry;
    entry.set_index(row->index());
    entry.set_online_time(row->online_time());
    entry.set_online_type(row->online_type());
    entry.set_player_lv(row->player_lv());
    entry.set_reward1(row->reward1());
    entry.set_num1(row->num1());
    entry.set_reward2(row->reward2());
    entry.set_num2(row->num2());
    entry.set_reward3(row->reward3());
    entry.set_num3(row->num3());
    entry.set_has_got(isClaimed(role, row->index()) ? 1 : 0);
    entry.set_can_get(row->online_time() <= onlineMinutes(role) ? 1 : 0);
    return entry;
}

OnlineRewardsList onlineList(Role& role) {
    OnlineRewardsList list;
    for (const auto& row : csvList<OnlineRewardRow>()) *list.add_list() = entryOf(role, row);
    list.set_is_working(1);
    return list;
}

MissionRewardList claimOnline(Role& role, const Int32ID& request) {
    const auto rows = csvList<OnlineRewardRow>();
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->index() == request.id(); });
    require(row != rows.end(), ERROR_TARGET_NOT_EXIST);
    require(!isClaimed(role, request.id()), ERROR_REWARD_GOT);
    require((*row)->online_time() <= onlineMinutes(role), ERROR_REWARD_CANNOT_GET);
    role.get(kOnline).add_claimed(request.id());
    auto rewards = grant(role, {{(*row)->reward1(), (*row)->num1()},
                                {(*row)->reward2(), (*row)->num2()},
                                {(*row)->reward3(), (*row)->num3()}});
    rewards.set_id(request.id());
    return rewards;
}

}  // namespace

void addOnlineRewards(Rules& rules) {
    rules.on(ONLINE_REWARD_QUERY, onlineList);
    rules.on<Int32ID>(ONLINE_REWARD_GET, claimOnline);
    rules.on_request.push_back(keepCount);
    rules.on_refresh.push_back(lightBadge);
    rules.on_veteran.push_back([](Role& role) {
        // Most of the rewards wait already.
        role.get(kOnline).set_counted(role.get(kOnline).counted() + kVeteransMinutes * 60);
    });
}

}  // namespace sandbox
