/*
 * Checks that prepareDataFolder makes a missing folder, accepts an existing one, and otherwise
 * throws a one-line message with the path and the reason.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "tests/support/base/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Files, ADataFolderIsMadeWhenMissingAndLeftEmpty) {
    const support::TempFolder folder;
    const auto data = folder.path() / "new/data";
    prepareDataFolder(data);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_empty(data));
    // The second call finds the folder in place and must accept it without throwing.
    prepareDataFolder(data);
}

TEST(Files, ADataFolderThatCannotHoldFilesIsRefusedWithItsReason) {
    const support::TempFolder folder;
    const auto file = folder.write("in-the-way", "");
    const std::pair<Path, std::string> cases[] = {
        {file, "in-the-way: is no folder, so it cannot hold the user data"},
        {file / "data", "in-the-way/data: cannot be made for the user data: Not a directory"},
        // Not even the superuser may add a file here.
        {"/proc", "/proc: cannot hold the user data: "},
    };
    for (const auto& [data, reason] : cases) {
        try {
            prepareDataFolder(data);
            ADD_FAILURE() << data << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos) << "one line";
        }
    }
}

}  // namespace
}  // namespace engine
