#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/HeroArgs.h"

namespace korvane {

/// One hero's description, level and experience, attributes and growth; in preview form those of a type of hero that
/// the player has not got yet, as the table gives them.
class HeroPropertyLayer : public PopupLayer {
public:
    explicit HeroPropertyLayer(HeroPropertyArgs args);
};

}  // namespace korvane
