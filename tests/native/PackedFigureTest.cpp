#include <zip.h>

#include "engine/animation/ArmatureData.h"
#include "native/standin/PackedFigure.h"
#include "tests/support/stage/StageTest.h"

namespace korvane {
namespace {

using namespace engine;

class PackedFigureTest : public support::StageTest {
protected:
    /// Packs the files of a baked figure, and gives its name.
    std::string pack(const std::string& prefix = "") {
        std::filesystem::recursive_directory_iterator files(resourceFolder());
        const Path model =
            *std::ranges::find(files, Path(".ExportJson"), [](const Path& file) { return file.extension(); });
        auto* zip = zip_open(archive.c_str(), ZIP_CREATE, nullptr);
        for (const auto* ending : {".ExportJson", ".plist", ".png"}) {
            const auto file = Path(model).replace_extension(ending);
            const auto name = prefix + file.filename().string();
            const auto index = zip_file_add(zip, name.c_str(), zip_source_file(zip, file.c_str(), 0, 0), 0);
            zip_file_set_encryption(zip, index, ZIP_EM_AES_256, "secret");
        }
        EXPECT_EQ(zip_close(zip), 0);
        return model.stem();
    }

    auto filesInDataFolder() const { return std::ranges::distance(std::filesystem::directory_iterator(folder.path())); }

    const Path archive = folder.path() / "figure.opp";
};

TEST_F(PackedFigureTest, ItOpensWithItsPasswordOnlyAndLeavesNothingBehind) {
    const auto name = pack();
    EXPECT_THAT([&] { loadPackedFigure(archive, name, "guess"); }, support::failsWith("figure.opp"));
    loadPackedFigure(archive, name, "secret");
    EXPECT_TRUE(findArmature(name));
    EXPECT_EQ(filesInDataFolder(), 1);
}

TEST_F(PackedFigureTest, AnEntryCannotLeaveItsFolder) {
    const auto name = pack("../");
    EXPECT_THAT([&] { loadPackedFigure(archive, name, "secret"); }, support::failsWith("no plain file name"));
    EXPECT_EQ(filesInDataFolder(), 1);
}

}  // namespace
}  // namespace korvane
