#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/base/CheckedFormat.h"

/// Texts as the edition shows them: joins, counts and prices.
namespace korvane::helper::mystring {

/// The stretches between any of the separator characters, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// The text's characters, for showing it piece by piece. The right-to-left edition keeps Arabic words whole.
std::vector<std::string> splitUTF8(std::string_view text);
std::string firstUpper(std::string text);
/// Every ASCII letter in capitals, as a rank letter of the tables is shown.
std::string upper(std::string text);
std::string reverseBySpace(std::string_view text);

/// Turns every one-character tag of a markup grey, but for the line break.
std::string stringColorGray(std::string_view markup);
/// A count, abbreviated from 100,000 on: "12万", or "123K" in English.
std::string numberToWrodZore(std::int64_t count);
/// A count of five digits or more in whole small units where it holds them, for a narrow field: "5万", or "50K" in
/// English; any other count in all its digits, so that nothing is rounded away.
std::string wholeUnits(std::int64_t count);
/// The currency sign and the price.
std::string formatPrice(double price);

std::string orderJoin(std::initializer_list<FormatValue> pieces);

}  // namespace korvane::helper::mystring

namespace korvane {

/// Joins texts and numbers, from the last to the first in the right-to-left edition: `J("Lv.", level)`.
template <class... Pieces>
std::string J(const Pieces&... pieces) {
    return helper::mystring::orderJoin({FormatValue(pieces)...});
}

}  // namespace korvane
