// The reward for sharing an occasion, which each occasion pays once.

#include "app/comm/Bits.h"
#include "app/config/Constants.h"
#include "app/csv/rows/PartakeRewardsRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr int kLastOccasion = static_cast<int>(ShareType::TEAM_PASS);

MissionRewardList claimShareReward(Role& role, const Int32ID& occasion) {
    require(occasion.id() >= 1 && occasion.id() <= kLastOccasion, ERROR_REQUEST_PARAM_ERROR);
    auto& flags = role.flags();
    const int bit = occasion.id() - 1;
    require(!hasBit(flags.share_reward_flag(), bit), ERROR_REWARD_GOT);
    flags.set_share_reward_flag(flags.share_reward_flag() | 1 << bit);
    // Only some occasions have a row, and with it diamonds; the others are marked as shared all the same.
    const auto row = csv<PartakeRewardsRow>(occasion.id());
    auto rewards = row ? grant(role, REWARD_TYPE_POINT, row->diamond()) : MissionRewardList();
    rewards.set_type(occasion.id());
    return rewards;
}

}  // namespace

void addSharing(Rules& rules) {
    rules.on<Int32ID>(SHARE_REWARD_GET, claimShareReward);
    // Sharing is open on this server, so the share box and its rewards can be reached.
    rules.on_new_role.push_back([](Role& role) { role.flags().set_is_share_open(1); });
}

}  // namespace sandbox
