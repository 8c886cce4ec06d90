#pragma once

#include <functional>
#include <optional>
#include <string>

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
    std::function<void()> on_close;
};

/// The player's two war teams, opened from the own home.
struct CitadelFormArgs {
    static constexpr auto kScreen = "FormLayer";
    int group = 0;
};

}  // namespace korvane
