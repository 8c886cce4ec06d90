// Reads any bytes as a name and as a guild's notice. A name that passes is as the player's typing is sent and looks
// like itself; a notice cleaned of its direction characters has none left.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/comm/PlayerTexts.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane::player_texts;

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto key = nameKey(text);
    require(mistakable(key, key));
    if (isValidName(text, kLongestPlayerName)) require(!text.empty());
    const auto cleaned = withoutDirectionMarks(text);
    require(withoutDirectionMarks(cleaned) == cleaned);
    if (isValidNotice(text, kLongestNotice)) require(cleaned == text);
    return 0;
}
