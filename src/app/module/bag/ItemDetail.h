#pragma once

#include "app/helper/links/ItemArgs.h"
#include "app/system/PopupLayer.h"

namespace korvane {

/// The detail panel of one item on its own, with nothing to do but close it.
class ItemDetail : public PopupLayer {
public:
    explicit ItemDetail(BagDetailArgs args);
};

}  // namespace korvane
