/*
 * Answers questions about the saved line-ups by looking their ids up among the held heroes and
 * carriers, and keeps the activity states and the server's clock. Writes to the line-ups and the
 * activity states raise their signal last, so followers read the new values.
 */
#include "app/global/CommManager.h"

#include <algorithm>

#include "app/comm/SkillLevels.h"
#include "app/global/CarrierManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

constexpr int kBlackShopSeconds = 3600;

}  // namespace

CommManager::CommManager(GlobalObj& state) : state(state), server_time(runtime().clock.wallSeconds()) {}

void CommManager::setBattleHerosList(const LogicMsg_pb::BattleHerosList& list) {
    battle_heros_list.replace(list);
    line_ups_changed.emit();
}

Records<CommManager::LineUp> CommManager::lineUps(LineUpType type) const {
    return battle_heros_list.filter([type](const LineUp& line_up) { return line_up.battle_list_type() == type; });
}

// An id of 0 is an empty place. Without a line-up of the type the answer is true as well, as there
// is nothing to check.
bool CommManager::isHeroListEmpty(LineUpType type) const {
    return std::ranges::all_of(lineUps(type), [](const auto& line_up) {
        return std::ranges::all_of(line_up->id_heros().array(), [](auto id) { return id == 0; });
    });
}

bool CommManager::hasCarrierInHeroList(LineUpType type) const {
    return std::ranges::any_of(lineUps(type), [](const auto& line_up) {
        return std::ranges::any_of(line_up->id_carriers().array(), [](auto id) { return id > 0; });
    });
}

Record<CommManager::LineUp> CommManager::getBattleList(LineUpType type) const {
    return battle_heros_list.find(type);
}

// Reads the single line-up that `getBattleList` finds, whereas `getPower` adds up all those of the
// type.
std::vector<int> CommManager::getBattleListMonsters(LineUpType type) const {
    const auto line_up = getBattleList(type);
    if (!line_up) return {};
    // A unit that is not held, or whose row is unknown, goes into no battle.
    std::vector<int> monsters;
    for (const auto id : line_up->id_heros().array()) {
        const auto hero = state.hero().getHero(id);
        if (const auto row = hero ? csv<MercenaryRow>(hero->mercenary_id()) : MercenaryRow()) {
            monsters.push_back(row->monster_id());
        }
    }
    for (const auto id : line_up->id_carriers().array()) {
        const auto carrier = state.carrier().getCarrierInfo(id);
        // Star and quality pick the row along with the id, so the monster can change while
        // `carrier_id` stays the same.
        if (const auto row =
                carrier ? csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality()) : CarrierRow()) {
            monsters.push_back(row->monster_id());
        }
    }
    return monsters;
}

double CommManager::getPower(LineUpType type) const {
    double power = 0;
    for (const auto& line_up : lineUps(type)) {
        for (const auto id : line_up->id_heros().array()) {
            // A hero that is not held adds nothing, and carriers are not counted.
            if (const auto hero = state.hero().getHero(id)) power += hero->attrs().power();
        }
    }
    return power;
}

void CommManager::setActiveButtons(const Base_pb::Int32Array& states) {
    // Activities past the end of the new array become absent instead of keeping an old state. The
    // array counts from 0 and activities from 1: [0, 2] gives activity 1 the state 0 and activity
    // 2 the state 2.
    active_buttons.clear();
    for (int i = 0; i < states.array_size(); ++i) active_buttons[i + 1] = states.array(i);
    buttons_changed.emit();
}

void CommManager::setActiveButton(int activity, int state) {
    active_buttons[activity] = state;
    buttons_changed.emit();
}

std::optional<int> CommManager::activeButton(int activity) const {
    const auto entry = active_buttons.find(activity);
    return entry == active_buttons.end() ? std::nullopt : std::optional(entry->second);
}

bool CommManager::isBlackShopOpen() const {
    // Still open 3599 seconds after the flag's time, closed at 3600. `server_time` moves only
    // through `updateServerTime`, so the shop does not close by itself between two such calls.
    return server_time - state.player().flag_last_black_shop() < kBlackShopSeconds;
}

int CommManager::getTopPlayerLevel() {
    return SkillLevels::topPlayerLevel();
}

}  // namespace korvane
