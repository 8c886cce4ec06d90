#pragma once

// What every fuzzer needs: a rule that stops the run where it breaks, and a place of the process's own to write in.

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

namespace fuzzing {

/// A broken rule aborts, which the fuzzer reports with the input that broke it.
inline void require(bool holds) {
    if (!holds) std::abort();
}

/// A path in the temporary folder, named after what it holds, that no other process running the same fuzzer uses.
inline std::filesystem::path scratch(std::string_view name) {
    return std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, ::getpid());
}

}  // namespace fuzzing
