#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/SportArgs.h"

namespace korvane {

/// A block of rules or help in a scrolling view with one close button; the ladder's rules by default.
class SportRuleLayer : public PopupLayer {
public:
    explicit SportRuleLayer(SportRuleArgs args);
};

}  // namespace korvane
