#pragma once

#include "app/helper/links/HeroArgs.h"
#include "app/system/PopupLayer.h"

namespace korvane {

/// One hero's description, level and experience, attributes and growth; in preview form those of a type of hero that
/// the player has not got yet, as the table gives them.
class HeroPropertyLayer : public PopupLayer {
public:
    explicit HeroPropertyLayer(HeroPropertyArgs args);
};

}  // namespace korvane
