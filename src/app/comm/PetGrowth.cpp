/*
 * Computes pet upgrades, talent counts, wash prices and adventure progress from table rows, server
 * records and the times passed in. Nothing here keeps state or reads a clock, so equal arguments
 * and tables give equal answers.
 */
#include "app/comm/PetGrowth.h"

#include <algorithm>
#include <cstdint>

#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane::PetGrowth {
namespace {

constexpr int kQualityStep = 10;
constexpr int kLowestQuality = 10;
constexpr int kTalentsAtLowest = 2;

// The search compares item ids only, ignoring `extra`.
void merge(std::vector<Reward>& rewards, int item_id, std::int64_t count) {
    const auto found = std::ranges::find(rewards, item_id, &Reward::item_id);
    if (found == rewards.end()) {
        rewards.push_back({item_id, count});
    } else {
        found->count += count;
    }
}

}  // namespace

// The price comes from the present row even when there is no next one, so test `next` before using
// it.
Step qualityStep(const PetRow& present) {
    return {csv<PetRow>(present->id(), present->star(), present->quality() + kQualityStep), present->up_quality_id(),
            present->up_quality_exp(), present->up_quality_money()};
}

Step starStep(const PetRow& present) {
    return {csv<PetRow>(present->id(), present->star() + 1, present->quality()), present->piece_id(),
            present->need_exp(), present->update_money()};
}

int workingTalents(int quality) {
    // Wider, as the quality comes from the server.
    const std::int64_t steps = (std::int64_t{quality} - kLowestQuality) / kQualityStep;
    // Quality 10 gives 2 talents and 30 gives 4; 50 would give 6 and is held at 5.
    return static_cast<int>(std::clamp<std::int64_t>(kTalentsAtLowest + steps, 0, kTalentSlots));
}

// With a base count of 3 and two locked talents, a wash takes 9 items. A negative `locked` counts
// as none.
int washPrice(const PetRow& row, int locked) {
    return row->wash_item_num() * (std::max(locked, 0) + 1);
}

std::array<std::int64_t, kFightSlots> fightSlots(const Base_pb::Int64Array& list) {
    std::array<std::int64_t, kFightSlots> slots{};
    for (int i = 0; i < kFightSlots && i < list.array_size(); ++i) slots[i] = list.array(i);
    return slots;
}

int spotOf(int map_id) {
    return map_id == 1 || map_id == 2 ? map_id : kSpots;
}

bool isDuration(int cost_time) {
    return std::ranges::count(kDurations, cost_time) > 0;
}

// Time stops counting at the end: for a run from 1000 to 4600, `now` 3000 gives 2 events and 9000
// gives 4.
int eventsDue(int begin_time, int end_time, int now) {
    const int until = std::min(now, end_time);
    return until <= begin_time ? 0 : (until - begin_time) / kEventInterval;
}

// A null `adventure` means that none is on the spot. Otherwise the player's level is not
// consulted.
SpotState stateOf(int spot, int player_level, const LogicMsg_pb::AdventureInfo* adventure, int now) {
    if (adventure) return adventure->end_time() < now ? SpotState::Ended : SpotState::Running;
    const int needed = kSpotLevels.at(std::clamp(spot, 1, kSpots) - 1);
    return player_level >= needed ? SpotState::Open : SpotState::Locked;
}

std::vector<Reward> rewardsOf(const LogicMsg_pb::AdventureInfoEvent& adventure) {
    std::vector<Reward> rewards;
    for (const auto& event : adventure.events()) {
        for (const auto& reward : event.rewards()) merge(rewards, reward.id(), reward.value());
        // Appended without merging to keep its mark. If an event brings 2 of an item plus 1 extra,
        // and the next brings 3 more, the entries are 5 and an extra 1.
        for (const auto& reward : event.ext_rewards()) rewards.push_back({reward.id(), reward.value(), true});
    }
    const auto& info = adventure.info();
    // Zero means no base reward here, and skipping it avoids an entry for item 0.
    if (info.base_id() != 0) merge(rewards, info.base_id(), info.base_value());
    if (info.base_money() != 0) merge(rewards, ConfigMsg_pb::REWARD_TYPE_MONEY, info.base_money());
    return rewards;
}

}  // namespace korvane::PetGrowth
