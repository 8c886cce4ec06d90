#pragma once

#include <map>
#include <string>

#include "tools/bake/core/Sources.h"

namespace bake {

/// The record, kept in the baked tree, of which files the baker made there and from what.
struct Manifest {
    /// The digest of all sources at the last bake that went through; empty after one that did not.
    std::string stamp;
    /// The digest of each file's inputs; empty while the file cannot be trusted.
    std::map<std::string, std::string> files;

    /// Empty when the tree has none.
    static Manifest load(const Path& tree);
    void save(const Path& tree) const;
};

}  // namespace bake
