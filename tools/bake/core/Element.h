#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/Sources.h"

namespace bake {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// An element of an XML source, which knows its file and line.
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    Origin origin;

    /// The root of a file. Throws with the file and line when it is not well formed.
    static Element load(const SourceFile& file) { return parse(file.read(), file); }
    static Element parse(std::string_view text, const SourceFile& file);

    const std::string& required(std::string_view attribute) const;
    std::string optional(std::string_view attribute, std::string_view otherwise = "") const;
    /// Throws when the element has any other attribute.
    void allowOnly(std::initializer_list<std::string_view> known) const;
};

}  // namespace bake
