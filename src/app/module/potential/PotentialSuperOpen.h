#pragma once

#include <cstdint>

#include "app/face/PopupLayer.h"

namespace korvane {

/// A super node already broken through: the quality it reached and the passive skill it gave.
class PotentialSuperOpen : public PopupLayer {
public:
    PotentialSuperOpen(std::int64_t hero_id, int potential_id);
};

}  // namespace korvane
