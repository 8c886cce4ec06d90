#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/core/Element.h"

namespace bake {

/// The elements of one kind in the files of one name, with their names spelt out and their presets worked in.
/// `<Preset name>` holds attributes and children that any of them, or a later preset, takes over with `like`.
class Recipes {
public:
    /// `tags` are all that such a file may hold beside presets.
    Recipes(const Sources& sources, std::string_view file_name, std::initializer_list<std::string_view> tags);

    /// One element for each name that the braces give; of `a|b|c` in an attribute, each has its own value.
    std::vector<Element> all(std::string_view tag) const;

private:
    Element withPreset(Element element) const;

    std::map<std::string, Element> presets;
    std::vector<Element> elements;
};

/// The numbers of an attribute such as "3,4"; none when it is absent. `count` 0 takes any number of them.
std::vector<double> numbersOf(const Element& element, std::string_view attribute, std::size_t count = 0);
/// Throws when the number lies outside the bounds.
double numberOf(const Element& element, std::string_view attribute, double otherwise, double lowest, double highest);
/// The words of an attribute, which blanks divide.
std::vector<std::string> wordsOf(const Element& element, std::string_view attribute);

}  // namespace bake
