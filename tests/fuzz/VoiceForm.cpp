// Reads any bytes as the form of a voice upload, and each of its fields as Base64.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <httplib.h>

#include "engine/base/Digest.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace engine;

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string form(reinterpret_cast<const char*>(data), size);
    httplib::Params fields;
    httplib::detail::parse_query_text(form, fields);
    require(fields.size() <= size / 2 + 1);
    for (const auto& [name, value] : fields) {
        require(name.size() + value.size() <= size);
        // Base64 gives three bytes for four letters, and what it gives encodes back to it.
        const auto bytes = base64Decode(value);
        if (!bytes) continue;
        require(bytes->size() <= value.size() / 4 * 3 + 2);
        require(base64Decode(base64Encode(*bytes)) == bytes);
    }
    const std::string raw(form);
    if (const auto bytes = base64Decode(raw)) require(base64Decode(base64Encode(*bytes)) == bytes);
    return 0;
}
