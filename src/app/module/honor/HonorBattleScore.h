#pragma once

#include "app/helper/links/HonorArgs.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"

namespace korvane {

/// The player's grade and the next one, each with its shell reward.
class HonorBattleScore : public PopupLayer {
public:
    explicit HonorBattleScore(HonorScoreArgs args);

private:
    void initRank(Ref<Node> card, int grade);
};

}  // namespace korvane
