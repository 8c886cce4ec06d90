#pragma once

/// What a new name costs: a card if the player has one, and diamonds otherwise.
namespace korvane {

inline constexpr int kRenameCard = 1500;
inline constexpr int kRenameDiamonds = 188;

}  // namespace korvane
