/*
 * Builds values from numbers or texts and reads them back as numbers.
 */
#include "tools/curves/Value.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace curves {

Value Value::of(double number) {
    // Stops infinity and NaN before they become a cell's text.
    if (!std::isfinite(number)) engine::fail("the result is not a finite number");
    // Four decimals hide the noise of binary fractions. Adding zero turns -0 into 0.
    auto text = fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
    return {text, text, number};
}

Value Value::of(std::string text, std::string english) {
    // Must run before the text is moved away.
    const auto number = engine::parseNumber<double>(text);
    return {std::move(text), std::move(english), number};
}

double Value::toNumber() const {
    if (!number && !text.empty()) engine::fail("'{}' is not a number", text);
    return number.value_or(0);
}

bool isAscii(std::string_view text) {
    // The byte is unsigned because a signed `char` would make bytes from 0x80 up negative and let
    // them pass.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

}  // namespace curves
