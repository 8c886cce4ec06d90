/*
 * Reads a layout file into a tree of elements that no longer depends on the XML document. pugixml
 * reports places as byte offsets, so the positions of the line breaks are collected first and each
 * element's offset is looked up in them. Elements and attributes carry the resulting file and
 * line, and faults in the file are thrown with that place.
 */
#include "engine/layout/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Runtime.h"

namespace engine::layout {
namespace {

constexpr int kMaxDepth = 64;

class Converter {
public:
    Converter(const std::string& name, std::string_view text) : file(std::make_shared<std::string>(name)) {
        for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) line_ends.push_back(end);
    }

    Source at(std::ptrdiff_t offset) const {
        return {file, static_cast<int>(std::ranges::lower_bound(line_ends, offset) - line_ends.begin()) + 1};
    }

    Element convert(pugi::xml_node node, int depth = 0) const {
        Element element{.tag = node.name(), .source = at(node.offset_debug())};
        // A node that is no element, such as text, is reported at the line of its parent.
        if (node.type() != pugi::node_element) at(node.parent().offset_debug()).fail("text between elements");
        // Bounds the recursion: the root has depth 0, so depth 64 still passes and 65 fails.
        if (depth > kMaxDepth) element.source.fail("elements are nested too deeply");
        for (const auto attribute : node.attributes()) {
            // Names must be unique, since find() stops at the first match.
            if (element.find(attribute.name())) element.source.fail(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), element.source});
        }
        for (const auto child : node.children()) element.children.push_back(convert(child, depth + 1));
        return element;
    }

private:
    // Shared with each Source, so the name outlives the converter without a copy for each element.
    std::shared_ptr<const std::string> file;
    std::vector<std::ptrdiff_t> line_ends;
};

}  // namespace

void Source::fail(std::string_view problem) const {
    engine::fail("{}:{}: {}", *file, line, problem);
}

Element Element::read(const std::string& file) {
    const auto text = runtime().files.read(file);
    // The converter and the parser must get the same text, or the offsets would point to the wrong
    // lines.
    const Converter converter(file, text);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) converter.at(result.offset).fail(result.description());
    const auto root = document.document_element();
    if (const auto extra = root.next_sibling()) converter.at(extra.offset_debug()).fail("a second root element");
    return converter.convert(root);
}

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::value(std::string_view name) const {
    const auto* attribute = find(name);
    return attribute ? attribute->value : std::string_view();
}

void Element::set(const Attribute& attribute) {
    // Erasing first keeps names unique; the new attribute moves to the end of the order.
    erase(attribute.name);
    attributes.push_back(attribute);
}

void Element::erase(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

}  // namespace engine::layout
