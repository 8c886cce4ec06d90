#pragma once

#include "app/Prelude.h"
#include "engine/widget/CellView.h"

/// The tutorial's steps on the mission screen, which is the `screen` of each of these.
namespace korvane::mission_guide {

/// For the first achievement that gets a card.
void pointAtAchievement(Node& screen, Node& card);
/// Whether the step of the daily missions is running. Its spotlight then follows shortly.
bool pointAtDaily(Node& screen, Ref<CellView> dailies);

/// Whether a step is running that leads through the claims and on to the next stage.
bool isLeadingThroughClaims();
/// For the close button of the reward pop-up, in such a step.
void pointAtNextAchievement(Node& screen, Ref<CellView> achievements);

}  // namespace korvane::mission_guide
