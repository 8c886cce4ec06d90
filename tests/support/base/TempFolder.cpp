#include "tests/support/base/TempFolder.h"

#include <cstdlib>

#include "engine/base/Error.h"

namespace support {

TempFolder::TempFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "korvane-XXXXXX").string();
    if (!mkdtemp(pattern.data())) engine::fail("cannot make a folder like {}", pattern);
    folder = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

engine::Path TempFolder::write(std::string_view name, std::string_view content) const {
    auto file = folder / name;
    engine::writeFileAtomically(file, content);
    return file;
}

}  // namespace support
