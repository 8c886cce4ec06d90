// Reads any bytes as a picture's file. It is measured and decoded, or refused, without ever holding more pixels than
// a picture of the game may have: the sanitizers' memory limit stands far below what a header could ask for.

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/render/Bitmap.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

using fuzzing::require;

const Path& file() {
    static const Path kFile = fuzzing::scratch("picture-header").concat(".png");
    return kFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeFileAtomically(file(), std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const auto measured = Bitmap::measure(file());
        const auto picture = Bitmap::load(file());
        require(picture.size() == measured);
        require(static_cast<std::int64_t>(picture.pixels().size()) <= Bitmap::kMaxFilePixels);
    } catch (const Error&) {
        // Refused, or broken past its header.
    }
    return 0;
}
