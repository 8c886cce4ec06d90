#pragma once

#include <optional>

namespace LogicMsg_pb {
class PlayerFlag;
}

// What a sweep costs, and how many runs it can make.
namespace korvane {

/// One pays for a run; without any, diamonds do.
inline constexpr int kSweepTicket = 1001;
inline constexpr int kDiamondsPerSweep = 1;
/// The most runs that one sweep request asks for.
inline constexpr int good_wipe_num = 10;

/// How many runs each of the player's means allows.
struct SweepLimits {
    int canWipeCount() const;

    /// Absent for a stage that costs no energy.
    std::optional<int> energy_times_max;
    int sweep_times_max = 0;
    int diamond_times_max = 0;
    /// Absent for a stage without a daily limit.
    std::optional<int> day_times_max;
};

/// From 1 to 3; absent for a `type` of stage that is no resource stage.
std::optional<int> moneyKindOf(int pass_type);
int moneyRunsLeft(const LogicMsg_pb::PlayerFlag& flags, int money_kind);
void countMoneyRun(LogicMsg_pb::PlayerFlag& flags, int money_kind);

}  // namespace korvane
