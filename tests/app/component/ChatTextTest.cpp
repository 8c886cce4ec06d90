#include <gtest/gtest.h>

#include "app/component/ChatText.h"
#include "app/text/Markup.h"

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

/// The text that the markup shows, and whether any of it is coloured, sized, broken or an icon.
std::pair<std::string, bool> shown(std::string_view markup) {
    std::string text;
    bool styled = false;
    for (const auto& segment : markup::parse(markup)) {
        text += segment.text;
        styled |=
            segment.kind != markup::Segment::Kind::Text || segment.key != markup::kDefaultKey || segment.number != 0;
    }
    return {text, styled};
}

// A player's markup is his words: a colour, an icon, a size or a break shows as he wrote it, and only the faces
// are drawn.
TEST(ChatText, APlayersMarkupShowsAsItIsWritten) {
    for (const std::string_view text :
         {"plain", "<*3>10", "<r+40>HUGE", "one<|>two", "<g>green<=>back", "a <b c> <", "[<ff00ff>Legendary Gun<w>]"}) {
        const auto pieces = linePieces(text);
        ASSERT_EQ(pieces.size(), 1u) << text;
        EXPECT_EQ(shown(std::get<std::string>(pieces[0])), std::pair(std::string(text), false)) << text;
    }
    const auto pieces = linePieces("<g>green/07more");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1], Piece(7));
    EXPECT_EQ(shown(std::get<std::string>(pieces[2])), std::pair(std::string("more"), false));

    std::string crowded;
    for (int i = 0; i < 1000; ++i) crowded += "/01";
    const auto drawn = linePieces(crowded);
    EXPECT_EQ(std::ranges::count_if(drawn, [](const Piece& piece) { return std::holds_alternative<int>(piece); }),
              MOST_FACES);
}

// The server's news on the system channel keeps its colours and icons, on both sides of a face, but no size step or
// break, which the ticker cannot hold.
TEST(ChatText, TheServersLineKeepsItsColours) {
    const auto pieces = linePieces("<y>armoury<=> open<|>now/07<y>go", Writer::Server);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(shown(std::get<std::string>(pieces[0])), std::pair(std::string("armoury opennow"), true));
    EXPECT_EQ(pieces[1], Piece(7));
    EXPECT_EQ(shown(std::get<std::string>(pieces[2])), std::pair(std::string("go"), true));
    EXPECT_EQ(shown(std::get<std::string>(linePieces("<r+40>big", Writer::Server)[0])).first, "big");
}

// Only the link that the item picker writes is a link: the item's name in a quality's colour between white brackets.
TEST(ChatText, OnlyTheItemPickersLinkIsALink) {
    const auto link = itemLink("look [<$>Rifle<w>]");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->words, "look ");
    EXPECT_EQ(markup::parse(link->link).at(1).key, "$");
    EXPECT_EQ(shown(link->link).first, "[Rifle]");
    EXPECT_TRUE(itemLink("[<w>Old boot<w>]"));

    for (const std::string_view forged :
         {"[<ff00ff>Legendary Gun<w>]", "[<$>Legendary <r>Gun<w>]", "[<$+20>Gun<w>]", "[<*1>Gun<w>]", "[<$>Gun]",
          "[Gun]", "no link", "[<$>Gun<w>] after", "[<$>Gun<w>]<w>]", "[<$>Gun<|><w>]"}) {
        EXPECT_FALSE(itemLink(forged)) << forged;
    }
}

}  // namespace
}  // namespace korvane::chat
