#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// The bonuses of every level of a full talent.
class TalentFinishLayer : public PopupLayer {
public:
    TalentFinishLayer(int talent_id, int max_level);
};

}  // namespace korvane
