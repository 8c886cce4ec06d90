/*
 * Checks how text with tags is split into segments, how the right-to-left mode reorders a segment,
 * and how names are inserted without being read as tags. Segments are flattened into one string,
 * so that a single comparison covers keys, numbers, text and order.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/config/Lang.h"
#include "app/text/Markup.h"

namespace korvane {
namespace {

/// Each segment as "[key number text]".
std::string parsed(std::string_view text, bool right_to_left = false) {
    std::string all;
    for (const auto& segment : markup::parse(text, {.right_to_left = right_to_left})) {
        const bool breaks = segment.kind == markup::Segment::Kind::Break;
        all += fmt::format("[{} {} {}]", segment.key, segment.number, breaks ? "\n" : segment.text);
    }
    return all;
}

TEST(Markup, SplitsATextAtItsTags) {
    // A key lasts until the next one, and after a "*" or "|" segment the former key returns. The
    // minus survives in "$-2" but not in "*-12", and a huge number is capped at 9999. Brackets
    // that form no known tag stay as text.
    for (const auto& [text, segments] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", "[= 0 ]"},
             {"a<GR>b<=>c", "[= 0 a][gr 0 b][= 0 c]"},
             {"<g+4>a<g4>b<$-2>c<w>d", "[g 4 a][g 4 b][$ -2 c][w 0 d]"},
             {"<r>a<*-12>b<|3>c<*>", "[r 0 a][* 12 ][r 0 b][r 0 \n][r 0 c][* 0 ]"},
             {"<*12><g>+50", "[* 12 ][= 0 ][g 0 +50]"},
             {"<><abc>< g><g+-1><1><g", "[= 0 <><abc>< g><g+-1><1><g]"},
             {"<<g>>", "[= 0 <][g 0 >]"},
             {"<g99999999999999999999>a", "[g 9999 a]"},
         }) {
        EXPECT_EQ(parsed(text), segments);
    }
}

TEST(Markup, RightToLeftReversesOnlyALeadingSignedNumber) {
    // "+10.5%" turns into "%10.5+" with its digits in order, but the "+1" after the letter stays.
    // "x 5" swaps its words, while the unsigned "10%" and the digitless "+a" do not change.
    EXPECT_EQ(parsed("+10.5%a+1<g>x 5<r>10%<b>+a", true), "[= 0 %10.5+a+1][g 0 5 x][r 0 10%][b 0 +a]");
}

TEST(Markup, ALiteralNameStaysAsItWasWritten) {
    for (const std::string name : {"<r99>Boss<|>", "<*1>", "g", "|", "x5", "a<", "$name"}) {
        // The second placeholder stands between brackets, so a name such as "g" would complete a
        // tag there if it were not literal.
        const auto text = fillPlaceholders("<j>$name<w><$name>", {{"name", literal(name)}});
        EXPECT_EQ(parsed(text, true), fmt::format("[j 0 {0}][w 0 <{0}>]", name));
    }
}

}  // namespace
}  // namespace korvane
