/*
 * Loads the shapes first, then goes through the art files once, storing palettes and styles by
 * name and setting the pictures aside. The pictures are read last, because they may use names that
 * a later file declares. A picture with several names becomes several recipes, told apart by
 * variables. Names of palettes, shapes and styles pass one check for duplicates, and a failed
 * lookup reports the place that asked.
 */
#include "tools/bake/art/ArtLibrary.h"

#include "engine/base/Strings.h"
#include "tools/bake/art/RecipeReader.h"
#include "tools/bake/core/Names.h"

namespace bake {
namespace {

// The result refers into the map, so it is valid for as long as the entry is.
template <class Map>
const auto& lookUp(const Map& map, std::string_view kind, const std::string& name, const Origin& user) {
    const auto found = map.find(name);
    if (found == map.end()) user.fail("there is no {} '{}'{}", kind, name, suggestionFrom(name, map));
    return found->second;
}

// A '|' separates the values for the different pictures. With two pictures 'a|b|c' fails, while a
// list shorter than the number of pictures passes.
void checkListLengths(const Element& element, std::size_t pictures) {
    for (const auto& [name, value] : element.attributes) {
        if (const auto entries = engine::split(value, '|').size(); entries > pictures)
            element.origin.fail("'{}' lists {} values for {} pictures", name, entries, pictures);
    }
    for (const auto& child : element.children) checkListLengths(child, pictures);
}

}  // namespace

ArtLibrary::ArtLibrary(const Sources& sources) {
    for (const auto& file : sources.under("shapes", ".svg")) {
        // The stem alone is the name, so two shape files with the same stem clash wherever they
        // lie.
        claim("shape", file.path.stem(), file.origin());
        shapes.emplace(file.path.stem(), Shape(file));
    }
    std::vector<Element> picture_elements;
    for (const auto& file : sources.named("art.xml")) {
        for (auto& element : Element::load(file).children) {
            if (element.tag == "Palette") {
                addPalette(element);
            } else if (element.tag == "Style") {
                claim("style", element.required("name"), element.origin);
                styles.emplace(element.required("name"), element);
            } else if (element.tag == "Picture") {
                picture_elements.push_back(std::move(element));
            } else if (element.tag == "Sheet") {
                sheet_declarations.push_back(std::move(element));
            } else {
                element.origin.fail("expected <Palette>, <Style>, <Picture> or <Sheet>, found <{}>", element.tag);
            }
        }
    }
    for (const auto& element : picture_elements) std::ranges::move(read(element), std::back_inserter(recipes));
}

std::vector<Recipe> ArtLibrary::read(const Element& picture, const Attributes& variables) const {
    const auto names = expandNames(picture.required("name"), picture.origin);
    checkListLengths(picture, names.size());
    std::vector<Recipe> found;
    for (const auto& [name, parts] : names) {
        if (name.find_first_of("\"&<>\\*") != std::string::npos) picture.origin.fail("'{}' cannot be a name", name);
        // These replace variables of the caller that have the same name. For three names, index
        // runs from 0 to 2 and count is 3; the parts of a name are called 1, 2 and so on.
        auto scope = variables;
        for (std::size_t i = 0; i < parts.size(); ++i) scope[std::to_string(i + 1)] = parts[i];
        scope["index"] = std::to_string(found.size());
        scope["count"] = std::to_string(names.size());
        found.push_back(RecipeReader(*this, found.size()).read(picture, name, scope));
    }
    return found;
}

// Colours are tried first, so a palette whose name reads as a colour cannot be reached.
Palette ArtLibrary::palette(const std::string& name, const Origin& user) const {
    if (const auto color = Color::parse(name)) return Palette::around(*color);
    return lookUp(palettes, "palette", name, user);
}

const Shape& ArtLibrary::shape(const std::string& name, const Origin& user) const {
    return lookUp(shapes, "shape", name, user);
}

const Element& ArtLibrary::style(const std::string& name, const Origin& user) const {
    return lookUp(styles, "style", name, user);
}

void ArtLibrary::addPalette(const Element& element) {
    element.allowOnly({"name", "like", "glow", "light", "base", "dark", "deep", "land"});
    const auto color = [&](std::string_view tone) {
        const auto parsed = Color::parse(element.required(tone));
        if (!parsed) element.origin.fail("'{}' is not a colour like #a0b0c0", element.required(tone));
        return *parsed;
    };
    // Without a model, base is required and the other tones come from it. With one, its tones are
    // copied, and a base given here replaces that tone alone. The model must be stored already, so
    // it has to be declared earlier.
    const auto model = element.optional("like");
    auto made = model.empty() ? Palette::around(color("base")) : palette(model, element.origin);
    for (auto& [tone, value] : made.tones) {
        if (element.attributes.contains(tone)) value = color(tone);
    }
    claim("palette", element.required("name"), element.origin);
    palettes.emplace(element.required("name"), std::move(made));
}

// The kind is part of the key, so a shape and a style may share a name. On a clash emplace keeps
// the first entry, which gives the message the earlier place. Claim before storing: emplace on the
// other maps would drop a second definition silently.
void ArtLibrary::claim(std::string_view kind, const std::string& name, const Origin& origin) {
    const auto what = fmt::format("the {} '{}'", kind, name);
    if (const auto [earlier, is_new] = claimed.emplace(what, origin); !is_new)
        origin.fail("{} is already defined at {}", what, earlier->second.text());
}

}  // namespace bake
