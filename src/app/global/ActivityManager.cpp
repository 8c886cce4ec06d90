/*
 * Decides whether an event has something for the player to collect, which is what lights its
 * badge. `RedCheck` asks `CanActivity` about the held events; that answers three fixed keys from
 * the player's own state and passes other keys to the rule of the matching row in `kFamilies`. The
 * rules only read the event and the shared state, so they can be asked at any time and in any
 * order. What `score`, `param`, `value1` and `value2` of an entry mean changes from rule to rule.
 */
#include "app/global/ActivityManager.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/comm/Bits.h"
#include "app/comm/FreeEnergy.h"
#include "app/comm/LevelRewards.h"
#include "app/comm/PromotionRules.h"
#include "app/comm/Wealth.h"
#include "app/csv/rows/LevelRewardsRow.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using Event = ActivityManager::Event;
using Entry = LogicMsg_pb::PromotionParam;

bool anyEntry(const Event& event, auto qualifies) {
    return std::ranges::any_of(event.config_list().list(), qualifies);
}

// For the kinds of event in which a positive `score` marks an entry as already claimed.
bool anyUnclaimed(const Event& event, auto qualifies) {
    return anyEntry(event, [&](const Entry& entry) { return entry.score() <= 0 && qualifies(entry); });
}

// An entry counts while `value2` is below `value1` and the player holds enough of each item in
// `rewards()`, which lists the costs here. With 3 of 3 used the entry no longer counts, whatever
// he holds.
bool exChange(const Event& event, const GlobalObj& state) {
    const auto is_held = [&](const auto& cost) { return state.item().getItemNum(cost.type_id()) >= cost.num(); };
    return anyEntry(event, [&](const Entry& entry) {
        return entry.value2() < entry.value1() && std::ranges::all_of(entry.rewards().list(), is_held);
    });
}

// One entry with a positive `score` settles the whole event; an event without entries counts as
// open.
bool loginReward(const Event& event, const GlobalObj&) {
    return !anyEntry(event, [](const Entry& entry) { return entry.score() > 0; });
}

/// The level fund.
bool jijinUp(const Event& event, const GlobalObj& state) {
    const bool is_bought = event.total_score() == 1;
    const int level = state.player().level();
    return is_bought &&
           anyEntry(event, [&](const Entry& entry) { return entry.score() == 0 && entry.param() <= level; });
}

bool vipReward(const Event& event, const GlobalObj& state) {
    return anyUnclaimed(event, [&player = state.player()](const Entry& entry) {
        return player.point() >= entry.value2() && player.vip() >= entry.param();
    });
}

// Shared by the events that measure one running total against steps. With a `total_score` of 50,
// an unclaimed entry whose `param` is 30 counts and one at 100 does not.
bool totalPay(const Event& event, const GlobalObj&) {
    return anyUnclaimed(event, [&](const Entry& entry) { return entry.param() <= event.total_score(); });
}

// The flag reads the other way round from `anyUnclaimed`: here a `score` of 1 is what lights the
// badge.
bool monthTicket(const Event& event, const GlobalObj&) {
    return anyEntry(event, [](const Entry& entry) { return entry.score() == 1; });
}

/// Here `score` is the day's progress, and an entry without a target takes that of the one before it.
bool daydaypay(const Event& event, const GlobalObj&) {
    std::optional<int> target;
    for (const auto& entry : event.config_list().list()) {
        // `value1` wins over `value2`. After an entry with target 6 and score 2, one with no
        // target and score 6 is measured against 6 and counts. Entries before the first target are
        // passed over.
        if (const int own = entry.value1() > 0 ? entry.value1() : entry.value2(); own > 0) target = own;
        if (target && *target <= entry.score()) return true;
    }
    return false;
}

// Like `totalPay`, but the step stands in `value1`.
bool dailypay(const Event& event, const GlobalObj&) {
    return anyUnclaimed(event, [&](const Entry& entry) { return entry.value1() <= event.total_score(); });
}

// Each entry carries its own progress in `value2` and its target in `value1`; the event's total
// plays no part.
bool variMission(const Event& event, const GlobalObj&) {
    return anyUnclaimed(event, [](const Entry& entry) { return entry.value2() >= entry.value1(); });
}

/// The events whose key is `stem`, alone or followed by a digit from 1 to `last_number`.
struct Family {
    bool has(std::string_view key) const {
        if (!key.starts_with(stem)) return false;
        const auto number = key.substr(stem.size());
        // With a `last_number` of 6, `TOTAL_PAY` and `TOTAL_PAY6` match, `TOTAL_PAY7` and
        // `TOTAL_PAY12` do not. With 0 no digit fits, so only the bare stem does. One digit is
        // read, so `last_number` can be 9 at most.
        return number.empty() || (number.size() == 1 && number[0] >= '1' && number[0] <= '0' + last_number);
    }

    std::string_view stem;
    int last_number;
    bool (*rule)(const Event&, const GlobalObj&);
};

// An event whose key matches no row never lights a badge, so a new kind needs a row here.
constexpr Family kFamilies[] = {
    {"ITEM_EXCHANGE", 6, exChange},
    {"LOGIN_REWARD", 6, loginReward},
    {"LEVEL_FUND", 0, jijinUp},
    {"VIP_BAG", 0, vipReward},
    {"TOTAL_PAY", 6, totalPay},
    {"GUN_TREASURE_TIMES", 0, totalPay},
    {"EQUIP_TREASURE_TIMES", 0, totalPay},
    {"MONEY_TREASURE_TIMES", 0, totalPay},
    {"ENERGY_COST", 0, totalPay},
    {"BUY_ENERGY_TIMES", 2, totalPay},
    {"BUY_MONEY_TIMES", 2, totalPay},
    {"PASS_TIMES_NORMAL", 2, totalPay},
    {"PASS_TIMES_HERO", 2, totalPay},
    {"GUN_ENHANCE_TIMES", 0, totalPay},
    {"EQUIP_ENHANCE_TIMES", 0, totalPay},
    {"POTENTIAL_TIMES", 0, totalPay},
    {"MONTH_TICKET", 0, monthTicket},
    {"DAYDAY_PAY", 2, daydaypay},
    {"DAILY_PAY", 2, dailypay},
    {"VARI_MISSION", 4, variMission},
};

}  // namespace

std::vector<Event> ActivityManager::events() const {
    std::vector<Event> all;
    for (const auto& event : *promotion_infor) all.push_back(*event);
    return all;
}

// Null for a key that is not held. The pointer does not own the event, so don't keep it.
const Event* ActivityManager::event(const std::string& key) const {
    const auto held = promotion_infor->find(key);
    return held ? &*held : nullptr;
}

bool ActivityManager::RedCheck() const {
    return std::ranges::any_of(*promotion_infor, [this](const auto& event) { return CanActivity(event->k()); });
}

bool ActivityManager::CanActivity(const std::string& key) const {
    // These three are answered before the lookup, so they need no held event when asked by key;
    // `RedCheck` still reaches them only through a held event.
    if (key == "WEALTH") return welcomeWealth();
    if (key == "PLAYER_LEVEL_REWARD") return levelUp();
    if (key == "ENERGY_FREE") return hubEnergy();
    const auto event = promotion_infor->find(key);
    return event &&
           std::ranges::any_of(kFamilies, [&](auto& family) { return family.has(key) && family.rule(*event, state); });
}

// The price is that of the next purchase: after 2 bought, the points are compared with the price
// of the third. Once the limit is reached the points no longer matter.
bool ActivityManager::welcomeWealth() const {
    const int bought = state.player().flag_wealth_status();
    if (bought >= Comm_WealthTimes()) return false;
    return Comm_WealthPoint(bought + 1).value_or(kWealthPrices.front()) <= state.player().point();
}

bool ActivityManager::levelUp() const {
    return std::ranges::any_of(csvAll<LevelRewardsRow>(), [&player = state.player()](const auto& reward) {
        return LevelRewards::claimable(player.flag_level_rewards(), player.level(), reward);
    });
}

// The hour comes from the server's time in the runtime's zone, from 0 to 23.
int ActivityManager::localHour() const {
    return runtime().zone.calendar(state.comm().serverTime()).tm_hour;
}

// True inside a free energy window whose bit is not yet set in the player's flags; outside the
// windows there is no number to test, so it is false.
bool ActivityManager::singlePay() const {
    const auto window = freeEnergyWindowAt(localHour());
    return window && !hasBit(state.player().flag_energy_free_status(), window->number);
}

bool ActivityManager::hubEnergy() const {
    // The badge promises what the page's button gives, in the page's own hours.
    return freeEnergyButton(localHour(), state.player().flag_energy_free_status()).enabled;
}

}  // namespace korvane
