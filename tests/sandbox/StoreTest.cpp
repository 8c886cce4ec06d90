#include <filesystem>

#include "engine/base/Digest.h"
#include "sandbox/core/Role.h"
#include "sandbox/core/State.pb.h"
#include "sandbox/core/Store.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/base/TempFolder.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

Saved roleOf(const std::string& account, int level) {
    PlayerInfo player;
    player.set_account(account);
    player.set_level(level);
    return {{std::string(kPlayer.name), player.SerializeAsString()}};
}

int levelOf(const std::shared_ptr<const Saved>& saved) {
    return Records(saved).before(kPlayer).level();
}

class StoreTest : public support::RuntimeTest {
protected:
    Path file(std::string_view name) const { return folder.path() / name; }

    support::TempFolder folder;
    support::CapturedLog log;
};

// A file that loads must let every record decode; anything else in a save's place is set aside and spares the rest.
TEST_F(StoreTest, WhatCannotBeLoadedIsSetAsideAndSparesTheRest) {
    const std::string undecodable =
        "\x0a\x05"
        "ab";  // a field that claims more bytes than follow
    {
        Store store(folder.path());
        auto bad_record = roleOf("eve", 1);
        bad_record[std::string(kItems.name)] = undecodable;
        store.save({.accounts = {{"ann", roleOf("ann", 3)}, {"eve", bad_record}},
                    .shared = Saved{{std::string(kPlayer.name), undecodable}}});
    }
    fs::create_directories(file("accounts/dir.save/inner"));
    auto cut = engine::readFile(file("accounts/ann.save"));
    engine::writeFileAtomically(file("accounts/cut.save"), cut.substr(0, cut.size() - 1));

    const Store store(folder.path());
    EXPECT_THAT(store.accounts(), ElementsAre(testing::Key("ann")));
    EXPECT_EQ(levelOf(store.accounts().at("ann")), 3);
    EXPECT_EQ(store.shared(), nullptr);
    for (const auto* name : {"world.save", "accounts/eve.save", "accounts/dir.save", "accounts/cut.save"}) {
        EXPECT_FALSE(fs::exists(file(name))) << name;
        EXPECT_TRUE(fs::exists(file(std::string(name) + ".damaged"))) << name;
    }
    EXPECT_THAT(log.lines, Contains(HasSubstr("its record items does not decode")));
}

TEST_F(StoreTest, ASharedFileThatIsAFolderIsSetAsideAndWrittenAnew) {
    fs::create_directories(file("world.save/inner"));
    {
        Store store(folder.path());
        store.save({.shared = roleOf("world", 2)});
    }
    EXPECT_TRUE(fs::is_directory(file("world.save.damaged")));
    EXPECT_EQ(levelOf(Store(folder.path()).shared()), 2);
}

Store::Change changeOfAll(int level) {
    return {.accounts = {{"ann", roleOf("ann", level)}, {"bob", roleOf("bob", level)}}, .shared = roleOf("all", level)};
}

std::vector<int> levelsOfAll(const Store& store) {
    return {levelOf(store.accounts().at("ann")), levelOf(store.accounts().at("bob")), levelOf(store.shared())};
}

// A change to several files never leaves one with the old state and another with the new: one cut short by a crash
// is finished on the next start, and one whose file cannot be written is undone.
TEST_F(StoreTest, AChangeToSeveralFilesIsKeptWholeOrNotAtAll) {
    Store(folder.path()).save(changeOfAll(1));
    {
        // As a crash leaves it: the journal is written, and only the first file after it.
        Store(folder.path()).save({.accounts = {{"ann", roleOf("ann", 2)}}});
        Journal journal;
        for (auto& [account, records] : changeOfAll(2).accounts) {
            SavedRecords content;
            content.mutable_records()->insert(records.begin(), records.end());
            (*journal.mutable_accounts())[account] = md5Hex(content.SerializeAsString()) + content.SerializeAsString();
        }
        SavedRecords shared;
        shared.mutable_records()->insert({std::string(kPlayer.name), roleOf("all", 2).begin()->second});
        journal.set_shared(md5Hex(shared.SerializeAsString()) + shared.SerializeAsString());
        engine::writeFileAtomically(file("changes.journal"),
                                    md5Hex(journal.SerializeAsString()) + journal.SerializeAsString());
    }
    EXPECT_THAT(levelsOfAll(Store(folder.path())), ElementsAre(2, 2, 2));
    EXPECT_FALSE(fs::exists(file("changes.journal")));

    Store store(folder.path());
    fs::create_directories(file("accounts/bob.save.new/in-the-way"));
    EXPECT_ANY_THROW(store.save(changeOfAll(3)));
    EXPECT_THAT(levelsOfAll(store), ElementsAre(2, 2, 2));
    EXPECT_THAT(levelsOfAll(Store(folder.path())), ElementsAre(2, 2, 2));
    EXPECT_FALSE(fs::exists(file("changes.journal")));
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("set aside"))));
}

}  // namespace
}  // namespace sandbox
