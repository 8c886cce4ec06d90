#pragma once

#include <string>
#include <vector>

#include "tools/bake/Options.h"

namespace bake {

struct Report {
    std::vector<std::string> baked;
    std::vector<std::string> removed;
    /// Each begins with the file and line at fault.
    std::vector<std::string> errors;
};

/// Brings the baked tree up to date with the sources. Files that it did not make are left alone.
Report bakeResources(const Options& options);

}  // namespace bake
