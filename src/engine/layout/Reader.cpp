/*
 * Turns the attributes of one element from text into values and keeps count of those that nobody
 * has asked for. Typed reads go through parsed, which fetches the text with string and so marks it
 * as read: an absent attribute gives nothing and leaves the default to the caller, while a
 * malformed one fails at the place where it was written. Once all reads are done, finish reports
 * an attribute that is left, which catches misspelt names.
 */
#include "engine/layout/Reader.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/layout/Library.h"
#include "engine/scene/Director.h"

namespace engine::layout {
namespace {

// Fractions of the width and height, counted from the bottom left corner.
constexpr std::pair<std::string_view, Vec2> kAnchors[] = {
    {"top-left", {0, 1}},    {"top", {0.5, 1}},    {"top-right", {1, 1}},    {"left", {0, 0.5}},  {"center", kCenter},
    {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}}, {"bottom-right", {1, 0}}, {"right", {1, 0.5}},
};

std::optional<double> parseReal(std::string_view text) {
    return parseNumber<double>(trim(text));
}

// Takes points, a share of `whole`, or a share with points added or taken off: "50%-20" of 960 is
// 480 - 20 = 460. The sign is required, so "50% 20" is refused.
std::optional<double> parseLength(std::string_view text, double whole) {
    const auto sign = text.find('%');
    if (sign == text.npos) return parseReal(text);
    const auto percent = parseReal(text.substr(0, sign));
    const auto rest = trim(text.substr(sign + 1));
    if (!percent) return std::nullopt;
    const double share = whole * *percent / 100;
    if (rest.empty()) return share;
    const auto points = parseReal(rest.substr(1));
    if (!points || (rest[0] != '+' && rest[0] != '-')) return std::nullopt;
    return rest[0] == '+' ? share + *points : share - *points;
}

std::optional<Vec2> both(std::optional<double> x, std::optional<double> y) {
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

std::optional<Vec2> parsePair(std::string_view text) {
    const auto parts = split(text, ',');
    // With one part, front and back are the same, so "2" gives (2, 2). More than two parts are
    // refused.
    return parts.size() <= 2 ? both(parseReal(parts.front()), parseReal(parts.back())) : std::nullopt;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint8_t channels[] = {0, 0, 0, 255};
    // Seven characters give three rounds and leave alpha at 255; nine give four. "#ff8000" becomes
    // 255, 128, 0, 255.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        // from_chars stops at the first character that is no hex digit, so both must have been
        // consumed; a lone digit would otherwise pass.
        if (std::from_chars(digits, digits + 2, channels[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Reader::Reader(const Element& element, const Translator& translate) : element(element), translate(translate) {
    // Keeps pointers into the element, which must therefore outlive the Reader and keep its
    // attributes unchanged.
    for (const auto& attribute : element.attributes) unread.push_back(&attribute);
}

template <class Parse>
auto Reader::parsed(std::string_view name, std::string_view expected, Parse parse) -> decltype(parse(name)) {
    const auto given = string(name);
    if (!given) return std::nullopt;
    const auto value = parse(*given);
    if (!value) reject(name, expected);
    return value;
}

std::optional<std::string_view> Reader::string(std::string_view name) {
    const auto* attribute = element.find(name);
    if (!attribute) return std::nullopt;
    // Reading the same attribute again does no harm, as it is looked up in the element and not in
    // `unread`. The view returned points into the element.
    std::erase(unread, attribute);
    return attribute->value;
}

std::optional<std::string> Reader::text(std::string_view name) {
    const auto given = string(name);
    if (!given) return std::nullopt;
    std::string words(*given);
    // A backslash followed by n becomes a line break: the backslash is erased and the n, now at
    // its index, overwritten. This happens first, so the translator is given real line breaks.
    for (auto at = words.find("\\n"); at != words.npos; at = words.find("\\n", at)) words.erase(at, 1)[at] = '\n';
    return translate ? translate(words) : words;
}

std::optional<double> Reader::number(std::string_view name) {
    return parsed(name, "a number", parseReal);
}

std::optional<int> Reader::integer(std::string_view name) {
    return parsed(name, "a whole number", parseNumber<int>);
}

std::optional<bool> Reader::flag(std::string_view name) {
    return choice<bool>(name, {{"true", true}, {"false", false}});
}

std::optional<Color> Reader::color(std::string_view name) {
    return parsed(name, "a colour", [](std::string_view given) {
        // A name goes before a literal colour, and its value is not looked up again, so one named
        // colour cannot refer to another. If that value is faulty, the failure points at its
        // definition instead of at this attribute.
        const auto* named = director().service<Library>().color(given);
        const auto color = parseColor(named ? named->value : given);
        if (named && !color) named->source.fail(named->value + " is not a colour");
        return color;
    });
}

std::optional<Vec2> Reader::pair(std::string_view name) {
    return parsed(name, "one or two numbers", parsePair);
}

std::optional<Vec2> Reader::anchor() {
    return parsed("anchor", "a side, a corner or two numbers", [](std::string_view given) {
        const auto* named = std::ranges::find(kAnchors, given, [](const auto& entry) { return entry.first; });
        return named != std::end(kAnchors) ? named->second : parsePair(given);
    });
}

std::optional<double> Reader::length(std::string_view name, double whole) {
    return parsed(name, "a length", [&](std::string_view given) { return parseLength(given, whole); });
}

std::optional<Vec2> Reader::lengths(std::string_view name, Size whole) {
    return parsed(name, "two lengths", [&](std::string_view given) -> std::optional<Vec2> {
        const auto parts = split(given, ',');
        // Unlike in pair, one value does not stand for both, as each refers to its own side:
        // "50%,100%-20" in 960 by 640 is (480, 620).
        if (parts.size() != 2) return std::nullopt;
        return both(parseLength(parts[0], whole.width), parseLength(parts[1], whole.height));
    });
}

void Reader::reject(std::string_view name, std::string_view expected) const {
    const auto* attribute = element.find(name);
    // Callers also reject what was never given, such as a Grid's "columns"; there is no attribute
    // to point at then, so the element's place is used.
    if (!attribute) element.source.fail(fmt::format("{} needs {}", element.tag, name));
    attribute->source.fail(fmt::format("{}=\"{}\" is not {}", name, attribute->value, expected));
}

void Reader::finish() const {
    if (unread.empty()) return;
    const auto& [name, value, source] = *unread.front();
    // An attribute whose place differs from the element's was brought in from elsewhere, so the
    // message names both places.
    const bool from_style = source.file != element.source.file || source.line != element.source.line;
    element.source.fail(fmt::format("{} has no attribute {}{}", element.tag, name,
                                    from_style ? fmt::format(" (from {}:{})", *source.file, source.line) : ""));
}

}  // namespace engine::layout
