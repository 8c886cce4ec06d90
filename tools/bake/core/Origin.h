#pragma once

#include <string>
#include <utility>

#include "engine/base/Error.h"

namespace bake {

/// The place in a source that something came from. Line 0 stands for the whole file.
struct Origin {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
        engine::fail("{}: {}", text(), fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace bake
