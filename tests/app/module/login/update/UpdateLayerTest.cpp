/*
 * Runs the update layer against a sandboxed web service and a temporary folder. A case serves and
 * announces packages, calls check(), and then reads the outcome from the screen, the profile and
 * the files. offerUpdate() does both halves with matching data, while entry() and offer() write
 * the announcement by hand where it has to differ from what is served. A check ends with a restart
 * on the new files, with the layer gone and the player back at the start, or, after a failure on
 * Android, with the end of the process.
 */
#include <chrono>
#include <fstream>

#include "app/component/loading/ReleaseLoading.h"
#include "app/config/UpdateFolder.h"
#include "app/config/Url.h"
#include "app/face/MyApp.h"
#include "app/global/profile/GameProfile.h"
#include "app/module/login/update/PackageArchive.h"
#include "app/module/login/update/PackageInstaller.h"
#include "app/module/login/update/UpdateLayer.h"
#include "app/net/MsgCenter.h"
#include "engine/base/Digest.h"
#include "tests/support/base/HostileFiles.h"
#include "tests/support/kit/WebKitTest.h"

namespace korvane {
namespace {

using Files = std::map<std::string, std::string>;
using support::zipArchive;

/// What the process has handed to be written so far, to files or elsewhere.
std::uint64_t bytesWritten() {
    // Linux lists these counters as a name with its colon followed by a number. The one read here
    // counts bytes passed to write calls, whether or not they have reached the disk.
    std::ifstream accounts("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (accounts >> key >> value) {
        if (key == "wchar:") return value;
    }
    // Without the counter the limits below would pass on a difference of 0, so its absence is a
    // failure.
    ADD_FAILURE() << "the system does not tell what the process has written";
    return 0;
}

class UpdateLayerTest : public support::WebKitTest {
protected:
    explicit UpdateLayerTest(std::vector<std::string> overrides = {"platform=ios"})
        : WebKitTest(std::move(overrides)) {}

    // May be called repeatedly in one test, hence the flag is cleared first. The signal is
    // connected before the check begins, so that giving up at once is noticed too. The ampersand
    // in the account shows whether the request encodes it.
    void check() {
        gave_up = false;
        const auto layer = scene->add<UpdateLayer>("ann&co", "kit-ann");
        layer->gave_up.connect(&application, [this] { gave_up = true; });
        layer->checkUpdate();
    }

    void answerWith(std::string body) { sandbox.disturbWeb(url::GET_UPDATE_VERSION, {.body = std::move(body)}); }

    // The package number stands in the third part of a version that also has a letter and an empty
    // part, so v1..7.9 has to be read as 7. Doubled braces come out of the formatting as single
    // ones.
    std::string entry(int number, std::string_view md5, std::size_t size) const {
        return fmt::format(
            R"({{"version_no": "v1..{0}.9", "resource_url": "{1}/packages/{0}.zip", "resource_md5": "{2}", "resource_size": {3}}})",
            number, sandbox.webHost(), md5, size);
    }

    void offer(std::string_view entries) {
        answerWith(fmt::format(R"({{"code": 200, "msg": "", "versions": [{}]}})", entries));
    }

    void acceptFailure() { player.expectText(LANG("UPDATE_FAILED")).tap("btn_1"); }

    // Giving up must take the layer out of the scene and leave the game running, so the player can
    // try again.
    void expectBackAtTheStart() {
        player.waitFor("the layer to give up", [&] { return gave_up; });
        EXPECT_TRUE(scene->children().empty());
        EXPECT_FALSE(stage.ending());
    }

    // Maps each file's path below the root to its content, which lets a whole tree be compared at
    // once. Folders are not listed by themselves.
    static Files filesIn(const Path& root) {
        Files files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.is_regular_file()) files[file.path().lexically_relative(root)] = readFile(file);
        }
        return files;
    }

    void awaitRestart() {
        player.waitFor("a restart", [&] { return stage.ending() == Director::Ending::Restart; });
    }

    // Bound to the application's own profile, so the tests see what the layer stores without
    // loading it again.
    GameProfile& profile = application.profile();
    UpdateFolder updates{folder.path()};
    bool gave_up = false;
};

TEST_F(UpdateLayerTest, InstallsInOrderAndKeepsTheSignInForTheRestart) {
    profile.setUpdateVersion("44");  // Of an earlier build.
    application.net().login_token = "secret";
    // The second package is laid over the first: a.txt is replaced and the file under deep stays.
    // Two dots inside a file name are allowed, unlike a path part made of them.
    sandbox.offerUpdate({1, zipArchive({{"a.txt", "one"}, {"deep/", ""}, {"deep/b..txt", "one"}})});
    sandbox.offerUpdate({2, zipArchive({{"a.txt", "two"}, {"empty", ""}})});
    check();
    awaitRestart();

    const auto request = sandbox.webRequests(url::GET_UPDATE_VERSION).at(0);
    // The last part is 000 and not 44, because an update stored by another build does not count
    // for this one.
    EXPECT_EQ(request.field("version_no"), "20171121.001.000");
    EXPECT_EQ(request.field("account"), "ann&co");
    EXPECT_EQ(profile.getUpdateVersion(), "2");
    EXPECT_EQ(profile.getUpdateAccount(), "kit-ann");
    EXPECT_EQ(profile.getUpdateToken(), "secret");

    // A folder left by another build has to go when the updates are tidied, without harm to the
    // current one.
    writeFileAtomically(folder.path() / "update/20160101-9/a.txt", "of an earlier build");
    updates.tidy();
    EXPECT_EQ(filesIn(updates.current().value()), (Files{{"a.txt", "two"}, {"deep/b..txt", "one"}, {"empty", ""}}));
    // Just the three installed files remain, so neither the downloaded packages nor the old folder
    // are left.
    EXPECT_EQ(filesIn(folder.path() / "update").size(), 3U);
}

TEST_F(UpdateLayerTest, ABadPackageChangesNothing) {
    const auto good = zipArchive({{"a.txt", std::string(200, 'a')}});
    auto damaged = good;
    // The name appears first in the entry's header, so this flips one bit shortly behind it, in
    // the packed data. The archive keeps its length and its outline.
    damaged[damaged.find("a.txt") + 7] ^= 1;
    const auto outside = (folder.path() / "outside").string();
    // Announces the true digest and size of the bytes, so that a refusal can come from the
    // archive's content alone.
    const auto honest = [&](const std::string& bytes) {
        return std::pair(bytes, entry(1, md5Hex(bytes), bytes.size()));
    };
    // The first three announce a wrong digest, a byte too many and a package that is not served.
    // Then come unreadable archives, paths leading out of the folder, and a name used as both file
    // and folder, in either order. The last one is too large by its announcement alone.
    const std::pair<std::string, std::string> cases[] = {
        {good, entry(1, md5Hex("other"), good.size())},
        {good, entry(1, md5Hex(good), good.size() + 1)},
        {good, entry(5, md5Hex(good), good.size())},
        honest("no archive"),
        honest(damaged),
        honest(zipArchive({{"a.txt", "a"}, {"b/../../../outside", "x"}})),
        honest(zipArchive({{outside, "x"}})),
        honest(zipArchive({{"a", "a file"}, {"a/b", "and a folder"}})),
        honest(zipArchive({{"a/b", "a folder"}, {"a", "and a file"}})),
        {good, entry(1, md5Hex(good), PackageInstaller::kMostPackageBytes + 1)},
    };
    // Stored before the files are recorded, so that the application's version is already in the
    // profile when they are compared.
    profile.setVersionApp(GameConfig::VERSION_APP);
    const auto before = filesIn(folder.path());
    for (const auto& [bytes, announced] : cases) {
        SCOPED_TRACE(announced);
        sandbox.offerUpdate({1, bytes});
        // Serving the package also announces it correctly; this replaces that announcement with
        // the one under test.
        offer(announced);
        check();
        acceptFailure();
        expectBackAtTheStart();
        EXPECT_EQ(filesIn(folder.path()), before);
    }
}

TEST_F(UpdateLayerTest, APackageThatWouldUnpackPastItsLimitsIsRefusedAtOnceAndLeavesNothing) {
    constexpr std::uint64_t kGibibyte = 1 << 30;
    constexpr std::uint64_t kMebibyte = 1 << 20;
    std::vector<support::ZeroEntry> many;
    // Nine entries of 30 MiB come to 270 MiB, for the case about the sum.
    for (int i = 0; i < 9; ++i) many.push_back({fmt::format("{}.png", i), 30 * kMebibyte});
    // The archives are small to download and huge to unpack. The last one claims 1000 bytes for an
    // entry of 40 MiB, so the limit has to hold against what really comes out.
    const std::pair<const char*, std::string> cases[] = {
        {"3 GiB of zeros", support::zipOfZeros({{"a.png", 3 * kGibibyte}})},
        {"one entry too large", support::zipOfZeros({{"a.png", kMostEntryBytes + 1}})},
        {"all entries too large", support::zipOfZeros(many)},
        {"more than it says", support::zipOfZeros({{"a.png", 40 * kMebibyte, 1000}})},
    };
    profile.setVersionApp(GameConfig::VERSION_APP);
    const auto before = filesIn(folder.path());
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        sandbox.offerUpdate({1, bytes});
        // Both measures are taken right before the check, so they cover the download and the
        // refusal but not the building of the archives.
        const auto written = bytesWritten();
        const auto start = std::chrono::steady_clock::now();
        check();
        player.expectText(LANG("UPDATE_FAILED"));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        // The bound lies far below the 40 MiB that even the mildest case would unpack, so writing
        // first and deleting afterwards would not pass.
        EXPECT_LT(bytesWritten() - written, 10 * kMebibyte) << bytes.size() << " bytes downloaded";
        acceptFailure();
        expectBackAtTheStart();
        EXPECT_EQ(filesIn(folder.path()), before);
    }
}

TEST_F(UpdateLayerTest, WithNowhereToDownloadItFailsAndDoesNotRestart) {
    sandbox.offerUpdate({1, zipArchive({{"a.txt", "one"}})});
    // A plain file takes the name that the update folder needs, so the folder cannot be made.
    writeFileAtomically(folder.path() / "update", "a file in the way");
    check();
    acceptFailure();
    expectBackAtTheStart();

    check();
    // This time the whole folder vanishes after the check has begun, and the failure must be
    // handled just the same.
    std::filesystem::remove_all(folder.path());
    acceptFailure();
    expectBackAtTheStart();
    EXPECT_EQ(profile.getUpdateVersion(), "000");
}

TEST_F(UpdateLayerTest, AFailureAfterAGoodPackageRestartsOnThatPackage) {
    const auto first = zipArchive({{"a.txt", "one"}});
    sandbox.offerUpdate({7, first});
    // Three versions are announced, but 1.6 has too few parts to count, which is why the player
    // sees 2/2.
    offer(R"({"version_no": "1.6"}, )" + entry(7, md5Hex(first), first.size()) + "," + entry(8, "0", 1));
    sandbox.disturbWeb("/packages/8.zip", sandbox::WebFault::silence());
    check();
    // The second package never answers, so time has to pass until the download is given up.
    player.expectText("2/2").wait(10);
    acceptFailure();
    // Package 7 is already installed, so accepting the failure restarts on it instead of going
    // back to the start.
    awaitRestart();
    EXPECT_EQ(profile.getUpdateVersion(), "7");
    EXPECT_EQ(filesIn(updates.current().value()), (Files{{"a.txt", "one"}}));
}

TEST_F(UpdateLayerTest, AReplyWithNothingToInstallLetsThePlayerStartAgain) {
    // Each reply is paired with the text the player should see, and an empty text means none is
    // expected. One bad element, such as the 3 in the list, spoils the whole reply.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"code": 0, "msg": "ok"})", ""},
        {R"({"code": 1, "msg": "Come back later"})", "Come back later"},
        {R"({"code": 77, "msg": ""})", "could not be read"},
        {"<html>", "Invalid resp!"},
        // A reply of the service that leaves out its code or its message asks for nothing.
        {R"({"code": 201})", ""},
        {R"({"msg": "ok"})", ""},
        {R"({"code": 200, "msg": "ok", "versions": [{"version_no": "1.2"}, 3]})", "Invalid resp!"},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply);
        answerWith(reply);
        check();
        expectBackAtTheStart();
        // Compared in both directions, so the message must also be absent where another one or
        // none is due.
        EXPECT_EQ(player.sees("Invalid resp!"), message == "Invalid resp!");
        // The wait lets the message pass, so that it cannot be taken for one of the next case.
        if (!message.empty()) player.expectText(message).wait(5);
    }
}

class AndroidUpdateTest : public UpdateLayerTest {
protected:
    AndroidUpdateTest() : UpdateLayerTest({"platform=android"}) {}
};

TEST_F(AndroidUpdateTest, TheHostRestartsTheClientAndNoTokenIsStored) {
    application.net().login_token = "secret";
    sandbox.offerUpdate({1, zipArchive({{"a.txt", "one"}})});
    check();
    awaitRestart();
    // Here the restart is asked of the host exactly once, and the sign-in token is not kept in the
    // profile as it is on iOS.
    EXPECT_EQ(host.calls("restartGame").size(), 1U);
    EXPECT_EQ(profile.getUpdateToken(), "");
}

TEST_F(AndroidUpdateTest, AFailureEndsTheProcess) {
    sandbox.offerUpdate({1, zipArchive({{"a.txt", "one"}}), true});
    check();
    acceptFailure();
    // Accepting the failure quits, where the iOS tests return to the start.
    EXPECT_EQ(stage.ending(), Director::Ending::Quit);
}

TEST_F(AndroidUpdateTest, TheAlertForANewApplicationStaysAndOpensItsAddress) {
    sandbox.offerNewApp("https://example.com/korvane");
    check();
    // The second tap works only if the alert is still there after the first.
    player.expectText("A new version is out").tap("btn_1").wait(1).tap("btn_1");
    // The count must hold before the second call is read by its index.
    ASSERT_EQ(host.calls("openUrl").size(), 2U);
    EXPECT_EQ(toText(host.calls("openUrl")[1].arguments.at(0)), "https://example.com/korvane");
}

class UpdatePictureTest : public testing::WithParamInterface<const char*>, public UpdateLayerTest {
protected:
    // GoogleTest's GetParam is static, so it can be used while the base class is still being set
    // up.
    UpdatePictureTest() : UpdateLayerTest({"platform=ios", std::string("language=") + GetParam()}) {}
};

TEST_P(UpdatePictureTest, ShowsProgressAndFailure) {
    // A digest of 0 and a size of 1 match no package, so the failure for the second picture is
    // certain.
    offer(entry(1, "0", 1) + "," + entry(2, "0", 1));
    // The delay keeps the first package on its way while the progress is photographed.
    sandbox.disturbWeb("/packages/1.zip", {.delay = 5});
    check();
    player.expectText("1/2");
    // The bar is set by hand, because the real progress would differ from run to run and so would
    // the picture.
    player.find("progress")->parent().as<ReleaseLoading>()->setPercent(62);
    player.snapshot(fmt::format("update-{}", GetParam()));
    player.expectText(LANG("UPDATE_FAILED")).snapshot(fmt::format("update-failed-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, UpdatePictureTest, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
