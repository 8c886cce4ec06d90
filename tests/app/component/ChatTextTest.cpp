#include <gtest/gtest.h>

#include "app/component/ChatText.h"
#include "app/helper/text/Markup.h"

namespace korvane::chat {
namespace {

TEST(ChatText, FaceCodesTakeNoMoreDigitsThanAFaceHas) {
    const std::pair<std::string_view, std::vector<Piece>> cases[] = {
        {"hi/12you", {"hi", 12, "you"}},
        {"/33/34", {33, 3, "4"}},
        {"/1234", {12, "34"}},
        {"/007/0001", {7, 0, "1"}},
        {"/99999999999999999999", {9, "9999999999999999999"}},
        {"either/or//5/", {"either/or/", 5, "/"}},
        {"", {""}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(parseMsg(text), pieces) << text;
}

// A player may colour his words and show icons, which item links need, but neither break the line, nor grow the
// text, nor close a tag that the screen opened around his words.
TEST(ChatText, APlayersMarkupKeepsOnlyItsColoursAndIcons) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain", "plain"},      {"look [<$>Rifle<w>]", "look [<$>Rifle<w>]"},
        {"<*3>10", "<*3>10"},    {"<r+40>HUGE", "<r>HUGE"},
        {"one<|>two", "onetwo"}, {"<g>green<=>back", "<g>green<=>back"},
    };
    for (const auto& [text, kept] : cases) {
        // What is kept reads as the same segments, sizes and breaks aside.
        std::vector<std::pair<std::string, std::string>> wanted, got;
        for (const auto& segment : markup::parse(kept)) wanted.emplace_back(segment.key, segment.text);
        for (const auto& segment : markup::parse(playerMarkup(text))) {
            EXPECT_EQ(segment.number == 0 || segment.kind == markup::Segment::Kind::Icon, true) << text;
            EXPECT_NE(segment.kind, markup::Segment::Kind::Break) << text;
            got.emplace_back(segment.key, segment.text);
        }
        EXPECT_EQ(got, wanted) << text;
    }
    // A bracket that is no tag of ours stays a bracket, and cannot complete one either.
    for (const auto& segment : markup::parse(playerMarkup("a <b c> <"))) EXPECT_EQ(segment.key, "=");
    EXPECT_EQ(markup::parse("<y>" + playerMarkup("<")).back().text, "<");
}

// A face stands among the words: what follows it goes on in the colour before it.
TEST(ChatText, WordsAfterAFaceKeepTheirColourAndALineDrawsNoMoreFacesThanItMay) {
    const auto pieces = linePieces("<g>green/07more<=>plain");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1], Piece(7));
    std::vector<std::pair<std::string, std::string>> after;
    for (const auto& segment : markup::parse(std::get<std::string>(pieces[2]))) {
        after.emplace_back(segment.key, segment.text);
    }
    EXPECT_EQ(after, (std::vector<std::pair<std::string, std::string>>{{"g", "more"}, {"=", "plain"}}));

    std::string crowded;
    for (int i = 0; i < 1000; ++i) crowded += "/01";
    const auto drawn = linePieces(crowded);
    EXPECT_EQ(std::ranges::count_if(drawn, [](const Piece& piece) { return std::holds_alternative<int>(piece); }),
              MOST_FACES);
}

}  // namespace
}  // namespace korvane::chat
