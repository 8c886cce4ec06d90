#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/base/Geometry.h"

/// A quality is a colour from 0 (white) to 5 (red), or a code whose tens digit is that colour.
namespace korvane::helper::logic {

Color getQualityColor(int quality);
/// The colour's key in rich text, without angle brackets.
std::string_view getQualityRichTag(int quality);
/// The text as markup in the quality's colour: "<@>Rifle".
std::string inQualityColor(int quality, std::string_view text = {});
/// The step before a quality code; 0 for the first, and for what is no step.
int getPreQuality(int quality);
/// The code `colours` colours on from `quality`, or back for a negative count: the codes step by ten. A code from the
/// server may be any number, so the result stops at the bounds of an int.
int qualityColoursOn(int quality, int colours);

}  // namespace korvane::helper::logic
