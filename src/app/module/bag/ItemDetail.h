#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/ItemArgs.h"

namespace korvane {

/// The detail panel of one item on its own, with nothing to do but close it.
class ItemDetail : public PopupLayer {
public:
    explicit ItemDetail(BagDetailArgs args);
};

}  // namespace korvane
