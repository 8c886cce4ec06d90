#include <gtest/gtest.h>

#include "app/comm/PlayerTexts.h"

namespace korvane::player_texts {
namespace {

using namespace std::string_literals;

bool alike(std::string_view one, std::string_view other) {
    return mistakable(nameKey(one), nameKey(other));
}

TEST(PlayerTextsTest, ANameShowsAsItReadsAndNothingHidesInIt) {
    for (const auto& good :
         {"Falcon"s, "钢铁 雄鹰"s, "<ff0000>Veteran"s, "Ｆａｌｃｏｎ"s, "Élan"s, "E\u0301lan"s, "007"s, "Ca  det"s}) {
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
        "Cadet ",  // white space at either end
        " Cadet",
        "Cadet\u3000",
        "\u3000\u3000\u3000",  // only ideographic spaces
        "\u2800\u2800\u2800",  // only braille blanks
        "\u0301\u0301\u0301",  // only combining marks
        "\u0301Cadet",         // a combining mark that stands on nothing
        "!!! ...",             // neither a letter nor a digit
    };
    for (const auto& name : bad) EXPECT_FALSE(isValidName(name, kLongestGuildName)) << name;
    EXPECT_TRUE(isValidName(std::string(kLongestGuildName, 'x'), kLongestGuildName));
}

TEST(PlayerTextsTest, NamesThatDifferOnlyInCaseOrWidthAreTheSame) {
    for (const auto& copy : {"veteran", "VETERAN", "ＶＥＴＥＲＡＮ", "ｖeteran"}) {
        EXPECT_TRUE(alike(copy, "Veteran")) << copy;
    }
    EXPECT_TRUE(alike("IRON BROTHERHOOD", "Iron\u3000Brotherhood"));
    EXPECT_TRUE(alike("ÉLAN ΑΕΤΟΣ ОРЁЛ", "élan αετος орёл"));
    EXPECT_FALSE(alike("Veteran", "Veteran2"));
    EXPECT_FALSE(alike("Cadet", "Cadets"));
    EXPECT_FALSE(alike("Ca det", "Cadet"));
}

TEST(PlayerTextsTest, NamesThatLookTheSameInAnotherScriptOrWithMoreSpacesAreTheSame) {
    const std::pair<const char*, const char*> look_alikes[] = {
        {"C\u0430d\u0435t", "Cadet"},                   // Cyrillic a and e
        {"\u0406ron Brotherhood", "Iron Brotherhood"},  // Cyrillic I
        {"\u0392\u0395\u0391\u03a1", "BEAP"},           // Greek capitals
        {"lron Brotherhood", "Iron Brotherhood"},       // a small L
        {"Ca  det", "Ca det"},                          // a run of spaces
        {"Iron\u3000\u3000Brotherhood", "iron brotherhood"},
        {"Ｃａｄｅｔ", "cadet"},
    };
    for (const auto& [copy, name] : look_alikes) EXPECT_TRUE(alike(copy, name)) << copy << " as " << name;
    EXPECT_FALSE(alike("钢铁", "钢铁雄鹰"));
}

TEST(PlayerTextsTest, ANoticeHoldsNoControlCharacterAndIsWholeUtf8) {
    EXPECT_TRUE(isValidNotice("", kLongestNotice));
    EXPECT_TRUE(isValidNotice("<y>Sunday raid<|><w>周日 20:30", kLongestNotice));
    for (const auto& bad :
         {"raid \u202eenin ta"s, "\u2067raid"s, "raid\u200f"s, "raid\0"s, "raid\x07"s, "raid\nat nine"s, "raid\r"s,
          "raid\t"s, "raid\x7f"s, "raid\xff"s, "raid\xe6\x97"s, std::string(kLongestNotice + 1, 'x')}) {
        EXPECT_FALSE(isValidNotice(bad, kLongestNotice)) << bad;
    }
    EXPECT_EQ(withoutDirectionMarks("raid \u202eenin ta\u202c, \u2067周日\u2069"), "raid enin ta, 周日");
}

}  // namespace
}  // namespace korvane::player_texts
