#pragma once

#include <string>
#include <string_view>

#include "app/csv/rows/ItemRow.h"

/// Where the pictures that the tables name lie among the resources.
namespace korvane::helper::logic {

std::string getItemPath(std::string_view icon, int item_type);
std::string getItemPath(const ItemRow& item);
/// An id without a row stands for the icon's name.
std::string getItemPath(int item_id);

/// A hero's head and half-length figure, by picture name or by a row of `mercenary`. Without a picture they give
/// those of the default hero.
std::string getHeroPath(std::string_view picture);
std::string getHeroPath(int mercenary_id);
/// The round portrait of a player's hero, by a row of `mercenary`, or the default hero's.
std::string getAvatorPath(int mercenary_id);
std::string getHeroHalf(std::string_view picture);
std::string getHeroHalf(int mercenary_id);
/// A hero's portrait in a strip of heads, lit for the one shown, or the default hero's.
std::string getHeroPortrait(std::string_view picture, bool lit);

std::string getTalentIconPath(std::string_view icon);
std::string getHonorRankPath(std::string_view icon);

}  // namespace korvane::helper::logic
