#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/layout/Element.h"
#include "tools/bake/core/Sources.h"

namespace support {

/// Finds the resources that code and layouts name literally and that a baked tree lacks.
/// It needs a stage on whose search paths that tree is.
class ReferenceCheck {
public:
    explicit ReferenceCheck(const engine::Path& baked);

    void checkCode(const bake::SourceFile& file);
    /// Takes the layout's name in the baked tree.
    void checkLayout(const std::string& name);

    /// Each begins with a file and a line.
    std::set<std::string> problems;

private:
    void checkElement(const engine::layout::Element& element);
    void checkFileName(std::string name, bool whole, const bake::Origin& origin);

    std::set<std::string> files;
    std::set<std::string> frames;
    std::set<std::string> text_keys;
    std::set<std::string> translated_digests;
};

}  // namespace support
