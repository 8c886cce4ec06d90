/*
 * Reads recipe files into presets and elements, and spells the elements out on request. The
 * constructor resolves presets as it meets them; all() expands names first, then shares out listed
 * values, then applies the preset. The functions at the end read numbers and words from the
 * finished attributes.
 */
#include "tools/bake/core/Recipes.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "tools/bake/core/Names.h"

namespace bake {

Recipes::Recipes(const Sources& sources, std::string_view file_name, std::initializer_list<std::string_view> tags) {
    for (const auto& file : sources.named(file_name)) {
        for (auto& element : Element::load(file).children) {
            if (element.tag == "Preset") {
                // A preset is resolved before it is stored, so it can build only on earlier ones,
                // and a chain of them is already flat when an element uses it.
                const auto [earlier, is_new] = presets.emplace(element.required("name"), withPreset(element));
                if (!is_new) element.origin.fail("the preset is already defined at {}", earlier->second.origin.text());
            } else if (std::ranges::count(tags, element.tag) > 0) {
                elements.push_back(std::move(element));
            } else {
                element.origin.fail("<{}> does not belong in {}", element.tag, file_name);
            }
        }
    }
}

std::vector<Element> Recipes::all(std::string_view tag) const {
    std::vector<Element> found;
    for (const auto& element : elements) {
        if (element.tag != tag) continue;
        const auto names = expandNames(element.required("name"), element.origin);
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto one = element;
            for (auto& [name, value] : one.attributes) {
                const auto entries = engine::split(value, '|');
                if (entries.size() > names.size())
                    element.origin.fail("'{}' lists {} values for {} names", name, entries.size(), names.size());
                // Values repeat in turn: a|b over four names gives a, b, a, b, and a single value
                // goes to them all. More values than names is an error, since some would never be
                // used.
                value = std::string(engine::trim(entries[i % entries.size()]));
            }
            one.attributes["name"] = names[i].name;
            // The preset comes after the lists are shared out, so `like` may itself list a preset
            // for each name. Presets from anywhere in the files are known by now.
            found.push_back(withPreset(std::move(one)));
        }
    }
    return found;
}

Element Recipes::withPreset(Element element) const {
    // Taken out of the element, so that `like` does not remain among its attributes.
    const auto like = element.attributes.extract("like");
    if (!like) return element;
    const auto preset = presets.find(like.mapped());
    if (preset == presets.end())
        element.origin.fail("there is no preset '{}'{}", like.mapped(), suggestionFrom(like.mapped(), presets));
    const auto& model = preset->second;
    // Inserting does not overwrite, so the element's own attributes win, its name among them. The
    // preset's children go before its own.
    element.attributes.insert(model.attributes.begin(), model.attributes.end());
    element.children.insert(element.children.begin(), model.children.begin(), model.children.end());
    return element;
}

std::vector<double> numbersOf(const Element& element, std::string_view attribute, std::size_t count) {
    const auto text = element.optional(attribute);
    std::vector<double> numbers;
    // An absent or empty attribute passes whatever the count, so callers must expect an empty
    // list.
    if (text.empty()) return numbers;
    for (const auto piece : engine::split(text, ',')) {
        const auto number = engine::parseNumber<double>(engine::trim(piece));
        if (!number) element.origin.fail("'{}' in '{}' is not a number", piece, attribute);
        numbers.push_back(*number);
    }
    if (count > 0 && numbers.size() != count) element.origin.fail("'{}' takes {} numbers", attribute, count);
    return numbers;
}

double numberOf(const Element& element, std::string_view attribute, double otherwise, double lowest, double highest) {
    const auto numbers = numbersOf(element, attribute, 1);
    const double number = numbers.empty() ? otherwise : numbers[0];
    // The fallback is checked too, so it must lie within the bounds.
    if (number < lowest || number > highest)
        element.origin.fail("'{}' must be from {} to {}", attribute, lowest, highest);
    return number;
}

std::vector<std::string> wordsOf(const Element& element, std::string_view attribute) {
    const auto text = element.optional(attribute);
    std::vector<std::string> words;
    for (const auto word : engine::split(text, ' ')) {
        // Several blanks in a row give empty pieces, which are dropped.
        if (!word.empty()) words.emplace_back(word);
    }
    return words;
}

}  // namespace bake
