/*
 * Evaluates a formula while parsing it, without building a tree. Each level of precedence is a
 * method that calls the next tighter one: comparison, sum, product, operand, literal. They consume
 * the text from the front through take and takeWord. A value is a number or a colour; a colour
 * passes through the levels untouched until an operator asks for a number. Errors are reported
 * with the full formula at its origin.
 */
#include "tools/bake/art/Expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/base/Strings.h"
#include "tools/bake/art/Effects.h"

namespace bake {
namespace {

constexpr int kMaxDepth = 64;
// Also keeps numbers small enough for the casts to int in the noise functions.
constexpr double kLargest = 1e7;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Blends the noise of the two nearest whole numbers: 2.25 takes three quarters of that at 2 and
// one quarter of that at 3.
double smoothNoise(double x, int seed) {
    const auto cell = static_cast<int>(std::floor(x));
    return std::lerp<double>(hashNoise(cell, seed), hashNoise(cell + 1, seed), x - cell);
}

}  // namespace

Value Expression::value() {
    const auto result = comparison();
    expectEnd();
    return result;
}

std::vector<double> Expression::numbers(double across, double down) {
    std::vector<double> list;
    do {
        // Percentages are worked out during parsing, so their base must be set before each entry.
        // With 200 across and 100 down, '50%, 50%' gives 100 and 50.
        whole = list.size() % 2 == 0 ? across : down;
        list.push_back(asNumber(comparison()));
    } while (take(','));
    expectEnd();
    return list;
}

// Gives 1 for true and 0 for false. Comparisons do not chain: in 'a<b<c' the second sign is left
// over and becomes an error, unless brackets are used.
Value Expression::comparison() {
    const auto left = sum();
    if (take('<')) return static_cast<double>(asNumber(left) < asNumber(sum()));
    if (take('=')) return static_cast<double>(asNumber(left) == asNumber(sum()));
    if (take('>')) return static_cast<double>(asNumber(left) > asNumber(sum()));
    return left;
}

Value Expression::sum() {
    // Looping instead of recursing groups from the left: 10-4-3 is 3.
    for (auto result = product();;) {
        if (take('+')) {
            result = asNumber(result) + asNumber(product());
        } else if (take('-')) {
            result = asNumber(result) - asNumber(product());
        } else {
            return result;
        }
    }
}

Value Expression::product() {
    for (auto result = operand();;) {
        if (take('*')) {
            result = asNumber(result) * asNumber(operand());
        } else if (take('/')) {
            const double divisor = asNumber(operand());
            if (divisor == 0) fail("division by zero");
            result = asNumber(result) / divisor;
        } else {
            return result;
        }
    }
}

Value Expression::operand() {
    // Brackets, function calls and repeated minus signs all nest through here, so this bounds the
    // recursion for all of them.
    if (++depth > kMaxDepth) fail("too many brackets");
    Value result;
    if (take('-')) {
        result = -asNumber(operand());
    } else if (take('(')) {
        result = comparison();
        if (!take(')')) fail("')' is missing");
    } else {
        result = literal();
    }
    --depth;
    return result;
}

Value Expression::literal() {
    const auto word = takeWord();
    if (word.empty()) fail("a value is missing");
    // Numbers come first, then colours, then functions and names, so a value whose name reads as a
    // number or colour cannot be reached. 25% of a whole of 80 is 20.
    if (const auto number = engine::parseNumber<double>(word)) return take('%') ? *number * whole / 100 : *number;
    if (const auto color = Color::parse(word)) return *color;
    if (take('(')) return call(word);
    const auto found = values.find(word);
    if (found == values.end()) fail(fmt::format("'{}' is unknown", word));
    return found->second;
}

// The opening bracket is already taken. At least one argument is parsed, and an empty list fails
// in literal, so calculate may rely on arguments[0].
Value Expression::call(std::string_view function) {
    std::vector<Value> arguments;
    do {
        arguments.push_back(comparison());
    } while (take(','));
    if (!take(')')) fail("')' is missing");

    // Mixing two colours must be settled before the arguments are turned into numbers, where a
    // colour is an error.
    if (function == "mix" && arguments.size() == 3) {
        const auto* from = std::get_if<Color>(&arguments[0]);
        const auto* to = std::get_if<Color>(&arguments[1]);
        if (from && to) return mix(*from, *to, static_cast<float>(asNumber(arguments[2])));
    }
    std::vector<double> numbers;
    for (const auto& argument : arguments) numbers.push_back(asNumber(argument));
    return calculate(function, numbers);
}

// A known name with the wrong number of arguments falls through to the error at the end. Angles
// are in degrees, mod keeps the sign of x, so mod(-1, 5) is -1, and rand drops the fraction of x.
double Expression::calculate(std::string_view function, const std::vector<double>& arguments) const {
    const double x = arguments[0];
    if (function == "min") return std::ranges::min(arguments);
    if (function == "max") return std::ranges::max(arguments);
    if (function == "mix" && arguments.size() == 3) return std::lerp(x, arguments[1], arguments[2]);
    if (function == "mod" && arguments.size() == 2) return std::fmod(x, arguments[1]);
    if (arguments.size() == 1) {
        if (function == "abs") return std::abs(x);
        if (function == "floor") return std::floor(x);
        if (function == "sqrt") return std::sqrt(x);
        if (function == "sin") return std::sin(x * kRadiansPerDegree);
        if (function == "cos") return std::cos(x * kRadiansPerDegree);
        const auto seed = values.contains("seed") ? static_cast<int>(asNumber(values.at("seed"))) : 0;
        if (function == "rand") return hashNoise(static_cast<int>(x), seed);
        if (function == "noise") return smoothNoise(x, seed);
    }
    fail(fmt::format("there is no function '{}' of {} numbers", function, arguments.size()));
}

double Expression::asNumber(const Value& value) const {
    const auto* number = std::get_if<double>(&value);
    if (!number) fail("a colour stands where a number belongs");
    // Written as a negation so that NaN, as from the square root of a negative number, is refused
    // too.
    if (!(std::abs(*number) <= kLargest)) fail("a number is out of range");
    return *number;
}

// Takes the symbol only if it comes next after blanks; otherwise just the blanks are dropped, so
// callers can try one symbol after another.
bool Expression::take(char symbol) {
    rest = engine::trim(rest);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
}

std::string_view Expression::takeWord() {
    rest = engine::trim(rest);
    // Signs are not part of a word, so '2-1' splits into three. The character must be unsigned,
    // because isalnum is undefined for negative values.
    const auto end = std::ranges::find_if_not(
        rest, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
    const std::string_view word(rest.begin(), end);
    rest.remove_prefix(word.size());
    return word;
}

void Expression::expectEnd() {
    if (!engine::trim(rest).empty()) fail(fmt::format("'{}' is unexpected", engine::trim(rest)));
}

void Expression::fail(std::string_view problem) const {
    origin.fail("{} in '{}'", problem, text);
}

}  // namespace bake
