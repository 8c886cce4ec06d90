/*
 * Packs a small figure into an encrypted zip, loads it with loadPackedFigure and counts the pixels
 * it draws. Each test calls pack first, since that writes the archive which the load then opens.
 */
#include <zip.h>

#include "engine/animation/Armature.h"
#include "native/standin/PackedFigure.h"
#include "tests/support/stage/PixelTest.h"

namespace korvane {
namespace {

using namespace engine;

// The names link the three packed files: the bone's #body.png is a frame of block.plist, which
// cuts it from block.png.
constexpr auto kFigure = R"({"name": "block", "size": [8, 8], "anchor": [0, 0], "sheet": "block.plist",
    "bones": [{"name": "body", "pos": [0, 0], "picture": "#body.png"}], "movements": []})";
constexpr auto kSheet = R"(<plist><dict>
    <key>frames</key><dict><key>body.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></dict>
    <key>metadata</key><dict><key>textureFileName</key><string>block.png</string></dict></dict></plist>)";

class PackedFigureTest : public support::PixelTest {
protected:
    /// Packs the figure "block", a red square, with `prefix` before the name of each entry.
    void pack(const std::string& prefix = "") const {
        const support::TempFolder sources;
        sources.write("block.ExportJson", kFigure);
        sources.write("block.plist", kSheet);
        Bitmap(8, 8, support::kRed).save(sources.path() / "block.png");
        auto* zip = zip_open(archive.c_str(), ZIP_CREATE, nullptr);
        for (const auto& entry : std::filesystem::directory_iterator(sources.path())) {
            const auto& file = entry.path();
            const auto name = prefix + file.filename().string();
            const auto index = zip_file_add(zip, name.c_str(), zip_source_file(zip, file.c_str(), 0, 0), 0);
            zip_file_set_encryption(zip, index, ZIP_EM_AES_256, "secret");
        }
        // libzip reads the added files only when zip_close writes the archive, so the sources
        // folder must still exist here.
        ASSERT_EQ(zip_close(zip), 0);
    }

    const Path archive = folder.path() / "figure.opp";
};

TEST_F(PackedFigureTest, ItOpensWithItsPasswordOnly) {
    pack();
    EXPECT_THAT([&] { loadPackedFigure(archive, "block", "guess"); }, support::failsWith("figure.opp"));
    loadPackedFigure(archive, "block", "secret");
    scene->add<Armature>("block")->pos(100, 100);
    draw();
    // The 8 by 8 square covers 64 pixels when drawn unscaled and wholly in view.
    EXPECT_EQ(count(support::kRed), 64);
}

TEST_F(PackedFigureTest, AnEntryCannotLeaveItsFolder) {
    pack("../");
    EXPECT_THAT([&] { loadPackedFigure(archive, "block", "secret"); }, support::failsWith("no plain file name"));
    // From a folder directly under unpacked, the entry ../block.png would land at this path. The
    // password is right, so the refusal rests on the entry's name.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "unpacked/block.png"));
}

}  // namespace
}  // namespace korvane
