#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Table.pb.h"

namespace korvane {

/// The offer of a treasure box found in the trial tower, opened again and again until it is left.
struct TowerBoxArgs {
    static constexpr auto kScreen = "TowerBoxLayer";
    /// What the box may hold.
    ConfigMsg_pb::MissionRewardList rewards;
    /// Leaves the box: the tower tells the server and asks for the next box.
    Answer<void()> on_leave;
};

/// The confirmation of a tower sweep, with its floors and its price in sweep tickets.
struct TowerSpeedArgs {
    static constexpr auto kScreen = "TowerSpeed";
    Answer<void()> on_sure;
};

/// The floors that a tower sweep has passed, one after another.
struct TowerSouArgs {
    static constexpr auto kScreen = "TowerSou";
    /// By floor.
    std::vector<LogicMsg_pb::BattleResultRow> rows;
    /// Asks for the boxes that the sweep found.
    Answer<void()> on_sure;
};

}  // namespace korvane
