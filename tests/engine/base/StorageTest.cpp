/*
 * Checks that stored values can be read back by a second Storage on the same file, and that an
 * unreadable file is kept under another name.
 */
#include "engine/base/Storage.h"
#include "tests/support/base/RuntimeTest.h"

namespace engine {
namespace {

TEST(Storage, ValuesSurviveInAFileThatOnlyItsOwnerReads) {
    const support::TempFolder folder;
    const auto file = folder.path() / "new/storage.json";
    // One more than 2^53, so the id would come back changed if it were stored as a double.
    constexpr std::int64_t kLargeId = (std::int64_t{1} << 53) + 1;
    Storage first(file);
    first.set("id", kLargeId);
    first.set("volume", 1.0);
    first.set("name", "猎鹰");

    // The first Storage is still alive here, so set must have written the file already.
    const Storage second(file);
    EXPECT_EQ(second.get<std::int64_t>("id"), kLargeId);
    EXPECT_EQ(second.get<double>("volume"), 1.0);
    EXPECT_EQ(second.get<std::string>("name"), "猎鹰");
    EXPECT_EQ(second.get<bool>("name"), std::nullopt);
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
}

TEST(Storage, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const support::TempFolder folder;
    // The first text is cut short; the second is valid JSON but holds a list, not named values.
    // Both rounds use the same file name, so the second copy needs a number to keep from replacing
    // the first.
    for (const auto* damaged : {R"({"a": 1, "b)", "[1]"}) {
        Storage storage(folder.write("storage.json", damaged));
        EXPECT_EQ(storage.get<std::int64_t>("a"), std::nullopt);
        storage.set("a", true);
    }
    EXPECT_EQ(readFile(folder.path() / "storage.json.damaged"), R"({"a": 1, "b)");
    EXPECT_EQ(readFile(folder.path() / "storage.json.damaged2"), "[1]");
}

}  // namespace
}  // namespace engine
