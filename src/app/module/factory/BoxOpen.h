#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/FactoryArgs.h"

namespace korvane {

/// What came out of a box, in the order the server gives it, each reward with its name.
class BoxOpen : public PopupLayer {
public:
    explicit BoxOpen(BoxOpenArgs args);
};

}  // namespace korvane
