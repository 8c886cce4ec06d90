#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::layout {

/// A place in a layout file.
struct Source {
    /// Throws an error that begins with the file and the line.
    [[noreturn]] void fail(std::string_view problem) const;

    std::shared_ptr<const std::string> file;
    int line = 0;
};

struct Attribute {
    std::string name;
    std::string value;
    /// Where it was written, which may be in a style.
    Source source;
};

/// An element of a layout file.
struct Element {
    /// Reads a resource. Throws when it is missing or no XML.
    static Element read(const std::string& file);

    const Attribute* find(std::string_view name) const;
    /// Empty when the attribute is absent.
    std::string_view value(std::string_view name) const;
    /// Replaces an attribute of the same name.
    void set(const Attribute& attribute);
    void erase(std::string_view name);
    /// A row, a column or a grid, which places its children and makes no node.
    bool arranges() const { return tag == "Row" || tag == "Column" || tag == "Grid"; }

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Source source;
};

}  // namespace engine::layout
