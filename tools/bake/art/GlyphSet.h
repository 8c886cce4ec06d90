#pragma once

#include <map>
#include <mutex>
#include <string>

#include "tools/bake/art/Canvas.h"
#include "tools/bake/core/Sources.h"

namespace bake {

/// The icon set that recipes take their glyphs from. It is large, so it is read on first use. Safe on any thread.
class GlyphSet {
public:
    explicit GlyphSet(Path file) : file(std::move(file)) {}

    /// The glyph in white on a square. An unknown name throws an error at `user` that suggests near ones.
    Canvas draw(const std::string& name, int side, const Origin& user) const;

private:
    const std::string& body(const std::string& name, const Origin& user) const;

    Path file;
    mutable std::mutex loading;
    mutable std::map<std::string, std::string> bodies;
};

}  // namespace bake
