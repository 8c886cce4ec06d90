// Unpacks an update package whose entries have any names: each line of the input names one. Nothing may be written
// outside the folder.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <zip.h>

#include "app/module/login/update/PackageArchive.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

using fuzzing::require;

const Path& root() {
    static const Path kRoot = fuzzing::scratch("package-entries");
    return kRoot;
}

std::size_t filesBelow(const Path& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::remove_all(root());
    const auto inside = root() / "a" / "b";
    fs::create_directories(inside);
    const auto package = root() / "package.zip";
    {
        int error = 0;
        std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(package.c_str(), ZIP_CREATE, &error),
                                                               zip_discard);
        require(archive != nullptr);
        for (const auto name : split(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
            auto* source = zip_source_buffer(archive.get(), name.data(), name.size(), 0);
            if (zip_file_add(archive.get(), std::string(name).c_str(), source, ZIP_FL_ENC_RAW) < 0) {
                zip_source_free(source);
            }
        }
        if (zip_close(archive.get()) == 0) static_cast<void>(archive.release());
    }
    if (!fs::exists(package)) return 0;

    try {
        korvane::unpackPackage(package, inside);
    } catch (const std::runtime_error&) {
        // Refused, perhaps part way, or a file that could not be written: what was written still lies inside.
    }
    require(filesBelow(root()) == filesBelow(inside) + 1);
    return 0;
}
