// Unpacks any bytes as an update package's archive. Nothing may be written outside the folder, nor more than the
// limits allow, however the archive lies about its entries.

#include "app/module/login/update/PackageArchive.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

using fuzzing::require;

const Path& root() {
    static const Path kRoot = fuzzing::scratch("package-archive");
    return kRoot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::remove_all(root());
    const auto inside = root() / "a" / "b";
    fs::create_directories(inside);
    const auto package = root() / "package.zip";
    writeFileAtomically(package, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        korvane::unpackPackage(package, inside);
    } catch (const std::runtime_error&) {
        // Refused, perhaps part way: what was written still lies inside, and within the limits.
    }
    std::uint64_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root())) {
        if (!entry.is_regular_file() || entry.path() == package) continue;
        require(entry.path().string().starts_with(inside.string() + "/"));
        require(entry.file_size() <= korvane::kMostEntryBytes);
        total += entry.file_size();
    }
    require(total <= korvane::kMostUnpackedBytes);
    return 0;
}
