#pragma once

#include "app/Ui.h"

/// What the welfare screen's pages share across their files.
namespace korvane::welfare {

/// The tutorial's step that leads to the level rewards.
inline constexpr int kGuideLevel = 175;
/// The sign-in's grid.
inline constexpr int kColumns = 5;
inline constexpr double kOnlineIconScale = 0.8;

/// Sets the light and the stars of a button that has something to take.
void addGlow(Ref<Node> button);

}  // namespace korvane::welfare
