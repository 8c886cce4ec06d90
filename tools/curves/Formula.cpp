/*
 * Parses a formula into nested closures that can be run again and again with different names.
 * `Parser` reads the text once by precedence climbing, and each construct becomes a `Formula` that
 * holds its operands. Syntax, function names and argument counts are checked while parsing,
 * whereas variables, rows and lists are looked up through `Names` when the formula runs. Apart
 * from `if` and `pick`, functions receive plain numbers.
 */
#include "tools/curves/Formula.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace curves {
namespace {

using engine::fail;
using Numbers = std::vector<double>;

/// `arguments` is x, then the points x1, y1, x2, y2 ... Outside them the nearest point holds.
template <class Blend>
double through(const Numbers& arguments, Blend blend) {
    // One x and whole pairs make an odd count.
    if (arguments.size() % 2 == 0) fail("every point needs an x and a y");
    const double x = arguments[0];
    if (x <= arguments[1]) return arguments[2];
    for (std::size_t i = 3; i < arguments.size(); i += 2) {
        const double from = arguments[i - 2], to = arguments[i];
        if (to <= from) fail("the points must rise in x, but {} follows {}", to, from);
        // `line(15, 10, 100, 20, 200)` has x halfway between 10 and 20, so the blend gets 100, 200
        // and 0.5 and returns 150. An x equal to `to` moves on to the next pair, so `steps` takes
        // the new value exactly at its point.
        if (x < to) return blend(arguments[i - 1], arguments[i + 1], (x - from) / (to - from));
    }
    return arguments.back();
}

// Rounds to a multiple of the step, which is 1 if not given: for 17 and 5, 3.4 becomes 3 and the
// result is 15.
double roundTo(const Numbers& arguments) {
    const double step = arguments.size() > 1 ? arguments[1] : 1;
    return std::round(arguments[0] / step) * step;
}

struct Function {
    std::size_t least_arguments;
    std::size_t most_arguments;
    double (*apply)(const Numbers&);
};

constexpr std::size_t kAny = 1000;

const std::map<std::string, Function> kFunctions = {
    {"min", {2, kAny, [](const Numbers& a) { return std::ranges::min(a); }}},
    {"max", {2, kAny, [](const Numbers& a) { return std::ranges::max(a); }}},
    {"floor", {1, 1, [](const Numbers& a) { return std::floor(a[0]); }}},
    {"ceil", {1, 1, [](const Numbers& a) { return std::ceil(a[0]); }}},
    {"round", {1, 2, roundTo}},
    {"steps", {3, kAny, [](const Numbers& a) { return through(a, [](double y, double, double) { return y; }); }}},
    {"line",
     {3, kAny,
      [](const Numbers& a) { return through(a, [](double y1, double y2, double t) { return y1 + (y2 - y1) * t; }); }}},
    {"curve",
     {3, kAny,
      [](const Numbers& a) {
          // Grows by equal factors instead of equal amounts: halfway from 100 to 400 is 200.
          return through(a, [](double y1, double y2, double t) { return y1 * std::pow(y2 / y1, t); });
      }}},
};

// A higher precedence binds tighter. `apply` gets both values ready made, so `or` and `and` do not
// skip their right side. Comparisons give 1 or 0, and `==` and `!=` compare the texts, which lets
// them work on words too.
struct Operator {
    std::string_view symbol;
    int precedence;
    double (*apply)(const Value&, const Value&);
};

constexpr int kPowerPrecedence = 6;

// A symbol stands before the shorter ones that it begins with.
constexpr Operator kOperators[] = {
    {"or", 1, [](const Value& a, const Value& b) -> double { return a.toNumber() != 0 || b.toNumber() != 0; }},
    {"and", 2, [](const Value& a, const Value& b) -> double { return a.toNumber() != 0 && b.toNumber() != 0; }},
    {"==", 3, [](const Value& a, const Value& b) -> double { return a.text == b.text; }},
    {"!=", 3, [](const Value& a, const Value& b) -> double { return a.text != b.text; }},
    {"<=", 3, [](const Value& a, const Value& b) -> double { return a.toNumber() <= b.toNumber(); }},
    {">=", 3, [](const Value& a, const Value& b) -> double { return a.toNumber() >= b.toNumber(); }},
    {"<", 3, [](const Value& a, const Value& b) -> double { return a.toNumber() < b.toNumber(); }},
    {">", 3, [](const Value& a, const Value& b) -> double { return a.toNumber() > b.toNumber(); }},
    {"+", 4, [](const Value& a, const Value& b) { return a.toNumber() + b.toNumber(); }},
    {"-", 4, [](const Value& a, const Value& b) { return a.toNumber() - b.toNumber(); }},
    {"*", 5, [](const Value& a, const Value& b) { return a.toNumber() * b.toNumber(); }},
    {"/", 5, [](const Value& a, const Value& b) { return a.toNumber() / b.toNumber(); }},
    {"%", 5, [](const Value& a, const Value& b) { return std::fmod(a.toNumber(), b.toNumber()); }},
    {"^", kPowerPrecedence, [](const Value& a, const Value& b) { return std::pow(a.toNumber(), b.toNumber()); }},
};

Formula constant(Value value) {
    return [value = std::move(value)](Names&) { return value; };
}

// `if` and `pick` work out only the argument that they choose.
Formula makeIf(std::vector<Formula> arguments) {
    if (arguments.size() != 3) fail("if takes a condition and two values");
    return [arguments = std::move(arguments)](Names& names) {
        // The condition is argument 0, so the value for true is at 1 and the one for false at 2.
        return arguments[arguments[0](names).toNumber() != 0 ? 1 : 2](names);
    };
}

Formula makePick(std::vector<Formula> arguments) {
    return [arguments = std::move(arguments)](Names& names) {
        // Because the position itself is argument 0, it doubles as the index: `pick(2, a, b)`
        // gives `b`. A fraction is cut off.
        const double position = arguments[0](names).toNumber();
        if (position < 1 || position >= std::ssize(arguments)) fail("pick has no value number {}", position);
        return arguments[static_cast<std::size_t>(position)](names);
    };
}

Formula makeCall(const std::string& name, std::vector<Formula> arguments) {
    // These two need their arguments as unrun formulas and can return text, so they are caught
    // before the table, whose functions take numbers worked out beforehand.
    if (name == "if") return makeIf(std::move(arguments));
    if (name == "pick") return makePick(std::move(arguments));
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) fail("there is no function '{}'", name);
    const Function function = found->second;
    if (arguments.size() < function.least_arguments || arguments.size() > function.most_arguments) {
        fail("{} cannot take {} arguments", name, arguments.size());
    }
    return [function, arguments = std::move(arguments)](Names& names) {
        Numbers numbers;
        for (const auto& argument : arguments) numbers.push_back(argument(names).toNumber());
        return Value::of(function.apply(numbers));
    };
}

class Parser {
public:
    explicit Parser(std::string_view source) : source(source), rest(engine::trim(source)) {}

    Formula whole() {
        auto formula = expression();
        if (!rest.empty()) expected("an operator");
        return formula;
    }

private:
    // Reads an operand, then takes operators for as long as they bind at least as tightly as
    // asked. In `2+3*4` the right side of `+` is read from level 5 up and takes `3*4`, which gives
    // 14. In `10-4-3` it stops at the second `-`, so the loop groups from the left and gives 3.
    Formula expression(int least_precedence = 1) {
        auto left = operand();
        while (true) {
            const auto* op = std::ranges::find_if(kOperators, [&](auto& o) { return rest.starts_with(o.symbol); });
            if (op == std::end(kOperators) || op->precedence < least_precedence) return left;
            accept(op->symbol);
            // The cap keeps `^` at its own level, so it groups from the right: `2^3^2` is 2^9, or
            // 512.
            auto right = expression(std::min(op->precedence + 1, kPowerPrecedence));
            // `op` points into a constant table of static lifetime, so the closure may keep it.
            left = [op, left = std::move(left), right = std::move(right)](Names& names) {
                const auto first = left(names);
                return Value::of(op->apply(first, right(names)));
            };
        }
    }

    Formula operand() {
        if (accept("-")) {
            // The minus covers a power but not a product: `-2^2` is -4, and `-2*3` is (-2)*3.
            return [inner = expression(kPowerPrecedence)](Names& names) { return Value::of(-inner(names).toNumber()); };
        }
        if (accept("(")) {
            auto inner = expression();
            require(")");
            return inner;
        }
        if (rest.starts_with('\'')) return quoted();
        if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest.front()))) return named();
        const auto number = engine::parseNumber<double>(take(rest.find_first_not_of("0123456789.")));
        if (!number) expected("a number");
        return constant(Value::of(*number));
    }

    Formula quoted() {
        const auto end = rest.find('\'', 1);
        if (end == std::string_view::npos) expected("a closing quote");
        // Takes both quotes and drops them: for `'ab'`, `end` is 3, four characters are consumed
        // and two are kept.
        const std::string text(take(end + 1).substr(1, end - 1));
        // The text serves as Chinese and English alike, which only ASCII can do.
        if (!isAscii(text)) fail("'{}' could not be translated inside a formula; take it from a list", text);
        return constant(Value::of(text, text));
    }

    // What follows the word decides its meaning: `f(x)` is a call, `list[n].column` a cell of a
    // list, `row.column` a field, and a bare word a variable or column. A call needs at least one
    // argument, since the first is read unconditionally.
    Formula named() {
        const auto name = word();
        if (accept("(")) {
            std::vector<Formula> arguments{expression()};
            while (accept(",")) arguments.push_back(expression());
            require(")");
            return makeCall(name, std::move(arguments));
        }
        if (accept("[")) {
            auto position = expression();
            require("]");
            require(".");
            return [name, position = std::move(position), column = word()](Names& names) {
                return names.cell(name, position(names).toNumber(), column);
            };
        }
        if (accept(".")) return [name, column = word()](Names& names) { return names.field(name, column); };
        return [name](Names& names) { return names.value(name); };
    }

    std::string word() {
        const auto end = std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (end == rest.begin()) expected("a value");
        return std::string(take(static_cast<std::size_t>(end - rest.begin())));
    }

    // Consumes up to `length` characters and the blanks after them, so `rest` always begins at the
    // next token. The result views the source and stays valid as reading goes on.
    std::string_view take(std::size_t length) {
        const auto taken = rest.substr(0, length);
        rest = engine::trim(rest.substr(taken.size()));
        return taken;
    }

    // Consumes the symbol only if it comes next. For a symbol that is not empty, the second half
    // is true and merely does the taking.
    bool accept(std::string_view symbol) { return rest.starts_with(symbol) && !take(symbol.size()).empty(); }

    void require(std::string_view symbol) {
        if (!accept(symbol)) expected(fmt::format("'{}'", symbol));
    }

    // Does not return, so callers can go on as if their check had passed.
    [[noreturn]] void expected(std::string_view what) const {
        fail("expected {} at '{}' in the formula '{}'", what, rest, source);
    }

    std::string_view source;
    std::string_view rest;
};

}  // namespace

// The formula keeps its own copies of names and texts, so `source` need not outlive this call.
Formula parseFormula(std::string_view source) {
    return Parser(source).whole();
}

}  // namespace curves
