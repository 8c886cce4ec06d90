#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The name of a button's handler: "img_vip_priority" gives "onBtnVipPriority".
std::string makeEventName(std::string_view node_name);

/// Opens what a button of the city stands for.
void onMainButton(Ref<Widget> button);

}  // namespace korvane
