#pragma once

#include <string>

#include "app/csv/rows/ShortrunContentRow.h"

/// The pictures of a short-term target, which the city's button and the target's card both show.
namespace korvane::helper::target {

std::string icon(const ShortrunContentRow& target);
std::string artWord(const ShortrunContentRow& target);

}  // namespace korvane::helper::target
