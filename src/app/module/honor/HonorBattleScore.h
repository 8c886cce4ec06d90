#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/HonorArgs.h"

namespace korvane {

/// The player's grade and the next one, each with its shell reward.
class HonorBattleScore : public PopupLayer {
public:
    explicit HonorBattleScore(HonorScoreArgs args);

private:
    void initRank(Ref<Node> card, int grade);
};

}  // namespace korvane
