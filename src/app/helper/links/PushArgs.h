#pragma once

#include <string>

#include "app/protobuf/logic/League.pb.h"

/// The pop-ups that the server's pushes open.
namespace korvane {

/// Celebrates the player's new level.
struct UpgradeArgs {
    static constexpr auto kScreen = "UpgradeLayer";
};

struct LeagueWarResultArgs {
    static constexpr auto kScreen = "LeagueWarResultLayer";
    LogicMsg_pb::LeagueBattleResult result;
};

/// The choice between playing a battle that the server has begun and leaving it to the server.
struct BattleBeginArgs {
    static constexpr auto kScreen = "BattleBeginLayer";
    /// The bytes of the start message, for the battle engine.
    std::string body;
    std::string return_scene;
};

}  // namespace korvane
