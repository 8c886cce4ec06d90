// Puts any bytes, UTF-8 or not, in display order.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/text/Arabic.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane::helper::arabic;

using fuzzing::require;

/// The characters that shaping must leave alone, sorted.
std::u32string unshaped(std::string_view text) {
    std::u32string codes;
    for (const auto& character : splitUTF8(text)) {
        // Shaping swaps Arabic letters for presentation forms, U+FE80 to U+FEFC, so both kinds are
        // left out, of the input as well as of the output.
        const bool is_form = character.code >= 0xFE80 && character.code <= 0xFEFC;
        if (!is_form && !isArabic(character.code)) codes += character.code;
    }
    // Display order moves characters about, so only which ones there are, and how many of each, is
    // compared.
    std::ranges::sort(codes);
    return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto display = rightOrder(text);
    require(display.has_arabic || display.text == text);
    require(unshaped(display.text) == unshaped(text));

    // The split loses nothing, even from broken UTF-8: its pieces joined are the input again.
    std::string joined;
    for (const auto& character : splitUTF8(text)) joined += character.text;
    require(joined == text);
    return 0;
}
