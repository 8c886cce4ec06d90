#pragma once

#include <optional>
#include <string>

#include "app/Prelude.h"
#include "app/protobuf/logic/RemoteArena.pb.h"

namespace korvane {

/// The war map. Its back button enters the back scene, the city's by default.
struct CitadelArgs {
    static constexpr auto kScreen = "CitadelScene";
    std::optional<std::string> back_scene;
};

/// A position of the war map in detail, opened with the server's answer to the roads proposed for it.
struct CitadelPosArgs {
    static constexpr auto kScreen = "FactoryLayer";
    int group = 0;
    int index = 0;
    /// 0 when no team may march there.
    int result = 0;
    LogicMsg_pb::RemoteArenaPosMsg msg;
    /// Runs as the detail closes.
    Answer<void()> on_close;
};

/// The player's two war teams, opened from the own home.
struct CitadelFormArgs {
    static constexpr auto kScreen = "FormLayer";
    int group = 0;
};

/// The teams that can act on a position: march there, leave a battle for it, speed up or end a recovery.
struct CitadelMarchArgs {
    static constexpr auto kScreen = "MarchLayer";
    int index = 0;
    /// With the player's war state after a march or a speed-up; with none when the pop-up is dismissed.
    Answer<void(const LogicMsg_pb::RemoteArenaPlayerInfo* state)> on_done;
};

/// The player's latest war battles.
struct CitadelReportArgs {
    static constexpr auto kScreen = "ReportLayer";
    Answer<void()> on_close;
};

}  // namespace korvane
