// Reads any bytes as a recording, whole and cut short.

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "host/voice/WaveSound.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane;

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto length = wave::milliseconds(file);
    require(!length || (*length >= 0 && *length <= wave::kLongestVoice));

    // What a cut file holds, the whole file holds too, and it plays no shorter.
    const auto cut = wave::milliseconds(file.substr(0, size / 2));
    require(!cut || (length && *cut <= *length));

    // What is played is a recording of the same length, no larger than a voice's file may be.
    const auto played = wave::playable(file);
    require(played.has_value() == length.has_value());
    if (played) {
        require(std::ssize(*played) <= wave::kLargestFile);
        require(wave::milliseconds(*played) == length);
    }
    return 0;
}
