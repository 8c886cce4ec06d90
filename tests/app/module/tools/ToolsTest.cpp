// The picture check, the word pictures' copies and sheet, and the network bench over the fake second stack.

#include <gmock/gmock.h>

#include "app/module/tools/OuterNet.h"
#include "app/module/tools/TestScene.h"
#include "app/module/tools/ToolScene.h"
#include "app/module/tools/WordPictures.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureCache.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Creates the parent folders first, so a test can name a deep path in one call. A second call on
// the same path replaces the content.
void touch(const Path& file, std::string_view content = "x") {
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomically(file, content);
}

TEST(UiUseCheck, APictureIsUsedWhenAnyProjectsLayoutNamesItExactly) {
    support::TempFolder folder;
    const auto projects = folder.path() / "projects";
    // Four ways to name a picture: plainly, with a choice in braces that stands for entry_nice.png
    // and entry_equip.png, with a leading # that does not count as part of the name, and in a
    // deeper folder, which is no use of an inner.png directly below ui/shop.
    touch(projects / "shop/layouts/Shop.xml",
          R"(<Layout><Image picture="ui/shop/both.png"/><Button picture="ui/shop/entry_{nice|equip}.png"/>)"
          R"(<Sprite picture="#ui/shop/framed.png"/><Image picture="ui/shop/deep/inner.png"/></Layout>)");
    // Use in another project counts too, from a nested layout folder and through an attribute
    // other than picture. ui/mail/other.png lies below another sub-folder, so it does not cover
    // the other.png of the shop.
    touch(projects / "mail/layouts/parts/Mail.xml",
          R"(<Layout><Image picture="ui/shop/both.png" pressed="ui/shop/pressed.png"/>)"
          R"(<Image picture="ui/mail/other.png"/></Layout>)");
    // A project without the sub-folder holds none of its pictures.
    touch(projects / "login/layouts/Login.xml", R"(<Layout><Image picture="ui/login/bg.png"/></Layout>)");
    const auto resources = folder.path() / "res/ui/shop";
    // Both.png differs from the used both.png by its capital alone, and the comparison is exact.
    for (const auto* name : {"both.png", "entry_nice.png", "entry_equip.png", "framed.png", "pressed.png", "Both.png",
                             "inner.png", "other.png", "unused.jpg"}) {
        touch(resources / name);
    }
    // A folder among the resources is not a picture and must not turn up in the list of unused
    // ones.
    std::filesystem::create_directories(resources / "deep");

    const auto use = ToolScene::uiUseCheck("shop", resources, projects);
    // The result is sorted by character code, which puts the capital B before the small letters.
    EXPECT_THAT(use.unused, ElementsAre("Both.png", "inner.png", "other.png", "unused.jpg"));
    EXPECT_EQ(ToolScene::report(use).substr(0, 2), "--");
    EXPECT_THAT(ToolScene::report(use), HasSubstr("\nBoth.png\ninner.png\nother.png\nunused.jpg\ndone!\n"));
}

TEST(UiUseCheck, RefusesWhatWouldMakeEveryPictureLookUnused) {
    support::TempFolder folder;
    touch(folder.path() / "projects/shop/layouts/Shop.xml", R"(<Layout><Image picture="ui/shop/a.png"/></Layout>)");
    touch(folder.path() / "res/a.png");
    // Each case spoils one input: no projects folder, no resource folder, no project that uses the
    // sub-folder, and a name that climbs out of its parent. An empty set of used names would
    // otherwise report the whole folder as unused.
    const struct {
        std::string_view sub;
        Path resources;
        Path projects;
        std::string_view message;
    } cases[] = {
        {"shop", folder.path() / "res", folder.path() / "none", "there is no folder of UI projects"},
        {"shop", folder.path() / "gone", folder.path() / "projects", "there is no resource folder"},
        {"mail", folder.path() / "res", folder.path() / "projects", "no UI project holds pictures below ui/mail/"},
        {"../shop", folder.path() / "res", folder.path() / "projects", "is no sub-folder name"},
    };
    for (const auto& one : cases) {
        try {
            ToolScene::uiUseCheck(one.sub, one.resources, one.projects);
            // Reached when the check returns instead of throwing; the expected message then tells
            // which case it was.
            ADD_FAILURE() << one.message;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(one.message));
        }
    }
}

TEST(WordPictures, GoOutByTheListAndComeBackIntoTheLanguagesFolderOnly) {
    support::TempFolder folder;
    const auto game = folder.path() / "game";
    // Of the four files three go out. city/unlisted.png is left behind because its name is not on
    // the list, while the font folder takes a picture of any name.
    touch(game / "city/league_open.png", "league");
    touch(game / "city/unlisted.png");
    touch(game / "ui/asset/loading3.jpg", "loading");
    touch(game / "ui/font/anything.png", "font");
    const auto pictures = folder.path() / "fr/pic";
    EXPECT_EQ(word_pictures::exportPictures(game, pictures), 3);
    EXPECT_EQ(readFile(pictures / "city/league_open.png"), "league");
    // The leading ui/ is dropped on the way out: ui/font/anything.png becomes font/anything.png.
    EXPECT_EQ(readFile(pictures / "font/anything.png"), "font");
    EXPECT_FALSE(std::filesystem::exists(pictures / "city/unlisted.png"));
    // A listed folder is created even if the game has no picture for it.
    EXPECT_TRUE(std::filesystem::is_directory(pictures / "battle_ctrl"));

    // Plays the translator's part: one picture is redrawn and a whole folder is missing from what
    // comes back.
    touch(pictures / "city/league_open.png", "ligue");
    std::filesystem::remove_all(pictures / "asset");
    const auto language = folder.path() / "resources/lang/fr";
    const auto copied = word_pictures::importPictures(pictures, language);
    EXPECT_EQ(copied.at("city"), 1);
    // A missing folder counts as 0 copies and does not stop the import.
    EXPECT_EQ(copied.at("asset"), 0);
    EXPECT_EQ(readFile(language / "city/league_open.png"), "ligue");
    // The import writes to the language's folder, and the game's own picture keeps its content.
    EXPECT_EQ(readFile(game / "city/league_open.png"), "league");
}

TEST(WordPictures, AFolderAmongTheGamesOwnIsToldApart) {
    support::TempFolder folder;
    const auto game = folder.path() / "game";
    std::filesystem::create_directories(game / "lang");
    // Neither fr folder exists yet, so the answer has to come from the path and not from the disk.
    EXPECT_TRUE(word_pictures::liesWithin(game / "lang/fr", game));
    // The .. is resolved before the comparison, although there is no folder called other.
    EXPECT_TRUE(word_pictures::liesWithin(folder.path() / "other/../game/lang/fr", game));
    // game2 begins with the same letters as game but is another folder, so comparing the paths as
    // plain text would give the wrong answer.
    EXPECT_FALSE(word_pictures::liesWithin(folder.path() / "game2/lang/fr", game));
    EXPECT_FALSE(word_pictures::liesWithin(folder.path() / "resources/lang/fr", game));
}

// Uses the kit's runtime, because the packed sheet is read back through the game's own file search
// and picture cache.
class WordSheet : public support::KitTest {};

TEST_F(WordSheet, PacksEveryPictureIntoASheetThatTheGameReads) {
    const auto fonts = folder.path() / "lang/fr/ui/font";
    // The two pictures differ in size, so the sizes read back at the end show whether the names
    // and the areas of the sheet still belong together.
    engine::Bitmap(30, 20, {255, 0, 0, 255}).save(fonts / "word_a.png");
    engine::Bitmap(12, 40, {0, 0, 255, 255}).save(fonts / "word_b.png");
    // A file that is no picture is passed over, which is why the packer reports 2.
    touch(fonts / "notes.txt");
    // Named apart from the game's own font sheet, which the kit has loaded already.
    EXPECT_EQ(word_pictures::packSheet(fonts, "ui/fr_font/", folder.path() / "lang/fr/fr_font0"), 2);
    const auto plist = readFile(folder.path() / "lang/fr/fr_font0.plist");
    EXPECT_THAT(plist, HasSubstr("<key>ui/fr_font/word_a.png</key>"));
    EXPECT_THAT(plist, HasSubstr("<string>fr_font0.png</string>"));

    // The language's folder joins the search path, so the sheet is found by its bare name, and so
    // is the picture that the plist names.
    runtime.files.prepend(folder.path() / "lang/fr");
    engine::loadSheet("fr_font0.plist");
    // The # asks for a picture out of a loaded sheet, under the key written in its plist.
    const auto a = engine::loadPicture("#ui/fr_font/word_a.png");
    const auto b = engine::loadPicture("#ui/fr_font/word_b.png");
    EXPECT_EQ(a.size(), Size(30, 20));
    EXPECT_EQ(b.size(), Size(12, 40));
}

// Puts a fake network stack in place of the real one for the length of a test. The global hook
// holds a bare pointer to the member, so the destructor's body clears it before the member is
// destroyed.
class NetBench : public support::KitTest {
protected:
    NetBench() { outer::install(&fake); }
    ~NetBench() override { outer::install(nullptr); }

    outer::FakeOuterNet fake;
};

TEST_F(NetBench, AnActionsAnswerGivesItsTextOrToastsItsError) {
    support::CapturedLog log;
    auto bench = make<TestScene>();
    scene->addChild(bench);
    // Joining the scene is enough to send action 100; nothing has been tapped.
    EXPECT_EQ(fake.written.at("ActionId"), 100);
    // Code 0 means success and the text goes to the log; the 7 below is an error, and its message
    // becomes a toast.
    EXPECT_TRUE(fake.answer(100, 0, {"pong"}));
    EXPECT_THAT(log.lines, Contains(HasSubstr("action 100 gave pong")));
    EXPECT_TRUE(fake.answer(100, 7, {}, "no service"));
    EXPECT_THAT(fake.toasts, ElementsAre("no service"));

    bench->removeFromParent();
    frame();
    // The fake still accepts an answer for the removed bench, but the text must not reach the log
    // any more.
    EXPECT_TRUE(fake.answer(100, 0, {"late"}));
    EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("late"))));
}

}  // namespace
}  // namespace korvane
