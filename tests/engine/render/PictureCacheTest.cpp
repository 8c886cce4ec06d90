/*
 * Writes pictures, sheets and insets into a temporary folder, loads them by name and checks what
 * comes back, what is reported and what stays decoded. Weak pointers show whether the cache still
 * holds a texture without keeping it alive themselves. The cache lets go of unused pictures when
 * another one is loaded, and sheets give up their pixels when trimSheets runs, so the order of
 * loads, releases and clock steps is part of each test.
 */
#include <SDL_image.h>

#include "engine/render/PictureCache.h"
#include "engine/render/Sdl.h"
#include "engine/render/Sprite.h"
#include "tests/support/base/HostileFiles.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

class PictureCacheTest : public PixelTest {
protected:
    /// A sheet that is red on the left and green on the right. `frames` stands on the second line.
    void writeSheet(std::string_view frames, std::string_view texture = "sheet.png") {
        Bitmap bitmap(2, 1, kRed);
        bitmap.at(1, 0) = kGreen;
        bitmap.save(folder.path() / "ui/sheet.png");
        folder.write("ui/sheet.plist",
                     fmt::format("<plist><dict><key>frames</key><dict>\n{}\n</dict><key>metadata</key><dict>"
                                 "<key>textureFileName</key><string>{}</string></dict></dict></plist>",
                                 frames, texture));
    }

    static std::string entry(std::string_view name, std::string_view box, std::string_view insets = "{0,0,0,0}") {
        return fmt::format(
            "<key>{}</key><dict><key>frame</key><string>{}</string><key>insets</key><string>{}</string></dict>", name,
            box, insets);
    }
};

TEST_F(PictureCacheTest, NamesLeadToFramesAndFiles) {
    writeSheet(entry("ui/a.png", "{{1,0},{1,1}}") + entry("ui/b.png", "{{0,0},{2,1}}", "{1,2,3,4}"));
    writePicture("ui/b.png", 30, 20, kBlue);
    folder.write("insets.json", R"({"ui/b.png": [5, 6, 7, 8]})");
    // Before its sheet is loaded, a frame name yields an empty result here and no exception.
    EXPECT_FALSE(findPicture("#ui/a.png"));
    loadSheet("ui/sheet.plist");

    // The name ui/b.png belongs both to a frame and to a file. With "#" it means the frame, with
    // insets from the sheet; without it the file, with insets from insets.json, and the full path
    // of that file finds the same insets.
    EXPECT_EQ(loadPicture("#ui/b.png").insets, (Insets{1, 2, 3, 4}));
    EXPECT_EQ(loadPicture("ui/b.png").size(), Size(30, 20));
    EXPECT_EQ(loadPicture("ui/b.png").insets, (Insets{5, 6, 7, 8}));
    EXPECT_EQ(loadPicture((folder.path() / "ui/b.png").string()).insets, (Insets{5, 6, 7, 8}));

    // Enlarged, a frame takes nothing from its neighbour in the sheet; and it outlasts the sheet.
    scene->add<Sprite>("ui/a.png")->pos(100, 100).scale(50);
    // No file is called ui/a.png, so the plain name falls back to the frame. The sheet goes before
    // the first draw, so the sprite alone has to keep the pixels.
    unloadSheet("ui/sheet.plist");
    draw();
    // The frame is a single green pixel beside a red one. Enlarged 50 times it must fill exactly
    // 2500 pixels, and red blended in at the edge would lower the count.
    EXPECT_EQ(count(kGreen), 50 * 50);
    EXPECT_FALSE(findPicture("#ui/a.png"));
}

TEST_F(PictureCacheTest, AMissingPictureIsLoggedOnceAndShownAndReported) {
    CapturedLog log;
    const auto sprite = scene->add<Sprite>("#ui/none.png");
    // The same missing name is asked for a second time, yet the log must hold one line.
    sprite->texture("#ui/none.png").pos(100, 100);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("ui/none.png")));
    draw();
    EXPECT_GT(count({255, 0, 255}), 0);
    Inspection seen;
    sprite->inspect(seen);
    // The name is reported without its "#".
    EXPECT_THAT(seen.missing_pictures, ElementsAre("ui/none.png"));
    EXPECT_TRUE(seen.pictures.empty());
}

TEST_F(PictureCacheTest, BrokenSheetsNameTheFileAndLine) {
    const auto good = entry("good.png", "{{0,0},{1,1}}");
    // In order: a box reaching column 3 of a picture 2 wide, a box without width, a coordinate
    // that is no number, a negative inset, an entry without a frame, an entry that is a string, a
    // key without a value, and a tag closed by the wrong name.
    for (const auto& bad :
         {entry("a", "{{1,0},{2,1}}"), entry("a", "{{0,0},{0,1}}"), entry("a", "{{0,0},{1,x}}"),
          entry("a", "{{0,0},{1,1}}", "{0,-1,0,0}"), std::string("<key>a</key><dict/>"),
          std::string("<key>a</key><string/>"), std::string("<key>a</key>"), std::string("<key>a</dict>")}) {
        writeSheet(good + bad);
        EXPECT_THAT([] { loadSheet("ui/sheet.plist"); }, failsWith("ui/sheet.plist:2:")) << bad;
        // The good frame stands before the bad one, so it may already have been read when the
        // fault is found. A sheet that fails must leave none of its frames behind.
        EXPECT_FALSE(findPicture("#good.png"));
    }
    writeSheet(good, "gone.png");
    EXPECT_THAT([] { loadSheet("ui/sheet.plist"); }, failsWith("ui/sheet.plist:3:"));
}

TEST_F(PictureCacheTest, BrokenPicturesNameTheirFileAndFailOnlyOnce) {
    folder.write("junk.png", "not a picture");
    EXPECT_THAT([] { loadPicture("junk.png"); }, failsWith("junk.png"));

    writePicture("good.png", 16, 16, kRed);
    auto bytes = readFile(folder.path() / "good.png");
    // The PNG signature and header chunk take 33 bytes, so the first 40 still tell the size but
    // hold no pixels. The sprite can be created, and the fault comes to light later.
    folder.write("cut.png", bytes.substr(0, 40));
    scene->add<Sprite>("cut.png")->pos(100, 100);
    draw();
    draw();
    // Two draws have used the broken picture, and one report must come of it; the placeholder
    // colour is shown in its place.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("cut.png")));
    EXPECT_GT(count({255, 0, 255}), 0);

    constexpr int kWidthOffset = 16;
    // The width follows the 8-byte signature and the 8 bytes of chunk length and type, highest
    // byte first. Changing that byte turns 16 into 2,130,706,448 pixels.
    bytes[kWidthOffset] = 0x7F;
    folder.write("vast.png", bytes);
    EXPECT_THAT([] { loadPicture("vast.png"); }, failsWith("vast.png"));
}

TEST_F(PictureCacheTest, APictureOfAnotherFormatOrOfTooManyPixelsIsRefusedBeforeItIsDecoded) {
    // The first two hold a format that their extension does not name. 4096 by 2049 is a single row
    // above the limit, which the picture after the loop meets exactly with 4096 * 2048 = 8,388,608
    // pixels.
    const std::pair<std::string, std::string> hostile[] = {
        {"bmp.jpg", bmpHeader(30'000, 30'000)},
        {"gif.png", gifHeader(65'535, 65'535)},
        {"zeros.png", pngOfZeros(16'384, 16'384)},
        {"one-more-row.png", pngOfZeros(4096, 2049)},
        {"arithmetic.jpg", arithmeticJpegHeader(65'500, 65'500)},
    };
    for (const auto& [name, bytes] : hostile) {
        folder.write(name, bytes);
        EXPECT_THAT([&] { loadPicture(name); }, failsWith(name)) << bytes.size() << " bytes";
    }
    // The largest picture that the client reads.
    folder.write("largest.png", pngOfZeros(4096, 2048));
    EXPECT_EQ(Bitmap::load(folder.path() / "largest.png").pixels().size(), Bitmap::kMaxFilePixels);
}

TEST_F(PictureCacheTest, BrokenInsetsNameTheFileAndLine) {
    writePicture("a.png", 4, 4, kRed);
    // The comma before the bracket is the fault, on the second line of the file. The picture
    // itself is sound, so the message has to name insets.json.
    folder.write("insets.json", "{\n\"a.png\": [1, 2,]}");
    EXPECT_THAT([] { loadPicture("a.png"); }, testing::AllOf(failsWith("insets.json"), failsWith("line 2")));
}

TEST_F(PictureCacheTest, ABigPictureIsSharedAndOutlivesItsLastUserUntilOthersLeftUnusedOutweighIt) {
    const auto save = [&](const char* name, int width, int height) {
        // A failed ASSERT_EQ leaves only this lambda, and the test goes on. The temporary bitmap
        // lives until the end of the statement, long enough for the view that SDL reads.
        ASSERT_EQ(IMG_SaveJPG(sdl::view(Bitmap(width, height, kRed)).get(), (folder.path() / name).c_str(), 90), 0);
    };
    save("back.jpg", 600, 400);
    const auto sprite = scene->add<Sprite>("back.jpg");
    sprite->pos(480, 320);
    draw();
    EXPECT_EQ(count(kRed), 600 * 400);
    // A weak pointer, because a shared one would count as a user and keep the texture alive by
    // itself.
    const std::weak_ptr texture = sprite->picture().texture;
    EXPECT_EQ(loadPicture("back.jpg").texture, texture.lock());

    sprite->removeFromParent();
    // A removed node lives until the end of the frame, so the sprite lets go of its picture only
    // after this wait.
    wait(kFrame);
    EXPECT_FALSE(texture.expired()) << "a pop-up opened again would decode its background again";

    // Pictures in use cost the cache nothing, however large.
    save("huge.jpg", 2100, 2100);
    auto huge = loadPicture("huge.jpg").texture;
    EXPECT_FALSE(texture.expired());
    EXPECT_EQ(loadPicture("huge.jpg").texture, huge);

    // Left unused, the huge one outweighs what is kept, and it and the older ones go at the next use of another.
    const std::weak_ptr huge_texture = huge;
    huge.reset();
    save("next.jpg", 300, 300);
    const auto next = loadPicture("next.jpg").texture;
    EXPECT_TRUE(huge_texture.expired());
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(loadPicture("next.jpg").texture, next);
}

TEST_F(PictureCacheTest, SmallPicturesLeftUnusedAreKeptWithinABudgetOfTheirOwn) {
    Bitmap(64, 64, kRed).save(folder.path() / "icon.png");
    const std::weak_ptr icon = loadPicture("icon.png").texture;
    EXPECT_FALSE(icon.expired()) << "an icon shown again would be decoded again";

    // A background left unused does not push the icons out.
    Bitmap(2100, 2100, kGreen).save(folder.path() / "huge.png");
    // The result is dropped at once, which leaves the picture unused. The second call gives the
    // cache a further load at which it could drop something, and the icon must survive that too.
    loadPicture("huge.png");
    loadPicture("huge.png");
    EXPECT_FALSE(icon.expired());

    // A session that shows many icons, each once, keeps no more of them decoded than their budget holds.
    for (int i = 0; i < 600; ++i) {
        const auto name = fmt::format("icon{}.png", i);
        Bitmap(64, 64, kBlue).save(folder.path() / name);
        loadPicture(name);
    }
    // 600 icons of 4096 pixels make about 2.46 million, more than the budget for small pictures.
    // The first icon has waited longest, so it must be gone.
    EXPECT_TRUE(icon.expired());
}

TEST_F(PictureCacheTest, SheetsLeftUndrawnLetTheirPixelsGoBeyondABudgetAndDecodeThemAgain) {
    // Each of 1024 × 400 pixels: two fit the budget, three do not.
    const auto sheet = [&](std::string_view name, Color color) {
        Bitmap(1024, 400, color).save(folder.path() / fmt::format("{}.png", name));
        folder.write(fmt::format("{}.plist", name),
                     fmt::format("<plist><dict><key>frames</key><dict>{}</dict><key>metadata</key><dict>"
                                 "<key>textureFileName</key><string>{}.png</string></dict></dict></plist>",
                                 entry(fmt::format("{}.png", name), "{{0,0},{1024,400}}"), name));
    };
    const Color colors[] = {kRed, kGreen, kBlue};
    std::vector<std::shared_ptr<const Texture>> textures;
    for (int i = 0; i < 3; ++i) {
        const auto name = fmt::format("s{}", i);
        sheet(name, colors[i]);
        loadSheet(name + ".plist");
        // Holding the textures keeps the objects alive, so the test can watch their pixels go and
        // come back.
        textures.push_back(loadPicture(fmt::format("#{}.png", name)).texture);
        // Asking for the pixels decodes them and counts as a use. The three sheets are thus used
        // at 0, 0.5 and 1 second, which settles the order in which they make way.
        textures.back()->pixels();
        // The frames in which the renderer cuts them.
        trimSheets();
        clock.advance(0.5);
    }
    sheet("shared", kWhite);
    // decodeSheet is what sets this sheet apart from the three above: it takes no part in the
    // trimming.
    decodeSheet("shared.plist");
    const auto shared = loadPicture("#shared.png").texture;
    const auto decoded = [&] {
        std::vector<bool> seen;
        for (const auto& texture : textures) seen.push_back(texture->decoded());
        return seen;
    };

    trimSheets();
    EXPECT_THAT(decoded(), ElementsAre(true, true, true)) << "a screen that is coming in decodes each sheet once";
    clock.advance(10);
    trimSheets();
    // All three are now old enough to go, but only the one used longest ago does, since the other
    // two fit the budget.
    EXPECT_THAT(decoded(), ElementsAre(false, true, true));
    EXPECT_TRUE(shared->decoded()) << "a sheet that many screens share stays decoded";

    // Drawn from again, the first comes back whole, and the one drawn from longest ago makes way.
    EXPECT_EQ(textures[0]->pixels().at(5, 5), kRed);
    // Sheet 0 has just been used again, so sheet 1 is now the oldest of the three.
    clock.advance(10);
    trimSheets();
    EXPECT_THAT(decoded(), ElementsAre(true, false, true));
}

}  // namespace
}  // namespace engine
