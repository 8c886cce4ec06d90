#pragma once

#include "app/Prelude.h"

/// The light of a completion stamp, which turns behind a window.
namespace korvane::helper::action {

/// Turns the panel's light `rotate_panel` once every 2 s, seen only through the window that its `circle_half3`
/// shapes; the window itself is not drawn. Once for a panel: a second call finds the clip made.
void turnLightInWindow(Node& panel);

}  // namespace korvane::helper::action
