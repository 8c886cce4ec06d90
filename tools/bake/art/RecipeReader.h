#pragma once

#include <set>
#include <string>

#include "tools/bake/art/ArtLibrary.h"

namespace bake {

/// Works out the recipe of one picture from its element and the styles that this names.
class RecipeReader {
public:
    /// `index` is the picture's place among the names of its element; it picks from lists like "a|b|c".
    RecipeReader(const ArtLibrary& library, std::size_t index) : library(library), index(index) {}

    Recipe read(const Element& picture, const std::string& name, const Attributes& variables);

private:
    class Properties;
    /// An element with its variables put in and its styles applied.
    struct Resolved {
        Attributes attributes;
        /// What its layers see as variables.
        Attributes scope;
        std::vector<const Element*> layers;
        /// The attributes that its styles declare.
        std::set<std::string> declared;
    };

    Resolved resolve(const Element& element, const Attributes& outer);
    std::string substitute(std::string_view value, const Attributes& scope, const Origin& origin);
    void addLayer(const Element& element, const Attributes& outer, Layer& parent, int depth);
    void readShape(Properties& properties, Layer& layer);
    void readCaption(Properties& properties, Layer& layer);
    Origin blame(const Element& element) const;

    const ArtLibrary& library;
    std::size_t index;
    Recipe recipe;
    std::set<std::string, std::less<>> used_variables;
    int layer_count = 0;
};

}  // namespace bake
