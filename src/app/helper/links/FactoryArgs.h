#pragma once

#include <array>

#include "app/Prelude.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Factory.pb.h"

namespace korvane {

/// The factory base, always entered without arguments.
struct FactoryArgs {
    static constexpr auto kScreen = "FactoryScene";
};

/// The raid records: the defences and the raids, with the revenge of a lost defence.
struct FactoryRankArgs {
    static constexpr auto kScreen = "FactoryRankLayer";
};

/// The box-making lines of the factory's main building.
struct BoxArgs {
    static constexpr auto kScreen = "BoxScene";
};

/// A building's pop-up over the factory base: its details, or its upgrade with what it costs and, while it runs, the
/// time left with finishing now and giving up; over the box screen, a working line's. It shows the session's factory
/// record, which its answers go into.
struct FactoryUpgradeArgs {
    static constexpr auto kScreen = "FactoryUpgrade";
    enum class Mode { Detail, Up, Box };

    /// The slot of the building in the session's factory record: 1 for the main building, 2 to 5 for the mines.
    int slot = 1;
    Mode mode = Mode::Detail;
    /// The `index` of the line shown in the box mode.
    int line_index = 0;
};

/// The make pop-up of a box line.
struct BoxMakeArgs {
    static constexpr auto kScreen = "BoxMake";
    int line_index = 1;
};

/// The make log over the make pop-up; its use button hands the four ores of an entry back, gold first.
struct BoxLogArgs {
    static constexpr auto kScreen = "BoxLog";
    Answer<void(const std::array<int, 4>& amounts)> on_use;
};

/// What an opened box held.
struct BoxOpenArgs {
    static constexpr auto kScreen = "BoxOpen";
    ConfigMsg_pb::MissionRewardList contents;
};

/// The offer of a mine's production boost.
struct FactorySpeedArgs {
    static constexpr auto kScreen = "FactorySpeed";

    /// The mine's slot in the session's factory record.
    int slot = 2;
    Answer<void()> on_sure;
};

}  // namespace korvane
