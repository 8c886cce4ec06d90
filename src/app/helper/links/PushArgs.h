#pragma once

#include <string>

#include "app/face/PopupLayer.h"
#include "app/protobuf/logic/League.pb.h"

/// The pop-ups that the server's pushes open.
namespace korvane {

/// Celebrates the player's new level.
struct UpgradeArgs {
    static constexpr auto kScreen = "UpgradeLayer";
    /// Over the boxes and pop-ups that were open when the level was reached.
    static constexpr int kLevelZ = 999999;
};

struct LeagueWarResultArgs {
    static constexpr auto kScreen = "LeagueWarResultLayer";
    /// Under the boxes and pop-ups, which may still be answered over it, and over the screen's bar, whose counters
    /// would stand on its crest and whose buttons would answer through its mask.
    static constexpr int kLevelZ = kPopupZ - 1;
};

/// The choice between playing a battle that the server has begun and leaving it to the server.
struct BattleBeginArgs {
    static constexpr auto kScreen = "BattleBeginLayer";
    /// Over the boxes and pop-ups of the screen that the battle interrupts.
    static constexpr int kLevelZ = 999999;
    /// The bytes of the start message, for the battle engine.
    std::string body;
    std::string return_scene;
};

}  // namespace korvane
