#pragma once

#include <string>

#include "app/comm/PromotionRules.h"
#include "engine/scene/Node.h"

namespace korvane {

class ActivityLayer;
class ActivityPage;

/// Builds the page of a template for the event of `key`.
Ref<ActivityPage> makeActivityPage(ActivityTemplate page, Ref<ActivityLayer> hub, const std::string& key);

}  // namespace korvane
