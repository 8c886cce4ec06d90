#pragma once

#include "app/helper/links/ContestArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The leaderboards' scene: the map behind, the top bar whose back button leaves for where the player came from, and
/// the board.
class RankScene : public Layer {
public:
    explicit RankScene(RankArgs args);
};

}  // namespace korvane
