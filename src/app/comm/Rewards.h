#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/csv/Cells.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// A reward list of things known here, such as a table's cell: `rewardList(row->rewards())`, `rewardList({{2, 50}})`.
ConfigMsg_pb::MissionRewardList rewardList(const std::vector<cells::Reward>& rewards);
/// One entry for each item, at the place of its first one, with the counts added up.
ConfigMsg_pb::MissionRewardList mergeRewards(const ConfigMsg_pb::MissionRewardList& rewards);

}  // namespace korvane

namespace korvane::helper::logic {

/// An item that may drop, with the least and the greatest count.
struct RewardPreview {
    bool operator==(const RewardPreview&) const = default;

    int item_id = 0;
    int item_num = 0;
    int item_max = 0;
};

/// The count that its icon shows: "3", or "2~5" for a range.
std::string countText(const RewardPreview& reward);

struct PassRewardOptions {
    /// Previews the first victory's rewards, where the stage has any.
    bool first_kill = false;
    /// A `random_group` of the treasure pools to leave out.
    std::optional<int> hidden_group;
};

/// Told of an entry of a stage's rewards that names no item, in the words "<stage> reward id error:<entry>".
using RewardFault = std::function<void(const std::string&)>;

/// What a stage may drop, in the order in which it is shown. An entry that names no item is left out and told to
/// `on_fault`. The screens take `getPassRewards`, which tells it on the desktop.
std::vector<RewardPreview> stageRewards(int team_id, const PassRewardOptions& options = {},
                                        const RewardFault& on_fault = {});
/// All that a treasure pool may give.
std::vector<RewardPreview> getTreasureRewards(int treasure_id);

}  // namespace korvane::helper::logic
