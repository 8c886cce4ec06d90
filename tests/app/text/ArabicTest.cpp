/*
 * Checks the shaping of Arabic letters and the turning of whole texts into display order. Single
 * letters are tried with each mix of neighbours first, then texts that combine letters, digits,
 * Latin words and signs, and last the texts that must pass through unchanged.
 */
#include <gmock/gmock.h>

#include "app/text/Arabic.h"
#include "engine/base/Strings.h"

namespace korvane::helper::arabic {
namespace {

TEST(Arabic, LettersTakeTheirFormFromTheirNeighbours) {
    // Beh joins on both sides, which makes it the neighbour that forces a connection. Zero means
    // no neighbour, and a Latin letter does not connect either.
    constexpr char32_t kBeh = 0x0628;
    // The letter, then its final, initial, medial and isolated form.
    const std::array<char32_t, 5> cases[] = {
        {0x0621, 0xFE80, 0xFE80, 0xFE80, 0xFE80}, {0x0628, 0xFE90, 0xFE91, 0xFE92, 0xFE8F},
        {0x0632, 0xFEB0, 0xFEAF, 0xFEB0, 0xFEAF}, {0x063A, 0xFECE, 0xFECF, 0xFED0, 0xFECD},
        {0x0640, 0x0640, 0x0640, 0x0640, 0x0640}, {0x0641, 0xFED2, 0xFED3, 0xFED4, 0xFED1},
        {0x0649, 0xFEF0, 0xFEF3, 0xFEF4, 0xFEEF}, {0x064A, 0xFEF2, 0xFEF3, 0xFEF4, 0xFEF1},
        {0x0661, 0x0661, 0x0661, 0x0661, 0x0661},
    };
    for (const auto& expected : cases) {
        const auto form = [&](char32_t previous, char32_t next) { return transform(expected[0], previous, next).code; };
        // The calls follow the order of the table's columns. Letter 0x0632 never joins to the one
        // after it, so its initial form equals the isolated 0xFEAF and its medial form equals the
        // final 0xFEB0.
        EXPECT_EQ((std::array{expected[0], form(kBeh, 0), form(0, kBeh), form(kBeh, kBeh), form('a', 'b')}), expected);
    }
}

TEST(Arabic, TextsComeOutInDisplayOrder) {
    // Letters are shaped and then reversed, while numbers and Latin words keep their inner order.
    // In the fourth case lam and alef merge into 0xFEFC, so four letters become three glyphs.
    // Brackets trade places without being mirrored. An Arabic comma between Latin letters moves
    // nothing, yet still counts as Arabic.
    const std::pair<std::u32string_view, std::u32string_view> cases[] = {
        {U"\u0628\u0627", U"\uFE8E\uFE91"},
        {U"\u062F\u0628", U"\uFE8F\uFEA9"},
        {U"\u0640\u0628\u0621", U"\uFE80\uFE90\u0640"},
        {U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3"},
        {U"\u0644\u0623", U"\uFEF7"},
        {U"\u0628 12", U"12 \uFE8F"},
        {U"12 \u0628", U"\uFE8F 12"},
        {U"\u0628, big gun \u062F", U"\uFEA9 big gun ,\uFE8F"},
        {U"(\u0628)", U")\uFE8F("},
        {U"\u0628+5%", U"+5%\uFE8F"},
        {U"\u0628\n\u062F", U"\uFEA9\n\uFE8F"},
        {U"a\u060Cb", U"a\u060Cb"},
    };
    for (const auto& [reading, display] : cases) {
        const auto result = rightOrder(engine::encodeUtf8(reading));
        EXPECT_EQ(result.text, engine::encodeUtf8(display));
        EXPECT_TRUE(result.has_arabic);
    }
}

TEST(Arabic, OtherTextsAndBrokenBytesStayAsTheyAre) {
    // 0xD8 opens a two-byte Arabic letter in UTF-8, but here a bracket or the end of the text
    // follows it, so no letter is found.
    for (const auto* text : {"", "Lv. 5 (金币)", "\xD8(\x80\xF8\xA8 \xE4\xB8", "a\xD8"}) {
        EXPECT_EQ(rightOrder(text).text, text);
        EXPECT_FALSE(rightOrder(text).has_arabic);
    }
}

}  // namespace
}  // namespace korvane::helper::arabic
