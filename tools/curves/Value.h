#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curves {

/// What a formula or a cell yields: a text in both languages, and the number that it spells, if any.
struct Value {
    std::string text;
    std::string english;
    std::optional<double> number;

    static Value of(double number);
    static Value of(std::string text, std::string english);

    /// Throws when it is no number. The empty text counts as 0.
    double toNumber() const;
};

bool isAscii(std::string_view text);

}  // namespace curves
