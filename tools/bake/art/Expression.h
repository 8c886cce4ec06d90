#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/bake/art/Color.h"
#include "tools/bake/core/Origin.h"

namespace bake {

using Value = std::variant<double, Color>;
using Values = std::map<std::string, Value, std::less<>>;

/// The arithmetic of recipes and shapes: numbers, colours, names, + - * / < > =, and a few functions.
class Expression {
public:
    Expression(std::string_view text, const Values& values, const Origin& origin)
        : text(text), rest(text), values(values), origin(origin) {}

    Value value();
    double number() { return asNumber(value()); }
    /// Numbers with commas between them. In the first, third and so on "100%" is `across`, in the others `down`.
    std::vector<double> numbers(double across, double down);

private:
    Value comparison();
    Value sum();
    Value product();
    Value operand();
    Value literal();
    Value call(std::string_view function);
    double calculate(std::string_view function, const std::vector<double>& arguments) const;
    double asNumber(const Value& value) const;
    bool take(char symbol);
    std::string_view takeWord();
    void expectEnd();
    [[noreturn]] void fail(std::string_view problem) const;

    std::string_view text;
    std::string_view rest;
    const Values& values;
    const Origin& origin;
    double whole = 1;
    int depth = 0;
};

}  // namespace bake
