/*
 * Rebuilds a tree of elements so that each child with a `repeat` attribute gives way to one copy
 * per key. The walk takes the children out of their parent, expands the descendants of each, then
 * puts the child or its copies back in the same order. Keys come from a count, a range or a list,
 * and each copy has the braces in its own and its descendants' attributes filled in with its key.
 * Inner repeats are done first, so an inner `{i}` takes the inner key and an outer repeat finds
 * only the braces that are left.
 */
#include "engine/layout/Repeat.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine::layout {
namespace {

constexpr int kMaxCopies = 500;

/// What `{i}` stands for in each copy.
std::vector<std::string> keysOf(const Attribute& repeat) {
    const std::string_view text = repeat.value;
    std::vector<std::string> keys;
    if (text.find(',') != text.npos) {
        for (const auto key : split(text, ',')) keys.emplace_back(trim(key));
        return keys;
    }
    const auto dots = text.find("..");
    const auto first = dots == text.npos ? std::optional<short>(1) : parseNumber<short>(text.substr(0, dots));
    const auto last = parseNumber<short>(dots == text.npos ? text : text.substr(dots + 2));
    // "3" gives 1 to 3 and "4..6" gives 4 to 6, while "0" is refused since it lies below the
    // implied first key 1. The difference is computed as int, so two far-apart shorts cannot
    // overflow it.
    if (!first || !last || *last < *first || *last - *first >= kMaxCopies) {
        repeat.source.fail(fmt::format("repeat=\"{}\" is no count, range or list", text));
    }
    // An int counter can step past the highest short, so a range that ends there still stops.
    for (int key = *first; key <= *last; ++key) keys.push_back(std::to_string(key));
    return keys;
}

// Replaces each `{...}` by the key or by the choice at the copy's position: with three keys, copy
// 1 turns "{a|b|c}" into "b".
void fillIn(Attribute& attribute, const std::vector<std::string>& keys, std::size_t copy) {
    auto& text = attribute.value;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const auto close = text.find('}', open);
        if (close == text.npos) return;
        const auto inside = text.substr(open + 1, close - open - 1);
        const auto choices = split(inside, '|');
        if (inside != "i" && choices.size() != keys.size()) {
            attribute.source.fail(fmt::format("{{{}}} does not have {} choices", inside, keys.size()));
        }
        const std::string_view chosen = inside == "i" ? keys[copy] : choices[copy];
        text.replace(open, close - open + 1, chosen);
        // The search goes on behind the inserted words, so a brace within a key is not expanded
        // again.
        open += chosen.size();
    }
}

void fillIn(Element& element, const std::vector<std::string>& keys, std::size_t copy) {
    for (auto& attribute : element.attributes) fillIn(attribute, keys, copy);
    for (auto& child : element.children) fillIn(child, keys, copy);
}

}  // namespace

void expandRepeats(Element& parent) {
    for (auto& child : std::exchange(parent.children, {})) {
        expandRepeats(child);
        const auto* repeat = child.find("repeat");
        if (!repeat) {
            parent.children.push_back(std::move(child));
            continue;
        }
        // The keys are strings of their own and outlive the attribute that is erased next. Erasing
        // it before copying keeps `repeat` out of the copies.
        const auto keys = keysOf(*repeat);
        child.erase("repeat");
        for (std::size_t copy = 0; copy < keys.size(); ++copy) fillIn(parent.children.emplace_back(child), keys, copy);
    }
}

}  // namespace engine::layout
