#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"

namespace korvane {

/// What a line-up pop-up edits, and what its confirm button does.
enum class LineUpKind {
    ArenaDefence = 1,
    ArenaChallenge = 2,
    FactoryDefence = 3,
    FactoryRaid = 4,
    WorldBoss = 5,
    ApartGroup = 6,
};

/// The arguments that both line-up pop-ups take.
struct LineUpTarget {
    LineUpKind kind = LineUpKind::ArenaDefence;
    /// The ladder opponent's account; 0 for a computer place.
    std::int64_t account_id = 0;
    bool is_npc = false;
    /// The ladder opponent's rank.
    int rank = 0;
    /// The factory to raid.
    std::int64_t target_id = 0;
    /// The raid record avenged; 0 for a plain raid.
    std::int64_t revenge_id = 0;
};

/// The player's side of a line-up alone.
struct SportProtectArgs {
    static constexpr auto kScreen = "SportProtect";
    LineUpTarget target;
};

/// The player's line-up beside the opponent's.
struct SportProtectNewArgs {
    static constexpr auto kScreen = "SportProtectNew";
    LineUpTarget target;
    /// A computer place's units, drawn on the opponent's side.
    LogicMsg_pb::NPCUnitList npc_list;
    /// The factory raided, whose defence is drawn on the opponent's side.
    std::optional<LogicMsg_pb::PlayerAndFactoryInfo> factory;
};

/// A block of rules in a scrolling view.
struct SportRuleArgs {
    static constexpr auto kScreen = "SportRuleLayer";
    /// Rich text; the ladder's rules when absent.
    std::optional<std::string> text;
};

/// The ranking reward brackets of the ladder, or of the apart-group battle.
struct SportRankRewardArgs {
    static constexpr auto kScreen = "SportRankRewardLayer";
    bool apart_group = false;
};

/// The line-up of one battle list, three heroes and a carrier.
struct HonorBattleTeamArgs {
    static constexpr auto kScreen = "HonorBattleTeam";
    LogicMsg_pb::BattleListTypes battle_list_type = LogicMsg_pb::BATTLE_LIST_TYPE_HONOR_BATTLE;
    std::string title = "3V3";
};

}  // namespace korvane
