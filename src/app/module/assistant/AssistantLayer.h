#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// The adjutant's advice: where heroes and units grow stronger, and where each resource comes from.
class AssistantLayer : public PopupLayer {
public:
    AssistantLayer();
};

}  // namespace korvane
