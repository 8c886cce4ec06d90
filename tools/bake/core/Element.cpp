/*
 * Turns XML text into a tree of Elements that know their lines, and gives checked access to their
 * attributes. Reader parses with pugixml and then copies the nodes in document order, which its
 * line counting depends on.
 */
#include "tools/bake/core/Element.h"

#include <algorithm>

#include <pugixml.hpp>

namespace bake {
namespace {

constexpr int kMaxDepth = 64;

class Reader {
public:
    Reader(std::string_view text, const SourceFile& file) : file(file), text(text) {}

    Element root() {
        pugi::xml_document document;
        // The encoding is fixed so that the text is not converted and the offsets of pugixml fit
        // it.
        const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) advanceTo(result.offset).fail("{}", result.description());
        return convert(document.document_element(), 0);
    }

private:
    Origin advanceTo(std::ptrdiff_t offset) {
        for (; position < std::min(offset, std::ssize(text)); ++position) line += text[position] == '\n';
        return file.origin(line);
    }

    Element convert(const pugi::xml_node& node, int depth) {
        Element element{.tag = node.name(), .origin = advanceTo(node.offset_debug())};
        // The root has depth 0, so 65 levels pass. The limit also bounds the recursion.
        if (depth > kMaxDepth) element.origin.fail("elements are nested too deeply");
        for (const auto& attribute : node.attributes()) {
            if (!element.attributes.emplace(attribute.name(), attribute.value()).second)
                element.origin.fail("the attribute '{}' is given twice", attribute.name());
        }
        for (const auto& child : node.children()) {
            // Text and other nodes that are not elements are dropped.
            if (child.type() == pugi::node_element) element.children.push_back(convert(child, depth + 1));
        }
        return element;
    }

    const SourceFile& file;
    std::string_view text;
    std::ptrdiff_t position = 0;
    int line = 1;
};

}  // namespace

Element Element::parse(std::string_view text, const SourceFile& file) {
    return Reader(text, file).root();
}

const std::string& Element::required(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) origin.fail("<{}> needs the attribute '{}'", tag, attribute);
    return found->second;
}

std::string Element::optional(std::string_view attribute, std::string_view otherwise) const {
    const auto found = attributes.find(attribute);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return found == attributes.end() ? std::string(otherwise) : found->second;
}

void Element::allowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [name, value] : attributes) {
        if (std::ranges::find(known, name) == known.end()) origin.fail("<{}> has no attribute '{}'", tag, name);
    }
}

}  // namespace bake
