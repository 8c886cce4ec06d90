#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A number with at most 14 significant digits and no trailing zeros: "1001", "0.3".
std::string numberText(double number);

/// A number or a text on its way into another text. It does not own the text.
struct FormatValue {
    FormatValue(std::integral auto whole) : value(static_cast<std::int64_t>(whole)) {}
    FormatValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatValue(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}
    FormatValue(char) = delete;

    std::string text() const;

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string formatCheckedList(std::string_view format, std::initializer_list<FormatValue> values);

/// Fills a printf-style format that comes from data: `%d` (which drops a fraction), `%f`, `%g`, `%s` and `%%`, with
/// flags and two digits each of width and precision. Anything else throws, as does a slot without a value or a
/// text in a number's slot. Spare values are ignored.
template <class... Values>
std::string formatChecked(std::string_view format, const Values&... values) {
    return formatCheckedList(format, {FormatValue(values)...});
}

}  // namespace engine
