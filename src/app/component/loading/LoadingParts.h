#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/DigitStrip.h"

// What several of the loading screens show.

namespace korvane {

inline constexpr auto kLoadingDigits = "ui/atlas/loading_num.png";

/// The numbered loading pictures that exist, from `first` on. Number 0 is the one without a number.
std::vector<std::string> loadingPictures(int first);
void addGameTip(Node& screen);

Ref<DigitStrip> addPercentLabel(Node& parent);
std::string percentText(double percent);

/// Fills the "panel_notice" of a layout with the lines between "|", and docks it to the screen's corner.
void showNotices(Node& root, std::string_view desc);

}  // namespace korvane
