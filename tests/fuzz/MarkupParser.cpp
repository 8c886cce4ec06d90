// Parses any bytes, UTF-8 or not, as markup and as a player's name inside markup.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/text/Markup.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane;

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto segments = markup::parse(text);
    // The direction may change what a segment shows, but not how many there are.
    require(markup::parse(text, {.right_to_left = true}).size() == segments.size());
    std::size_t shown = 0;
    for (const auto& segment : segments) {
        require(segment.key.size() == 1 || segment.key.size() == 2);
        shown += segment.text.size();
    }
    // Empty input has to give a segment too; only text that opens with a bracket may give none.
    require(!segments.empty() || text.starts_with('<'));
    require(shown <= size);

    const bool has_invisible_mark = text.find("\uFEFF") != text.npos;
    for (const bool right_to_left : {false, true}) {
        // Whatever the name holds, it stays plain words under the key g: the name w gives one
        // segment, w between its brackets, and does not change the key.
        const auto named = markup::parse("<g><" + literal(text) + ">", {.right_to_left = right_to_left});
        require(named.size() == 1 && named[0].key == "g" && named[0].number == 0);
        // Text with U+FEFF is let off the exact match only, not the checks above.
        require(has_invisible_mark || named[0].text == "<" + std::string(text) + ">");
    }
    return 0;
}
