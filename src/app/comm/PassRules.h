#pragma once

#include <vector>

#include "app/csv/Cells.h"

namespace LogicMsg_pb {
class MapBattleScore;
}

// The rules of a chapter's star boxes, which count from 1, and of elite resets.
namespace korvane {

inline constexpr int kStarsPerStage = 3;
inline constexpr int kChapterBoxes = 3;

enum class BoxStatus { NotEarned, Claimable, Claimed };

constexpr bool isChapterBox(int box) {
    return box >= 1 && box <= kChapterBoxes;
}

/// The stars that a box needs, in a chapter that has `full_stars` to give.
constexpr int starsForBox(int full_stars, int box) {
    return full_stars * box / kChapterBoxes;
}

/// What a stage adds to its chapter's stars: its score, within what a stage can earn.
int starsOf(const LogicMsg_pb::MapBattleScore& stage);

/// A chapter's boxes are kept on the record of its first stage.
BoxStatus boxStatus(const LogicMsg_pb::MapBattleScore& first_stage, int box);
void setBoxStatus(LogicMsg_pb::MapBattleScore& first_stage, int box, BoxStatus status);
std::vector<cells::Reward> boxRewards(int map_id, int box);

/// The runs of an elite stage that are left today. This and the price stop at the bounds of an int, whatever the
/// record holds.
int getEliteTimes(const LogicMsg_pb::MapBattleScore& stage);
/// In diamonds, for the stage's next reset.
int eliteResetPrice(const LogicMsg_pb::MapBattleScore& stage);

}  // namespace korvane
