#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/csv/Cells.h"
#include "app/face/PopupLayer.h"

namespace korvane {

/// What other features may ask of the ways-to-get pop-up: `toGetResourceWays(...).as<ResourceWaysPopup>()`, or
/// `scene->child<ResourceWaysPopup>(ResourceWaysPopup::kOfShortage)`.
class ResourceWaysPopup : public PopupLayer {
public:
    /// The node name of one that a shortage error has opened.
    static constexpr auto kOfShortage = "_resources_get_ways_";

    /// Puts first an offer to buy the missing items for diamonds. `on_bought` runs before the pop-up closes; pass
    /// `handler(this, &X::refresh)`.
    virtual void addPointBuy(const std::vector<cells::Reward>& missing, Answer<void()> on_bought) = 0;

protected:
    using PopupLayer::PopupLayer;
};

}  // namespace korvane
