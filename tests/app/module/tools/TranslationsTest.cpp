/*
 * Follows translatable texts out of the game and back: which texts qualify, how they are escaped
 * and encoded, how the export lists them, how a translated file is read, and how the game's own
 * file is written. Lines are columns split by tabs, and so escaping, quoting and key checks have
 * to agree between export and import. Everything runs on strings in memory.
 */
#include <gmock/gmock.h>

#include "app/module/tools/Translations.h"
#include "tests/support/base/RuntimeTest.h"

namespace korvane::translations {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Translations, OnlyTextsWithAWideCharacterAreTranslatable) {
    EXPECT_TRUE(isTranslatable("确定"));
    EXPECT_TRUE(isTranslatable("Lv.级"));
    // Plain letters, blanks and placeholders alone leave nothing to translate.
    for (const auto* text : {"", "  \n", "OK", "%d/%s"}) EXPECT_FALSE(isTranslatable(text)) << text;
}

TEST(Translations, EscapingKeepsTabsBreaksAndALiteralBackslashN) {
    // Holds a real tab, a real line break, a backslash followed by the letter n, and a backslash
    // at the very end. Doubling the backslashes keeps the third from coming back as a line break.
    const std::string text = "一\t二\n三\\n四\\";
    EXPECT_EQ(escape(text), "一\\t二\\n三\\\\n四\\\\");
    EXPECT_EQ(unescape(escape(text)), text);
    // A raw tab would split the text into two columns.
    EXPECT_EQ(escape(text).find('\t'), std::string::npos);
}

TEST(Translations, ALanguageIsOnePlainFolderName) {
    EXPECT_TRUE(isLanguageName("fr"));
    // The name becomes part of a path, so separators, a drive's colon, dots that lead elsewhere
    // and a line break are refused.
    for (const auto* name : {"", ".", "..", "../x", "a/b", "a\\b", "c:", "a\nb"}) EXPECT_FALSE(isLanguageName(name));
}

TEST(Translations, GbkComesBackAndACharacterItCannotHoldIsNamed) {
    EXPECT_EQ(fromGbk(toGbk("确定\tOK")), "确定\tOK");
    // The bytes are compared as well, since a round trip would also succeed if both directions
    // made the same mistake.
    EXPECT_EQ(toGbk("确"), "\xc8\xb7");
    // The message quotes just the line with the character that does not fit, not its neighbours.
    EXPECT_THAT([] { toGbk("好\n坏😀\n好"); }, support::failsWith("GBK cannot hold the text 坏😀"));
}

TEST(Translations, ATextInManyPlacesIsExportedOnceWithEachPlace) {
    Items items;
    for (const auto* place : {"A.xml", "B.xml", "C.xml"}) items.add("确定", place);
    items.add("OK", "D.xml");
    items.add("排\t名", "E.xml");
    // The third column is left empty for the translation, and the places follow it. "OK" does not
    // appear, and the tab inside the last text is written as \t so that the columns hold.
    EXPECT_EQ(exportText(items.list(false), true),
              "38cf16f2204ffab8a6e0187070558721\t确定\t\tA.xml\tB.xml\tC.xml\n"
              "1c6942d0dc5603005ca669c4706891fd\t排\\t名\t\tE.xml");
}

TEST(Translations, AnImportTakesOnlyKnownKeysAndKeepsPlaceholders) {
    // The texts as exported, by key; a translation is measured against them.
    const std::map<std::string, std::string> source{{"5", "第%d关"}, {"10", "$name说"}, {"11", "空"}};
    const Kind& errors = *kindNamed("error_lang");
    Imported result;
    readTranslated(
        "5\t第%d关\tStage %d\n"
        "10\t$name说\t$who says\n"
        "11\t空\t\n"
        "12\t无\tNone\n"
        "x');\t坏\tBad\n",
        "error_lang.txt", source, errors, result);
    // Of five lines one gets in. Key 10 turned $name into $who, 12 was never exported and x'); is
    // no number, so these are refused with their line; the empty translation of 11 is merely
    // counted.
    EXPECT_THAT(result.entries, ElementsAre(std::pair<const std::string, std::string>("5", "Stage %d")));
    EXPECT_EQ(result.untranslated, 1);
    EXPECT_THAT(result.refused, ElementsAre(HasSubstr("error_lang.txt:2: the translation's $names"),
                                            HasSubstr("error_lang.txt:4: the export has no such key"),
                                            HasSubstr("error_lang.txt:5: the key is not of this kind")));
    // A later file replaces the lines of the same key.
    readTranslated("5\t第%d关\tLevel %d\n10\t$name说\t$name says", "diff_error_lang.txt", source, errors, result);
    EXPECT_EQ(result.entries.at("5"), "Level %d");
    // The refusal of key 10 in the first file is not final: a corrected line in a later one is
    // taken.
    EXPECT_EQ(result.entries.at("10"), "$name says");
}

TEST(Translations, ACellThatTheSpreadsheetQuotedComesBackAsTheTranslatorWroteIt) {
    // Outer quotes are removed, and doubled inner ones halved, only if a cell both begins and ends
    // with a quote. A quote on one side, quotes in the middle or a single quote character are the
    // translator's own and stay.
    const struct {
        const char* cell;
        const char* text;
    } cases[]{
        {R"("Say ""hi""")", R"(Say "hi")"},
        {R"("a, b")", "a, b"},
        {R"("")", ""},
        {R"(He said "go")", R"(He said "go")"},
        {R"("Open)", R"("Open)"},
        {R"(Two "" marks)", R"(Two "" marks)"},
        {R"(")", R"(")"},
    };
    for (const auto& [cell, text] : cases) EXPECT_EQ(unquoted(cell), text) << cell;
    // Through an import, a quoted translation keeps its inner quotes once.
    const std::map<std::string, std::string> source{{"OK", "确定"}};
    Imported result;
    readTranslated("OK	确定	\"Press \"\"OK\"\"\"\n", "code_lang.txt", source, *kindNamed("code_lang"), result);
    EXPECT_EQ(result.entries.at("OK"), R"(Press "OK")");
}

TEST(Translations, TheGamesFileListsItsKeysAndNumbersInTheirOrder) {
    // The map sorts its keys as text, -1, 10, 2, while the file has to list them as numbers: -1,
    // 2, 10.
    const std::map<std::string, std::string> entries{{"10", "Ten"}, {"2", "Two"}, {"-1", "Less"}};
    EXPECT_EQ(gameFile(entries, *kindNamed("error_lang")),
              "{\n\t\"-1\": \"Less\",\n\t\"2\": \"Two\",\n\t\"10\": \"Ten\"\n}\n");
    EXPECT_EQ(gameFile({{"B", "b"}, {"A", "a"}}, *kindNamed("code_lang")), "{\n\t\"A\": \"a\",\n\t\"B\": \"b\"\n}\n");
}

TEST(Translations, TheKeysOfEachKind) {
    // A ui_lang key is 32 hexadecimal digits in small letters, a code_lang key a plain identifier,
    // and an error_lang key a whole number, which rules out 1e3 and the empty text.
    const struct {
        const char* kind;
        const char* key;
        bool good;
    } cases[]{
        {"ui_lang", "c2bb68d9e0a4d9e2d5f97da2c5a5a0e3", true},
        {"ui_lang", "C2BB68D9E0A4D9E2D5F97DA2C5A5A0E3", false},
        {"ui_lang", "c2bb", false},
        {"code_lang", "RENAME_COST", true},
        {"code_lang", "a'] = os", false},
        {"error_lang", "10", true},
        {"error_lang", "1e3", false},
        {"error_lang", "", false},
    };
    for (const auto& [kind, key, good] : cases) EXPECT_EQ(isKey(*kindNamed(kind), key), good) << kind << " " << key;
}

}  // namespace
}  // namespace korvane::translations
