#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// One reward of the seven-day event: an item and its count.
struct SevenReward {
    int id = 0;
    int num = 0;
    bool operator==(const SevenReward&) const = default;
};

inline constexpr int kSevenDays = 7;
/// The day of the gun that the player picks, whose claim bit is this.
inline constexpr int kSevenGiftDay = 8;
/// The claims of the eighth day are this plus the position of the choice, from 1.
inline constexpr int kSevenGiftChoice = 10;

enum class SevenRowKind { Pay = 1, Login = 2, Mission = 3 };

/// A claim of the event's rewards, which its reply is credited to.
struct SevenClaim {
    int day = 0;
    /// 1 the login reward, 2 the top-up reward, above 10 a choice of the gift.
    int kind = 0;
};

/// What a row of the event shows, and the event's day when it was made.
struct SevenRowData {
    SevenRowKind kind = SevenRowKind::Pay;
    int day = 1;
    std::vector<SevenReward> reward;
    /// The VIP score that a top-up reward needs.
    int pay_point = 0;
    int current_day = 1;
    std::optional<ConfigMsg_pb::ConfigMission> mission;
    /// The rows of the login tab are taller.
    bool special = false;
};

/// Item and count pairs separated by commas; an odd number or a word that is no number ends the list there.
std::vector<SevenReward> sevenRewardPairs(std::string_view text);
/// The entries of a reward list that name an item.
std::vector<SevenReward> sevenRewards(const ConfigMsg_pb::MissionRewardList& list);
/// The hundreds digit of a seven-day mission's id.
int sevenMissionDay(int mission_id);

}  // namespace korvane
