#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/Prelude.h"
#include "app/comm/PassKind.h"

namespace LogicMsg_pb {
class TableTeamInfo;
}

namespace korvane {

struct PassArgs {
    static constexpr auto kScreen = "PassScene";
    /// Without a kind or a stage, the campaign that was shown last.
    std::optional<PassKind> kind;
    std::optional<int> stage;
    /// Makes the scene a pop-up over another one.
    Answer<void()> on_close;
};

struct TeamPassArgs {
    static constexpr auto kScreen = "TeamPassScene";
    /// The co-op stage that is shown first.
    std::optional<int> stage;
    /// The room that the player has just joined, from an invitation, as the server sent it.
    std::shared_ptr<const LogicMsg_pb::TableTeamInfo> room;
};

struct ChallengeArgs {
    static constexpr auto kScreen = "ChallengeScene";
    /// The row to bring into view, from 1; the first open row's without one.
    std::optional<int> position;
};

struct ExerciseArgs {
    static constexpr auto kScreen = "ExerciseScene";
    /// Which of the three stages is selected first, from 1.
    int tab = 1;
};

/// The difficulty picker of one resource stage.
struct DifferenceArgs {
    static constexpr auto kScreen = "Difference";
    /// From 1 to 3.
    int line = 1;
    /// Runs as the picker closes.
    Answer<void()> on_back;
};

struct IndianaArgs {
    static constexpr auto kScreen = "IndianaScene";
};

struct IntelligenceArgs {
    static constexpr auto kScreen = "IntelligenceScene";
};

struct TowerArgs {
    static constexpr auto kScreen = "TowerScene";
    /// The hero to whose sheet the back button leads.
    std::optional<std::int64_t> hero_id;
};

}  // namespace korvane
