#pragma once

#include <string_view>

#include "app/system/Click.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// Appends a copy of the list's "panel_way", which leads the player somewhere on a tap.
Ref<Widget> addWay(ListView& list, std::string_view icon, std::string_view title_key, ClickFunction go);

}  // namespace korvane
