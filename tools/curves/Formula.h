#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/curves/Value.h"

namespace curves {

/// Gives meaning to the names in a formula. Each call throws when there is no such thing.
class Names {
public:
    virtual ~Names() = default;

    /// `lv`
    virtual Value value(const std::string& name) = 0;
    /// `hero.name`
    virtual Value field(const std::string& variable, const std::string& column) = 0;
    /// `heroes[2].name`, counted from 1.
    virtual Value cell(const std::string& list, double position, const std::string& column) = 0;
};

using Formula = std::function<Value(Names&)>;

/// Compiles an expression such as `round(25 * lv ^ 1.5, 10)`. res/tables/README.md lists operators and functions.
Formula parseFormula(std::string_view source);

}  // namespace curves
