#pragma once

#include <optional>

#include "app/Prelude.h"
#include "app/protobuf/logic/Table.pb.h"

// The screens that end a battle. `row` is the player's own, `pass_id` the stage's key in `enemyteam`, and `pass_type`
// one of the `PassTypes`.

namespace korvane {

struct BattleWinCommArgs {
    static constexpr auto kScreen = "BattleWinComm";
    LogicMsg_pb::BattleResultRow row;
    int pass_id = 0;
    /// An elite stage.
    bool is_jingying = false;
};

struct BattleFaildCommArgs {
    static constexpr auto kScreen = "BattleFaildComm";
    int pass_id = 0;
    bool hide_replay = false;
    /// Shows a hint in place of the recommended power.
    bool resource_stage = false;
};

struct BattleWinDreamArgs {
    static constexpr auto kScreen = "BattleWinDream";
    LogicMsg_pb::BattleResultRow row;
    int pass_id = 0;
};

struct BattleIntelligenceArgs {
    static constexpr auto kScreen = "BattleIntelligence";
    LogicMsg_pb::BattleResultRow row;
    int pass_id = 0;
};

/// What the screens are given that serve several kinds of stage.
struct StageOutcome {
    LogicMsg_pb::BattleResultRow row;
    int pass_type = 0;
    int pass_id = 0;
};

struct BattleWinBaiCengTaArgs : StageOutcome {
    static constexpr auto kScreen = "BattleWinBaiCengTa";
};

struct BattleFaildLeiTaiSaiArgs : StageOutcome {
    static constexpr auto kScreen = "BattleFaildLeiTaiSai";
};

struct BattleWinTeYanArgs : StageOutcome {
    static constexpr auto kScreen = "BattleWinTeYan";
};

struct BattleWinRemoteArenaArgs : StageOutcome {
    static constexpr auto kScreen = "BattleWinRemoteArena";
    std::optional<int> military;
};

struct BattleFaildRemoteArenaArgs : StageOutcome {
    static constexpr auto kScreen = "BattleFaildRemoteArena";
    std::optional<int> military;
};

/// What the screens are given that show two sides. `is_win` and `group` are the player's.
struct MatchOutcome {
    LogicMsg_pb::BattleResult result;
    bool is_win = false;
    int group = 0;
    int pass_id = 0;
};

struct BattleDuiKangSaiArgs : MatchOutcome {
    static constexpr auto kScreen = "BattleDuiKangSai";
};

struct BattleJunTuanZhanArgs : MatchOutcome {
    static constexpr auto kScreen = "BattleJunTuanZhan";
};

struct BattleWinBossArgs {
    static constexpr auto kScreen = "BattleWinBoss";
    /// It may have no rows.
    LogicMsg_pb::BattleResult result;
    int pass_type = 0;
};

struct BattleWinJTSYArgs {
    static constexpr auto kScreen = "BattleWinJTSY";
    LogicMsg_pb::BattleResultRow row;
};

struct BattleWinTeamArgs {
    static constexpr auto kScreen = "BattleWinTeam";
    LogicMsg_pb::BattleResult result;
};

struct BattleDuoBaoArgs {
    static constexpr auto kScreen = "BattleDuoBao";
    LogicMsg_pb::BattleResult result;
    LogicMsg_pb::BattleResultRow row;
    bool is_win = false;
};

/// The revive offer in the middle of a battle; `on_close` runs as it leaves.
struct ReliveBuyArgs {
    static constexpr auto kScreen = "ReliveBuy";
    Answer<void()> on_close;
};

}  // namespace korvane
