// Loads any bytes as a saved account and as the shared save, each under its right digest, so that the records
// themselves are read.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Digest.h"
#include "sandbox/core/Store.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace sandbox;

using fuzzing::require;

const Path& folder() {
    static const Path kFolder = fuzzing::scratch("save-loader");
    return kFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder() / "accounts");
    const auto file = md5Hex(bytes) + bytes;
    writeFileAtomically(folder() / "world.save", file);
    writeFileAtomically(folder() / "accounts" / "someone.save", file);

    const Store store(folder());
    // A file that stays where it was has been loaded; one that was not loaded is set aside.
    require(static_cast<bool>(store.shared()) == std::filesystem::exists(folder() / "world.save"));
    for (const auto& [account, saved] : store.accounts()) require(saved != nullptr && !account.empty());
    return 0;
}
