#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/art/Recipe.h"
#include "tools/bake/core/Element.h"

namespace bake {

/// The palettes, shapes, styles, pictures and sheets of all art files. Every feature sees those of every other.
class ArtLibrary {
public:
    explicit ArtLibrary(const Sources& sources);

    const std::vector<Recipe>& pictures() const { return recipes; }
    const std::vector<Element>& sheets() const { return sheet_declarations; }

    /// The recipes of an element that is written like a <Picture>, one for each of its names.
    /// Its attributes and layers may use `variables`.
    std::vector<Recipe> read(const Element& picture, const Attributes& variables = {}) const;

    /// These throw an error at `user` when there is no such thing. A colour names a palette, too.
    Palette palette(const std::string& name, const Origin& user) const;
    const Shape& shape(const std::string& name, const Origin& user) const;
    const Element& style(const std::string& name, const Origin& user) const;

private:
    void addPalette(const Element& element);
    void claim(std::string_view kind, const std::string& name, const Origin& origin);

    std::map<std::string, Origin> claimed;
    std::map<std::string, Palette> palettes;
    std::map<std::string, Shape> shapes;
    std::map<std::string, Element> styles;
    std::vector<Element> sheet_declarations;
    std::vector<Recipe> recipes;
};

}  // namespace bake
