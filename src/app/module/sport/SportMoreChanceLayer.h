#pragma once

#include "app/system/PopupLayer.h"
#include "app/system/Request.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// Buys more ladder challenges at the price that the flags give. The ladder hears the reply.
class SportMoreChanceLayer : public PopupLayer {
public:
    SportMoreChanceLayer();
};

}  // namespace korvane
