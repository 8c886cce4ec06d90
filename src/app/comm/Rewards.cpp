/*
 * Turns reward cells into message lists, merges repeated items, and previews how many of each item
 * a stage or a treasure may give. The previews go through a gathering object that takes single
 * drops and pools of rows, files each range by item and group, and sums them once everything is
 * in. Ranges within a group are joined, because one row of it is drawn, while those of different
 * groups add up.
 */
#include "app/comm/Rewards.h"

#include <algorithm>
#include <map>

#include "app/comm/Bounds.h"
#include "app/comm/PassKind.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

using ConfigMsg_pb::MissionReward;
using ConfigMsg_pb::MissionRewardList;

MissionRewardList rewardList(const std::vector<cells::Reward>& rewards) {
    MissionRewardList list;
    for (const auto& reward : rewards) {
        auto& entry = *list.add_list();
        entry.set_type_id(reward.item_id);
        entry.set_num(reward.count);
    }
    return list;
}

MissionRewardList mergeRewards(const MissionRewardList& rewards) {
    MissionRewardList merged;
    auto& entries = *merged.mutable_list();
    for (const auto& entry : rewards.list()) {
        // Entries are matched by item, so a repeat is added to the first one and the list keeps
        // the order of first appearance.
        const auto first = std::ranges::find(entries, entry.type_id(), &MissionReward::type_id);
        if (first == entries.end()) {
            *merged.add_list() = entry;
        } else {
            // Added in 64 bits, as two large counts could overflow an int before the clamp.
            first->set_num(clampToInt(std::int64_t{first->num()} + entry.num()));
        }
    }
    return merged;
}

}  // namespace korvane

namespace korvane::helper::logic {
namespace {

/// Collects drops by group. One row of a group is drawn, so its ranges overlap; the groups add up.
class Gathering {
public:
    void addItem(const cells::Drop& drop) {
        // Each single drop gets a group of its own, counting down from 0, so two certain drops of
        // 3 and 2 of one item add up to 5. A drop that is not certain may give nothing: a count of
        // 3 becomes 0 to 3.
        add(next_own_group--, {drop.id, drop.chance >= cells::kCertain ? drop.count : 0, drop.count}, 0);
    }

    void addPool(const std::vector<ItemTreasureRow>& pool, const auto& is_shown) {
        for (const auto& row : pool) {
            if (!is_shown(row)) continue;
            // Counted over the whole pool, hidden rows included: a shown row that shares its group
            // with a hidden one may still miss the draw, so its minimum is 0.
            const bool alone = std::ranges::count(pool, row->random_group(), &ItemTreasureRow::random_group) == 1;
            add(row->random_group(), {row->item_id(), alone ? row->min_num() : 0, row->max_num()},
                row->order_showing());
        }
    }

    std::vector<RewardPreview> previews() {
        // Stable, so items of equal order stay as they were added; single drops have order 0 and
        // come before the shown pool rows of a stage.
        std::ranges::stable_sort(shown, {}, &Shown::order);
        std::vector<RewardPreview> result;
        for (const auto& item : shown) {
            auto& sum = result.emplace_back(item.id);
            for (const auto& [group, range] : ranges.at(item.id)) {
                sum.item_num += range.item_num;
                sum.item_max += range.item_max;
            }
        }
        return result;
    }

private:
    struct Shown {
        int id;
        int order;
    };

    void add(int group, RewardPreview drop, int order) {
        // Has to come before the lookup below, which creates the item's entry. An item is listed
        // once, at the order of its first drop.
        if (!ranges.contains(drop.item_id)) shown.push_back({drop.item_id, order});
        // `try_emplace` leaves a range that the group already has, and the next two lines widen
        // it. Ranges of 0 to 2 and 0 to 5 in one group stay 0 to 5; another group's 1 to 1 makes
        // the total 1 to 6.
        auto& range = ranges[drop.item_id].try_emplace(group, drop).first->second;
        range.item_num = std::min(range.item_num, drop.item_num);
        range.item_max = std::max(range.item_max, drop.item_max);
    }

    /// By item and group.
    std::map<int, std::map<int, RewardPreview>> ranges;
    std::vector<Shown> shown;
    int next_own_group = 0;
};

}  // namespace

std::vector<RewardPreview> stageRewards(int team_id, const PassRewardOptions& options, const RewardFault& on_fault) {
    const auto stage = csv<EnemyTeamRow>(team_id);
    auto drops = options.first_kill ? stage->first_kill_reward_text() : std::vector<cells::Drop>();
    // A stage without first-kill rewards falls back to its ordinary ones.
    if (drops.empty()) drops = stage->reward_list_text();
    // A stage type that has no pass kind is treated as elite, so its drops may name pools.
    const bool has_pools = passKindOf(stage->type()).value_or(PassKind::Elite) == PassKind::Elite;

    Gathering gathering;
    for (const auto& drop : drops) {
        if (drop.id == 0) {
            // An id of 0 is logged, reported if anyone listens, and left out; the other drops are
            // still gathered.
            const auto fault = fmt::format("{} reward id error:{}", team_id, drop.id);
            log::warning("{}", fault);
            if (on_fault) on_fault(fault);
        } else if (const auto pool = csvPool(drop.id); has_pools && !pool.empty()) {
            gathering.addPool(pool, [&](const ItemTreasureRow& row) {
                return row->order_showing() > 0 && row->random_group() != options.hidden_group;
            });
        } else {
            // The id names an item itself when it has no pool or the stage's kind does not use
            // them.
            gathering.addItem(drop);
        }
    }
    return gathering.previews();
}

std::vector<RewardPreview> getTreasureRewards(int treasure_id) {
    Gathering gathering;
    const auto pool = csvPool(treasure_id);
    gathering.addPool(pool, [](const auto&) { return true; });
    // An id without a pool stands for the item itself, with a count of 0 to 0; an id of 0 gives an
    // empty list.
    if (pool.empty() && treasure_id != 0) gathering.addItem({treasure_id, 0, 0});
    return gathering.previews();
}

std::string countText(const RewardPreview& reward) {
    // A fixed count reads "3", a range "0~3".
    if (reward.item_num == reward.item_max) return std::to_string(reward.item_num);
    return fmt::format("{}~{}", reward.item_num, reward.item_max);
}

}  // namespace korvane::helper::logic
