#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// Buys more ladder challenges at the price that the flags give, through the ladder's request, and closes at once.
class SportMoreChanceLayer : public PopupLayer {
public:
    explicit SportMoreChanceLayer(SendThrough<> buy);
};

}  // namespace korvane
