#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {

/// The squad screen, the last one before the battle of a stage.
struct PassSelectArgs {
    static constexpr auto kScreen = "PassSelect";
    /// The `team_id` of an `enemyteam` row.
    int pass_id = 0;
    /// Runs when the player backs out, before the screen removes itself.
    Answer<void()> back_callback;
    /// The scene that the battle returns to, which also chooses the line-up. None in the campaign.
    std::optional<std::string> scene_name;
};

/// A hero of the line-up who falls short of a stage's recommended power.
struct WeakHero {
    Record<LogicMsg_pb::MercenaryInfo> hero;
    /// From 1.
    int slot = 1;
};

/// The pop-up that shows how weak heroes can grow.
struct PassNeedArgs {
    static constexpr auto kScreen = "PassNeed";
    std::vector<WeakHero> heros_list;
    /// The fight button's action; the pop-up stays open.
    Answer<void()> battle_call_back;
    /// Runs when the pop-up closes; may be empty.
    Answer<void()> update_call_back;
};

/// The sweep of a mastered stage. It has no close button: its opener removes it.
struct WipeArgs {
    static constexpr auto kScreen = "WipeLayer";
    /// The `team_id` of an `enemyteam` row.
    int pass_id = 0;
    /// For a resource stage, its kind from 1 to 3.
    std::optional<int> money_kind;
    /// Gives the sweep a back button of its own, for an opener whose back it covers: it closes, then answers this.
    Answer<void()> on_back;
    /// That back is a top bar's, with the counters of the campaign's map that the sweep covers.
    bool top_bar = false;
};

}  // namespace korvane
