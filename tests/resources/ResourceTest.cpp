/*
 * Checks the game's real resources: that names in code and layouts exist, that pictures can be
 * measured and stay near the size bound, and that the shared styles load. One further test bakes a
 * small tree of its own to prove that ReferenceCheck reports what it should and nothing else.
 * main() takes the checkout's root from the command line and sets it before the tests run, since
 * they find the sources through it.
 */
#include <gmock/gmock.h>

#include "engine/display/Snapshot.h"
#include "engine/layout/Layout.h"
#include "engine/render/Bitmap.h"
#include "tests/resources/ReferenceCheck.h"
#include "tests/support/stage/StageTest.h"
#include "tools/bake/Baker.h"

namespace support {
namespace {

/// The root of the checkout, from the command line.
engine::Path checkout;

using ResourceTest = StageTest;

TEST_F(ResourceTest, EverythingThatCodeAndLayoutsNameExists) {
    ReferenceCheck check(engine::resourceFolder());
    const bake::Sources code({checkout / "src"});
    for (const auto& file : code.all()) {
        if (file.name.ends_with(".cpp") || file.name.ends_with(".h")) check.checkCode(file);
    }
    // Goes through the source layouts for their names, while the check itself reads the baked
    // ones.
    for (const auto& file : bake::Sources({checkout / "res"}).under("layouts", ".xml"))
        check.checkLayout(std::string(file.below("layouts")));
    // One failure for each problem, so that a single run shows them all.
    for (const auto& problem : check.problems) ADD_FAILURE() << problem;
}

TEST_F(ResourceTest, TheCheckFindsWhatIsMissingAndPassesOverTheRest) {
    folder.write("res/texts.tsv", "YES\t是\tYes");
    folder.write("res/english.tsv", "买\\n入\tBuy");
    // Both pictures are baked but the sheet holds only a1, so "#ui/a1.png" passes and "#ui/a2.png"
    // is a file that no sheet holds.
    folder.write("res/art.xml", R"(<Art><Picture name="ui/{a1,a2}.png" size="2"><Group/></Picture>
        <Sheet name="sheet" pictures="ui/a1.png"/></Art>)");
    folder.write("res/layouts/Broken.xml", "<Layout><Txet/></Layout>");
    // The repeat yields a1, a2 and a3, of which a3 does not exist. Of the three texts the first is
    // translated, the second is not and OK has no Chinese.
    folder.write("res/layouts/Shop.xml", R"(<Layout>
        <Button repeat="3" picture="ui/a{i}.png" text="{买\n入|卖|OK}"/></Layout>)");
    const auto code = folder.write("Shop.cpp", R"cpp(
        load("Shop.csb", "Gone.csb", "#ui/a1.png", "#ui/a2.png", "ui/a2.png", "ui/b.png");
        load(stem + ".png", stem + "2.png", "a1.png", "c.png", format("ui/{}.png", 1'000, '"'));  // "ui/d.png"
        LANG(kind == "x" ? "YES" : "NO", {{"num", 1}}), LANG("RANK_" + rank), LANG(keyOf("z")), LANG("MAYBE");
        save("shot.png");  // not a resource
        playSound("gone"), playSound(name), playSpeech(good ? "hello" : "bye");
    )cpp");
    const auto baked = folder.path() / "baked";
    ASSERT_THAT(bake::bakeResources({.sources = {folder.path() / "res"}, .output = baked}).errors, testing::IsEmpty());
    // Has to come before the check is made, because sheets and layouts are found by name on the
    // search paths.
    runtime.files.prepend(baked);

    ReferenceCheck check(baked);
    check.checkCode({code});
    check.checkLayout("Shop.xml");
    check.checkLayout("Broken.xml");
    using testing::EndsWith;
    // The match is exact, so a false alarm over one of the sound names fails the test just as a
    // missed problem does.
    EXPECT_THAT(
        check.problems,
        testing::UnorderedElementsAre(
            EndsWith("Shop.cpp:2: there is no Gone.xml"), EndsWith("Shop.cpp:2: no sheet holds ui/a2.png"),
            EndsWith("Shop.cpp:2: there is no ui/b.png"), EndsWith("Shop.cpp:3: there is no c.png"),
            EndsWith("Shop.cpp:4: there is no text NO"), EndsWith("Shop.cpp:4: there is no text MAYBE"),
            EndsWith("Shop.cpp:6: there is no music/gone.mp3"), EndsWith("Shop.cpp:6: there is no speech/hello.mp3"),
            EndsWith("Shop.cpp:6: there is no speech/bye.mp3"), "Shop.xml:2: there is no ui/a3.png",
            "Shop.xml:2: no english.tsv has 卖", "Broken.xml:1: unknown element Txet"));
}

/// The client refuses a picture of more pixels than its bound before it decodes it, so none of the game's own may have
/// them; and the bound is no larger than the largest of them needs.
TEST_F(ResourceTest, EveryBakedPictureIsReadAndTheLargestNeedsMostOfTheBound) {
    // Stays 0 when no picture is found, and then the last expectation fails.
    double largest = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::resourceFolder())) {
        const auto extension = file.path().extension();
        if (extension != ".png" && extension != ".jpg") continue;
        try {
            const auto size = engine::Bitmap::measure(file);
            largest = std::max(largest, size.width * size.height);
        } catch (const engine::Error& error) {
            // Reports the picture and goes on, so that one bad file does not hide others.
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(largest, engine::Bitmap::kMaxFilePixels / 2);
}

/// Loading fails when a style has an attribute that its element lacks. The picture is the catalogue of the styles.
TEST_F(ResourceTest, TheSharedStylesSuitTheirElements) {
    // Gallery lies beside the tests and not in the game's resources, so its folder has to join the
    // search paths first.
    runtime.files.prepend(checkout / "tests/resources");
    scene->addChild(engine::loadLayout("Gallery.csb"));
    const auto screens = engine::resourceFolder().parent_path().parent_path() / "screens";
    std::filesystem::create_directories(screens);
    engine::saveStage(screens / "styles.png");
}

}  // namespace
}  // namespace support

int main(int argc, char** argv) {
    // Removes the test library's own flags from argv, so the count below sees only what is left.
    testing::InitGoogleMock(&argc, argv);
    if (argc != 2) {
        fmt::print(stderr, "usage: resource-tests CHECKOUT\n");
        return EXIT_FAILURE;
    }
    // Made absolute at once, so that a later change of the working folder cannot move it.
    support::checkout = std::filesystem::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
