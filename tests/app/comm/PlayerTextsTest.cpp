#include <gtest/gtest.h>

#include "app/comm/PlayerTexts.h"

namespace korvane::player_texts {
namespace {

using namespace std::string_literals;

TEST(PlayerTextsTest, ANameShowsAsItReadsAndNothingHidesInIt) {
    for (const auto& good : {"Falcon"s, "钢铁 雄鹰"s, "<ff0000>Veteran"s, "Ｆａｌｃｏｎ"s, "Élan"s}) {
        EXPECT_TRUE(isValidName(good, kLongestGuildName)) << good;
    }
    const std::string bad[] = {
        "",
        "   ",
        "Night\u200bHawks",        // zero-width space
        "Night\u00a0Hawks",        // no-break space
        "\u202eskwaH thgiN",       // right-to-left override
        "Night\u2066Hawks\u2069",  // a direction isolate
        "Night\u200dHawks",        // zero-width joiner
        "\ufeffNight",             // byte-order mark
        "Night\nHawks",
        "Night\x07Hawks",
        "Night\0Hawks"s,
        "Night\x85Hawks",  // a lone byte
        "Night\u0085Hawks",
        "\xc0\xafNight",  // an overlong slash
        "\xed\xa0\x80",   // a surrogate
        "Night\xe6\x97",  // cut short
        std::string(17, 'x'),
    };
    for (const auto& name : bad) EXPECT_FALSE(isValidName(name, kLongestGuildName)) << name;
    EXPECT_TRUE(isValidName(std::string(kLongestGuildName, 'x'), kLongestGuildName));
}

TEST(PlayerTextsTest, NamesThatDifferOnlyInCaseOrWidthAreTheSame) {
    for (const auto& copy : {"veteran", "VETERAN", "ＶＥＴＥＲＡＮ", "ｖeteran"}) {
        EXPECT_EQ(nameKey(copy), nameKey("Veteran")) << copy;
    }
    EXPECT_EQ(nameKey("IRON BROTHERHOOD"), nameKey("Iron\u3000Brotherhood"));
    EXPECT_EQ(nameKey("ÉLAN ΑΕΤΟΣ ОРЁЛ"), nameKey("élan αετος орёл"));
    EXPECT_NE(nameKey("Veteran"), nameKey("Veteran2"));
    EXPECT_NE(nameKey("钢铁"), nameKey("钢铁雄鹰"));
}

TEST(PlayerTextsTest, ANoticeHoldsNoControlCharacterAndIsWholeUtf8) {
    EXPECT_TRUE(isValidNotice("", kLongestNotice));
    EXPECT_TRUE(isValidNotice("<y>Sunday raid<|><w>周日 20:30", kLongestNotice));
    for (const auto& bad : {"raid\0"s, "raid\x07"s, "raid\nat nine"s, "raid\r"s, "raid\t"s, "raid\x7f"s, "raid\xff"s,
                            "raid\xe6\x97"s, std::string(kLongestNotice + 1, 'x')}) {
        EXPECT_FALSE(isValidNotice(bad, kLongestNotice)) << bad;
    }
}

}  // namespace
}  // namespace korvane::player_texts
