#pragma once

#include <optional>
#include <string_view>

#include "app/comm/PassKind.h"
#include "app/comm/PassRules.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "engine/widget/Text.h"

/// What the campaign's screens and the sweep share. `PassManager::initScores` arranges the chapters.
namespace korvane::PassCommon {

inline constexpr auto kLitStar = "#ui/public/hex_star.png";

/// "story", "elite" or "emeng", as in the names of nodes and pictures.
std::string_view kindKey(PassKind kind);

/// Lights the node's images "star1" and so on, for a score of 1 to 3.
void showStar(const Node& node, int score, std::optional<double> scale = {});
/// `place` is the stage's in its chapter.
void setPassName(Text& label, const EnemyTeamRow& stage, int place = 1);

/// True when an elite stage has no run left today. The player is then offered a reset, or told that none is left.
/// `confirm` asks for the reset.
bool alertEliteResetTimes(const LogicMsg_pb::MapBattleScore& stage, Answer<void()> confirm);

}  // namespace korvane::PassCommon
