/*
 * Works out a picture's layers as numbers, colours and text that are ready to paint. read finds
 * the size and insets, then passes the picture through addLayer as a group, once for each cell.
 * addLayer lets resolve merge the styles and put in variables, evaluates the attributes through
 * Properties and calls itself for child layers. The fingerprint, the names of used variables and
 * the layer count gather in the reader's members, and read moves the recipe out at the end, so one
 * reader serves one picture.
 */
#include "tools/bake/art/RecipeReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "tools/bake/core/Names.h"

namespace bake {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kMaxDepth = 16;
constexpr int kMaxLayers = 4000;
constexpr double kMaxReach = 200;
constexpr double kMaxOutline = 24;

const std::map<std::string_view, Layer::Kind> kKinds{{"Group", Layer::Kind::Group},
                                                     {"Shape", Layer::Kind::Shape},
                                                     {"Glyph", Layer::Kind::Glyph},
                                                     {"Caption", Layer::Kind::Caption}};
const std::map<std::string_view, Blend> kBlends{
    {"", Blend::Over}, {"add", Blend::Add}, {"inside", Blend::Inside}, {"erase", Blend::Erase}, {"mask", Blend::Mask}};

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

Values sizeValues(int width, int height) {
    return {{"w", 1.0 * width}, {"h", 1.0 * height}, {"m", 1.0 * std::min(width, height)}};
}

}  // namespace

/// The attributes of one layer. Each is taken once, so that what is left over is a mistake. Empty counts as absent.
class RecipeReader::Properties {
public:
    Properties(Attributes attributes, Origin origin) : rest(std::move(attributes)), origin(std::move(origin)) {}

    std::string text(const std::string& name) {
        auto entry = rest.extract(name);
        return entry ? std::move(entry.mapped()) : "";
    }

    std::vector<double> numbers(const std::string& name, std::initializer_list<std::size_t> counts) {
        const auto source = text(name);
        if (source.empty()) return {};
        const auto side = [&](const char* key) { return values.contains(key) ? std::get<double>(values[key]) : 0; };
        auto list = Expression(source, values, origin).numbers(side("w"), side("h"));
        if (std::ranges::count(counts, list.size()) == 0) origin.fail("'{}' cannot be {} numbers", name, list.size());
        return list;
    }

    float number(const std::string& name, double lowest, double highest, double otherwise = 0) {
        const auto list = numbers(name, {1});
        const double value = list.empty() ? otherwise : list[0];
        if (value < lowest || value > highest) origin.fail("'{}' must be from {} to {}", name, lowest, highest);
        return static_cast<float>(value);
    }

    /// Left, top, right and bottom, from one, two or four numbers.
    std::optional<std::array<int, 4>> sides(const std::string& name) {
        const auto list = numbers(name, {1, 2, 4});
        if (list.empty()) return std::nullopt;
        std::array<int, 4> all{};
        // One number serves for the four sides. Two repeat, so "4,8" becomes 4, 8, 4, 8: left and
        // right 4, top and bottom 8.
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = rounded(list[i % list.size()]);
        return all;
    }

    Color color(const std::string& name, const std::string& otherwise) {
        const auto source = text(name);
        const auto value = Expression(source.empty() ? otherwise : source, values, origin).value();
        if (!std::holds_alternative<Color>(value)) origin.fail("'{}' is not a colour", name);
        return std::get<Color>(value);
    }

    // The steps build on each other: the box defaults to the whole parent, size is centred in it,
    // at moves its middle, and margin cuts from the sides. In a parent of 200 by 100, a size of 40
    // gives 80, 30, 40, 40; at "50,50" makes it 30, 30, 40, 40; a margin of 5 leaves 35, 35, 30,
    // 30.
    void readBox(Layer& layer, const Layer& parent) {
        auto box = numbers("box", {4});
        if (box.empty()) box = {0, 0, 1.0 * parent.width, 1.0 * parent.height};
        if (const auto size = numbers("size", {1, 2}); !size.empty())
            box = {box[0] + (box[2] - size[0]) / 2, box[1] + (box[3] - size.back()) / 2, size[0], size.back()};
        if (const auto at = numbers("at", {2}); !at.empty())
            box = {at[0] - box[2] / 2, at[1] - box[3] / 2, box[2], box[3]};
        const auto margin = sides("margin").value_or(std::array<int, 4>{});
        layer.x = rounded(box[0]) + margin[0];
        layer.y = rounded(box[1]) + margin[1];
        layer.width = rounded(box[2]) - margin[0] - margin[2];
        layer.height = rounded(box[3]) - margin[1] - margin[3];
        if (std::max(layer.width, layer.height) > kMaxSide) origin.fail("a layer is larger than {}", kMaxSide);
    }

    // The colours fall back to the tones deep and light, so the palette must be among the values
    // before this runs, even for a layer without outline or glow.
    void readFinish(Layer& layer) {
        layer.rotation = number("rotate", -36000, 36000);
        const auto flip = text("flip");
        if (flip.find_first_not_of("xy") != std::string::npos) origin.fail("'flip' is x, y or xy");
        layer.flip_x = flip.find('x') != std::string::npos;
        layer.flip_y = flip.find('y') != std::string::npos;
        layer.opacity = number("opacity", 0, 1, 1);
        const auto blend = kBlends.find(text("blend"));
        if (blend == kBlends.end()) origin.fail("'blend' is add, inside, erase or mask");
        layer.blend = blend->second;
        layer.effects = {.blur = number("blur", 0, kMaxReach),
                         .gray = number("gray", 0, 1),
                         .grain = number("grain", 0, 1),
                         .bevel = number("bevel", -kMaxReach, kMaxReach),
                         .inner = number("inner", 0, kMaxReach),
                         .outline = number("outline", 0, kMaxOutline),
                         .outline_color = color("outline_color", "deep"),
                         .glow = number("glow", 0, kMaxReach),
                         .glow_color = color("glow_color", "light"),
                         .shadow = number("shadow", 0, kMaxReach)};
    }

    void readFill(Layer& layer) {
        // Looks without taking, to tell a flat colour from a gradient first. With a flat colour,
        // top, middle and bottom are not taken, so giving them too is reported as a mistake.
        if (const auto flat = rest.find("color"); flat != rest.end() && !flat->second.empty()) {
            layer.fill.fill(color("color", ""));
        } else {
            layer.fill = {color("top", "glow"), color("middle", "light"), color("bottom", "base")};
        }
        // A color that is present but empty is still in rest here and would be reported as unused.
        text("color");
    }

    Attributes rest;
    Origin origin;
    /// The names that its arithmetic may use.
    Values values;
};

Recipe RecipeReader::read(const Element& picture, const std::string& name, const Attributes& variables) {
    recipe.name = name;
    // blame compares against this origin, so it must be set before resolve runs.
    recipe.origin = picture.origin;
    auto group = picture;
    group.tag = "Picture";
    // These belong to the picture and not to its layer; left in, addLayer could report them as
    // unused.
    for (const auto* own : {"name", "cells"}) group.attributes.erase(own);
    if (group.children.empty()) group.attributes.try_emplace("style", "plain");

    Properties properties(resolve(group, variables).attributes, picture.origin);
    // From here the picture counts as a layer that fills its cell. Its own size attribute beats
    // that of a style, so "w,h" comes out as the cell's size when addLayer evaluates it with the
    // cell as parent.
    group.tag = "Group";
    group.attributes["size"] = "w,h";
    const auto size = properties.numbers("size", {1, 2});
    if (size.empty()) picture.origin.fail("'{}' needs a size", name);
    Layer cell{.width = rounded(size[0]), .height = rounded(size.back())};
    const auto cells = engine::decodeUtf8(picture.optional("cells", " "));
    if (cell.width < 1 || cell.height < 1 || cells.empty() || cell.width * std::ssize(cells) > kMaxSide)
        picture.origin.fail("the size must be from 1 to {}", kMaxSide);
    recipe.width = cell.width * static_cast<int>(cells.size());
    recipe.height = cell.height;
    recipe.fingerprint = fmt::format("{}x{}", cell.width, cell.height);

    properties.values = sizeValues(recipe.width, recipe.height);
    recipe.insets = properties.sides("insets");
    if (const auto& in = recipe.insets; in && (std::ranges::min(*in) < 0 || (*in)[0] + (*in)[2] >= recipe.width ||
                                               (*in)[1] + (*in)[3] >= recipe.height))
        picture.origin.fail("the insets leave nothing to stretch");
    used_variables.insert("insets");

    auto scope = variables;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        scope["cell"] = engine::encodeUtf8(cells.substr(i, 1));
        cell.children.clear();
        addLayer(group, scope, cell, 0);
        for (auto& layer : cell.children) {
            // The group was placed as if its cell stood alone; in the third cell of width 64 it
            // moves by 128.
            layer.x += static_cast<int>(i) * cell.width;
            recipe.layers.push_back(std::move(layer));
        }
    }
    recipe.fingerprint = engine::md5Hex(recipe.fingerprint);
    return std::move(recipe);
}

// Walks from the element through its style and the styles that this builds on. A name set earlier
// wins, so the element overrides its style, and that overrides its base. With radius 8 on the
// element, and radius 4 and glow "$radius" in the style, both come out as 8. The layers are
// pointers into the elements, which must outlive the result.
RecipeReader::Resolved RecipeReader::resolve(const Element& element, const Attributes& outer) {
    Resolved resolved{.scope = outer};
    const bool placed =
        element.tag != "Picture" && (element.attributes.contains("box") || element.attributes.contains("margin"));
    const auto take_over = [&](const Element& from, bool is_style) {
        Attributes added;
        // A style's defaults may use its plain ones.
        for (const auto& [name, value] : from.attributes) {
            const bool plain = value.find('$') == std::string::npos;
            if (is_style && plain && !resolved.attributes.contains(name)) resolved.scope[name] = value;
        }
        for (const auto& [name, value] : from.attributes) {
            if (name == "style" || (is_style && name == "name")) continue;
            // readBox would centre the style's size inside the element's own box and so override
            // its extent.
            if (is_style && name == "size" && placed) continue;
            if (is_style) resolved.declared.insert(name);
            if (!resolved.attributes.contains(name)) added[name] = substitute(value, resolved.scope, blame(from));
        }
        // Stored after the loop, so apart from a style's plain defaults, attributes of one element
        // do not see each other, whatever their order.
        for (const auto& [name, value] : added) resolved.scope[name] = resolved.attributes[name] = value;
        auto at = resolved.layers.begin();
        // A style's layers go in front of those gathered so far, in their own order, so they are
        // painted before the element's own.
        for (const auto& child : from.children) at = std::next(resolved.layers.insert(at, &child));
        return substitute(from.optional("style"), resolved.scope, blame(from));
    };
    auto style = take_over(element, false);
    for (int depth = 0; !style.empty(); ++depth) {
        if (depth > kMaxDepth) blame(element).fail("the style '{}' builds on itself", style);
        style = take_over(library.style(style, blame(element)), true);
    }
    return resolved;
}

std::string RecipeReader::substitute(std::string_view value, const Attributes& scope, const Origin& origin) {
    // The list is split before variables go in, so a '|' inside a variable's value does not split
    // it. Index 4 in "a|b|c" picks entry 4 % 3 = 1, which is b.
    if (const auto entries = engine::split(value, '|'); entries.size() > 1)
        value = engine::trim(entries[index % entries.size()]);
    std::string result;
    for (auto dollar = value.find('$'); dollar != std::string_view::npos; dollar = value.find('$')) {
        result += value.substr(0, dollar);
        value.remove_prefix(dollar + 1);
        if (value.starts_with('$')) {
            result += '$';
            value.remove_prefix(1);
            continue;
        }
        // Braces let a name end before more letters: with tone set to red, "${tone}_lit" becomes
        // red_lit, while "$tone_lit" asks for a variable tone_lit.
        const bool braced = value.starts_with('{');
        value.remove_prefix(braced);
        const std::string_view name(value.begin(), std::ranges::find_if_not(value, [](unsigned char c) {
                                        return std::isalnum(c) || c == '_';
                                    }));
        const auto variable = scope.find(name);
        if (variable == scope.end()) origin.fail("there is no variable '${}'", name);
        used_variables.emplace(name);
        result += variable->second;
        value.remove_prefix(name.size());
        value.remove_prefix(braced && value.starts_with('}'));
    }
    return result += value;
}

void RecipeReader::addLayer(const Element& element, const Attributes& outer, Layer& parent, int depth) {
    const auto origin = blame(element);
    const auto kind = kKinds.find(element.tag);
    if (kind == kKinds.end()) origin.fail("expected <Shape>, <Glyph>, <Caption> or <Group>, found <{}>", element.tag);
    if (depth > kMaxDepth || ++layer_count > kMaxLayers) origin.fail("too many layers; does a style hold itself?");
    Layer layer{.kind = kind->second, .origin = origin};
    auto resolved = resolve(element, outer);
    if (layer.kind != Layer::Kind::Group && !resolved.layers.empty()) origin.fail("only a <Group> holds layers");

    // Written before the attributes are moved away. Variables are already replaced, and palette
    // colours and shape digests are added further on, so a change in a palette or shape shows even
    // when the element's text stays the same.
    auto& fingerprint = recipe.fingerprint;
    fingerprint += '<' + element.tag;
    for (const auto& [name, value] : resolved.attributes) fingerprint += ' ' + name + '=' + value;
    Properties properties(std::move(resolved.attributes), origin);
    properties.values = sizeValues(parent.width, parent.height);
    for (const std::string role : {"palette", "trim"}) {
        // Takes the attribute off rest; the name comes from the scope instead, so a layer inherits
        // the palette and trim of its group. A tone light of the trim is known to the arithmetic
        // as trim.light.
        properties.text(role);
        const auto& name = resolved.scope[role];
        for (const auto& [tone, color] : library.palette(name.empty() ? "#808080" : name, origin).tones) {
            properties.values[role == "trim" ? "trim." + tone : tone] = color;
            fingerprint.append(reinterpret_cast<const char*>(&color), sizeof color);
        }
    }
    // The layer is still read when this is zero, so mistakes in a hidden layer are reported too.
    const bool wanted = properties.number("if", -HUGE_VAL, HUGE_VAL, 1) != 0;
    properties.readBox(layer, parent);
    properties.readFinish(layer);

    if (layer.kind == Layer::Kind::Group) {
        for (const auto* child : resolved.layers) addLayer(*child, resolved.scope, layer, depth + 1);
        // Runs after the children, whose substitutions mark the variables in use. What a style
        // declares may go unused, but an attribute on the group itself that no variable reads is a
        // mistake.
        std::erase_if(properties.rest, [&](const auto& entry) {
            return resolved.declared.contains(entry.first) || used_variables.contains(entry.first);
        });
    } else {
        layer.text = properties.text(layer.kind == Layer::Kind::Caption ? "text" : "name");
        // Leaves the layer out, and skips the check for leftover attributes.
        if (layer.text.empty()) return;
        if (layer.kind == Layer::Kind::Shape) readShape(properties, layer);
        if (layer.kind == Layer::Kind::Caption) readCaption(properties, layer);
        if (layer.kind != Layer::Kind::Shape) properties.readFill(layer);
    }
    if (!properties.rest.empty()) origin.fail("nothing uses the attribute '{}'", properties.rest.begin()->first);
    fingerprint += '>';
    if (wanted && layer.width > 0 && layer.height > 0) parent.children.push_back(std::move(layer));
}

void RecipeReader::readShape(Properties& properties, Layer& layer) {
    layer.shape = &library.shape(layer.text, layer.origin);
    recipe.fingerprint += layer.shape->digest();
    layer.shape_values = properties.values;
    for (const auto& [name, value] : sizeValues(layer.width, layer.height)) layer.shape_values[name] = value;
    // Goes over a copy, as entries are erased from rest. Expressions here see the parent's w and
    // h, while the shape sees its own: in a parent 200 wide, "w / 10" on a layer 50 wide gives 20,
    // and {w / 10} inside the shape gives 5.
    for (const auto& [name, source] : Attributes(properties.rest)) {
        if (name != "seed" && !layer.shape->hasParameter(name)) continue;
        properties.rest.erase(name);
        if (!source.empty()) layer.shape_values[name] = Expression(source, properties.values, layer.origin).value();
    }
}

void RecipeReader::readCaption(Properties& properties, Layer& layer) {
    layer.text = unescape(layer.text);
    layer.english = unescape(properties.text("en"));
    layer.slant = properties.number("slant", 0, 1);
    if (layer.english.empty() && hasChinese(layer.text))
        layer.origin.fail("'{}' needs its English in 'en'", layer.text);
    recipe.worded |= !layer.english.empty();
}

/// A mistake that shows in a style is most often one of the picture that uses it, so both are named.
Origin RecipeReader::blame(const Element& element) const {
    // The group that read makes keeps the picture's origin, so a mistake on it names one place
    // instead of the same one twice.
    const auto& [file, line] = element.origin;
    if (file == recipe.origin.file && line == recipe.origin.line) return recipe.origin;
    return {fmt::format("{}: in {}", recipe.origin.text(), file), line};
}

}  // namespace bake
