// The translators' tool: a new language from export to a restart in it, and the files that it refuses.

#include <gmock/gmock.h>

#include "app/config/Config.h"
#include "app/module/tools/Translations.h"
#include "engine/base/Digest.h"
#include "engine/render/Bitmap.h"
#include "engine/widget/ListView.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using translations::fromGbk;

/// The folders outlive the client, which is made before the journey's own members. The translations lie one folder
/// down, so that a name that climbs out of them lands where only this test looks.
struct Folders {
    Folders() { std::filesystem::create_directory(root()); }
    Path root() const { return translations.path() / "lang"; }

    support::TempFolder translations;
    support::TempFolder resources;
};

struct LangJourney : Folders, Journey {
    LangJourney()
        : Journey(
              {.language = "zh",
               .settings = {"game.FIRST_SCENE=LangScene", fmt::format("translation_root={}", Folders::root().string()),
                            fmt::format(R"(resource_paths=["{}"])", Folders::resources.path().string())},
               .check_layouts = true}) {}

    Path fr() const { return root() / "fr"; }

    /// Picks a kind and runs the button, then waits for the log's last word.
    void run(std::string_view kind, std::string_view button) {
        player.tap(fmt::format("listview_type/{}", kind)).tap(button).wait(1);
    }

    std::string lastLog() {
        const auto lines = player.find("listview_log").as<ListView>();
        return support::screen::withoutBlanks(support::screen::textOf(lines->item(lines->itemCount() - 1)));
    }
};

TEST_F(LangJourney, ATranslationGoesOutAndComesBackIntoTheGame) {
    player.awaitStart().expectScene("LangScene").expectShown("InputBox");
    player.type("textField", "../x").tap("btn_1").expectText("is no language name");
    EXPECT_FALSE(std::filesystem::exists(translations.path() / "x"));
    player.tap("listview_lang/#0").type("textField", "fr").tap("btn_1");
    for (const auto* sub : {"export", "translate", "modules", "external", "pic"}) {
        EXPECT_TRUE(std::filesystem::is_directory(fr() / sub)) << sub;
    }
    // A chosen item's background fades in over 0.3 s, and the one chosen before fades out.
    const auto background = [&](std::string_view item) {
        return player.find<Node>(fmt::format("{}/bg", item))->opacity();
    };
    player.wait(0.3);
    EXPECT_EQ(background("listview_lang/#0"), 255);
    EXPECT_EQ(background("listview_lang/#1"), 0) << "Add... is never chosen";
    EXPECT_EQ(background("listview_type/ui_lang"), 255);
    player.tap("listview_type/csv_lang").wait(0.3);
    EXPECT_EQ(background("listview_type/csv_lang"), 255);
    EXPECT_EQ(background("listview_type/ui_lang"), 0);

    // Every text of the game's own fits the spreadsheet, so each export ends clean.
    player.tap("check_use");
    for (const auto* kind : {"code_lang", "csv_lang", "ui_lang"}) {
        run(kind, "btn_export");
        EXPECT_EQ(lastLog(), "done!") << kind;
    }
    const auto exported = fromGbk(readFile(fr() / "export/ui_lang.xls"));
    const auto sign_in = md5Hex("账号登录");
    const auto log_in = md5Hex("登录");
    // One text in two places of a layout: each place is named down to its node.
    EXPECT_THAT(exported, testing::HasSubstr(sign_in + "\t账号登录\t\tLoginScene.xml/panel_account/img_bg\t"
                                                       "LoginScene.xml/panel_guest/img_bg/btn_sdk"));
    EXPECT_THAT(exported, testing::Not(testing::HasSubstr("Language")));
    EXPECT_THAT(fromGbk(readFile(fr() / "export/code_lang.xls")), testing::HasSubstr("MONEY_CHAR\t￥\t\t\n"));

    // A text that GBK cannot hold is named, and no file is written short of it.
    writeFileAtomically(fr() / "external/string_data.json", R"({"ODD": "一", "SIGN": "版权©"})");
    run("c_lang", "btn_export");
    player.expectText("GBK cannot hold the text 版权©");
    EXPECT_EQ(lastLog(), support::screen::withoutBlanks("1 texts cannot be written in GBK, and nothing is written"));
    EXPECT_FALSE(std::filesystem::exists(fr() / "export/c_lang.xls"));

    // The translator fills one line and leaves another.
    writeFileAtomically(fr() / "translate/ui_lang.txt", sign_in + "\t账号登录\tSe connecter\n" + log_in + "\t登录\t\n");
    run("ui_lang", "btn_import");
    player.expectText("1 lines have no translation");
    const auto target = resources.path() / "lang/fr/ui_lang.json";
    EXPECT_EQ(readFile(target), "{\n\t\"" + sign_in + "\": \"Se connecter\"\n}\n");

    // A damaged file changes nothing, and names its line.
    writeFileAtomically(fr() / "translate/ui_lang.txt", sign_in + "\t账号登录\tX\n" + "x'] = os.exit()\tbad\tbad\n");
    run("ui_lang", "btn_import");
    player.expectText("ui_lang.txt:2: the key is not of this kind");
    EXPECT_EQ(lastLog(), support::screen::withoutBlanks("1 lines are refused, and nothing is written"));
    EXPECT_THAT(readFile(target), testing::HasSubstr("Se connecter"));
    player.snapshot("lang-scene");

    // A tab and a literal backslash-n come back as they went.
    writeFileAtomically(fr() / "external/string_data.json", R"({"ODD": "一\t二\\n三"})");
    run("c_lang", "btn_export");
    const auto line = fromGbk(readFile(fr() / "export/c_lang.xls"));
    EXPECT_EQ(line, "ODD\t一\\t二\\\\n三\t\t");
    writeFileAtomically(fr() / "translate/c_lang.txt", "ODD\t一\\t二\\\\n三\tun\\tdeux\\\\ntrois");
    run("c_lang", "btn_import");
    EXPECT_EQ(lastLog(), "done!");
    EXPECT_EQ(readFile(fr() / "modules/c_lang.json"), "{\n\t\"ODD\": \"un\\tdeux\\\\ntrois\"\n}\n");

    // With the difference switch, a second export also writes what is new or changed since the first, and only that.
    writeFileAtomically(fr() / "external/string_data.json", R"({"ODD": "一\t二\\n三", "NEW": "新", "BYE": "再见"})");
    run("c_lang", "btn_export");
    writeFileAtomically(fr() / "external/string_data.json", R"({"ODD": "一\t二\\n三", "NEW": "新的", "ADD": "加"})");
    player.tap("check_diff");
    run("c_lang", "btn_export");
    EXPECT_EQ(fromGbk(readFile(fr() / "export/diff_c_lang.xls")), "ADD\t加\t\t\nNEW\t新的\t\t");
    EXPECT_EQ(fromGbk(readFile(fr() / "export/c_lang.xls")), "ADD\t加\t\t\nNEW\t新的\t\t\nODD\t一\\t二\\\\n三\t\t");

    nextSettings().language = "fr";
    nextSettings().game.FIRST_SCENE = "LoginScene";
    restartClient();
    player.awaitStart()
        .expectScene("LoginScene")
        .expectText("Se connecter")
        .snapshot("lang-fr-login")
        .expectText("登录");
}

TEST_F(LangJourney, WordPicturesGoOutAndComeBackBesideTheGamesOwn) {
    player.awaitStart().expectScene("LangScene").expectShown("InputBox");
    player.type("textField", "fr").tap("btn_1");
    run("word_pic", "btn_export");
    player.expectText("still to be done by hand");
    EXPECT_EQ(lastLog(), "done!");
    const auto pictures = fr() / "pic";
    EXPECT_TRUE(std::filesystem::exists(pictures / "city/league_open.png"));
    EXPECT_TRUE(std::filesystem::exists(pictures / "asset/loading1.jpg"));
    EXPECT_FALSE(std::filesystem::is_empty(pictures / "font"));

    // The designer redraws one picture with words.
    const auto game_font = resourceFolder() / "ui/font/16.png";
    const auto before = readFile(game_font);
    engine::Bitmap(16, 16, {10, 200, 10, 255}).save(pictures / "font/16.png");
    run("word_pic", "btn_import");
    player.expectText("pack fonts");
    EXPECT_EQ(lastLog(), "done!");
    const auto language = resources.path() / "lang/fr";
    EXPECT_EQ(engine::Bitmap::measure(language / "ui/font/16.png"), Size(16, 16));
    EXPECT_THAT(readFile(language / "font0.plist"), testing::HasSubstr("<key>ui/font/16.png</key>"));
    EXPECT_TRUE(std::filesystem::exists(language / "city/league_open.png"));
    EXPECT_EQ(readFile(game_font), before);
    player.snapshot("lang-word-pictures");
}

}  // namespace
}  // namespace korvane
