#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/layout/Element.h"
#include "engine/layout/Layout.h"

namespace engine::layout {

/// Reads the attributes of one element as typed values, each absent when it is not given.
/// A bad value throws, and so does `finish` for an attribute that nobody asked for.
class Reader {
public:
    Reader(const Element& element, const Translator& translate);

    std::optional<std::string_view> string(std::string_view name);
    /// Words for the player, translated.
    std::optional<std::string> text(std::string_view name);
    std::optional<double> number(std::string_view name);
    std::optional<int> integer(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Color> color(std::string_view name);
    /// Two numbers, or one for both.
    std::optional<Vec2> pair(std::string_view name);
    std::optional<Vec2> anchor();
    /// Points, a percentage of `whole`, or a percentage plus or minus points.
    std::optional<double> length(std::string_view name, double whole);
    std::optional<Vec2> lengths(std::string_view name, Size whole);

    template <class T>
    std::optional<T> choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const auto given = string(name);
        if (!given) return std::nullopt;
        std::string words;
        for (const auto& [word, value] : choices) {
            if (word == *given) return value;
            words.append(words.empty() ? "one of " : ", ").append(word);
        }
        reject(name, words);
    }

    [[noreturn]] void reject(std::string_view name, std::string_view expected) const;
    void finish() const;

private:
    template <class Parse>
    auto parsed(std::string_view name, std::string_view expected, Parse parse) -> decltype(parse(name));

    const Element& element;
    const Translator& translate;
    std::vector<const Attribute*> unread;
};

}  // namespace engine::layout
