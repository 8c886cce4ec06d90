/*
 * Runs the client against the sandbox's web services: error uploads, update packages and the
 * confirmation of purchases. The tests break a service on purpose, by a corrupt archive, a lost
 * answer or a server that is down, and then compare what the client shows with what the sandbox
 * counted or stored. Faults are set before the step that meets them, and restarts show what the
 * client has kept on disk.
 */
#include "app/config/Url.h"
#include "app/csv/CSVTables.h"
#include "app/face/MyApp.h"
#include "app/face/Profile.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "engine/display/Snapshot.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::WebFault;
using support::zipArchive;
using testing::HasSubstr;

TEST_F(Journey, AFailingHandlerIsLoggedAndUploadedOnceAndTheClientGoesOn) {
    stop_at_error = false;
    player.awaitStart();
    // Due every 6 s, the handler fails at 6 s and 12 s within the 13 s of waiting, which gives the
    // two errors expected. Cancelling it keeps further ones out of the login that follows.
    auto faulty = runtime().scheduler.every(&app(), 6, [] { fail("a mistake in a handler"); });
    player.wait(13);
    faulty.cancel();
    EXPECT_EQ(errors.take().size(), 2U);
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr("-----\nERROR: a mistake in a handler\n\n")));

    player.logIn("veteran").wait(6);
    const auto uploads = sandbox.webRequests(url::POST_ERROR);
    // Both failures have the same text and origin, so they share one upload.
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_THAT(uploads[0].field("error"), HasSubstr("channel=60010001\na mistake in a handler\n  "));
}

class UpdateJourney : public Journey {
protected:
    static constexpr auto kBackdrop = "ui/asset/login_screen_bg.jpg";

    UpdateJourney() : Journey({.platform = Platform::Ios, .check_layouts = true}) {}

    static std::string picture(std::string_view name) { return runtime().files.read(name); }

    /// The title picture that is shipped has no green in its corner.
    static bool showsGreen() {
        // Green has to lead red and blue by more than 60 each. The picture made below, at 0, 200,
        // 0, leads both by 200 and leaves room for losses in drawing.
        const auto color = captureStage().at(10, 10);
        return color.g > color.r + 60 && color.g > color.b + 60;
    }

    static std::string greenPicture() {
        // The folder has to live until the bytes are read back, since it goes together with this
        // object.
        const support::TempFolder folder;
        Bitmap(1280, 720, {0, 200, 0}).save(folder.path() / "green.png");
        return readFile(folder.path() / "green.png");
    }
};

TEST_F(UpdateJourney, TwoPackagesInstallAndTheClientComesBackSignedInWithTheNewPicture) {
    // Both packages replace the backdrop, but the first alone brings first.txt. Finding the green
    // picture and that file together proves that both were installed, and in order.
    sandbox.offerUpdate({1, zipArchive({{kBackdrop, picture("ui/asset/loading2.jpg")}, {"first.txt", "kept"}})});
    sandbox.offerUpdate({2, zipArchive({{kBackdrop, greenPicture()}})});
    // This handle becomes null once the first application is destroyed, which is how the test
    // knows that the restart has come.
    const Ref<MyApp> first_run = app();
    player.awaitStart().expectShown("input_account");
    EXPECT_FALSE(showsGreen());
    player.signIn("veteran").waitFor("the restart", [&] { return !first_run; });

    player.awaitStart().expectShown("btn_login").wait(1);
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(runtime().files.read("first.txt"), "kept");
    EXPECT_EQ(profile().getUpdateToken(), "");
    // The version reported ends in 2, the number of the last package installed.
    EXPECT_EQ(sandbox.webRequests(url::POST_USER_REG).back().field("version"), "20171121.001.2");
    player.tap("btn_login").waitFor("the login", hasGlobal);
    EXPECT_EQ(state::player().account(), "veteran");
}

TEST_F(UpdateJourney, ACorruptPackageAndOneThatLeavesItsFolderChangeNothing) {
    sandbox.offerUpdate({.archive = zipArchive({{kBackdrop, greenPicture()}}), .corrupt = true});
    player.signIn("veteran").expectText(LANG("UPDATE_FAILED")).tap("btn_1");

    // The second entry climbs out of the folder it is unpacked into. The picture beside it is
    // sound, yet it must not be installed either: the package is refused as a whole.
    sandbox.offerUpdate({.archive = zipArchive({{kBackdrop, greenPicture()}, {"ui/../../../escaped", "x"}})});
    player.expectText(LANG("RELOGIN_WEB")).tap("btn_1").expectText(LANG("UPDATE_FAILED"));
    // One fetch for each offer: the refused package did not keep the client from trying again.
    EXPECT_EQ(sandbox.webRequests("/packages/1.zip").size(), 2U);
    EXPECT_FALSE(std::filesystem::exists(runtime().data_folder / "escaped"));

    restartClient();
    player.awaitStart().expectShown("input_account");
    EXPECT_FALSE(showsGreen());
    // No package counts as installed, so a later start would still ask for the first one.
    EXPECT_EQ(profile().getUpdateVersion(), "000");
}

struct OrderJourney : Journey {
    OrderJourney()
        : Journey({.platform = Platform::Android,
                   .files = {{"sdk_flag/sdk.txt", FacebookAndroidAdapter::kEdition}},
                   .check_layouts = true}) {}
};

TEST_F(OrderJourney, WhenTheConfirmationIsLostTheClientAsksAgainAndTheDiamondsComeOnce) {
    player.logIn("veteran");
    const auto product = csv<RechargeRow>(2);
    // The balance expected after exactly one credit; a second credit for the same order would
    // exceed it by the product's diamonds.
    const auto paid = sandbox.account("veteran").point_pay() + product->diamond();
    // The server acts on the request but its answer is lost, so the client cannot tell this from a
    // failure and has to ask again.
    sandbox.disturbWeb(url::POST_PAY_GOOGLEPLAY, {.lose_answer = true});
    state::order().createWebOrder(product->recharge_id(), product->price());
    player.wait(40);
    EXPECT_EQ(sandbox.webRequests(url::POST_PAY_GOOGLEPLAY).size(), 2U);
    EXPECT_EQ(sandbox.account("veteran").point_pay(), paid);
    EXPECT_EQ(state::player().point_pay(), paid);
}

TEST_F(OrderJourney, APurchaseThatWasNotConfirmedBeforeAKillIsConfirmedOnceAfterIt) {
    player.logIn("veteran");
    const auto product = csv<RechargeRow>(2);
    const auto paid = sandbox.account("veteran").point_pay() + product->diamond();
    sandbox.disturbWeb(url::POST_PAY_GOOGLEPLAY, WebFault::down());
    state::order().createWebOrder(product->recharge_id(), product->price());
    player.expectText(LANG("CHARGE_RESULT_4")).wait(2);
    // Taking the product's diamonds off again gives the balance from before the purchase: nothing
    // has been credited yet.
    EXPECT_EQ(sandbox.account("veteran").point_pay(), paid - product->diamond());

    restartClient();
    // The service must work again before the login, after which the client sends the confirmation
    // it had kept.
    sandbox.calm();
    player.logIn("veteran").wait(30);
    EXPECT_EQ(sandbox.account("veteran").point_pay(), paid);
    EXPECT_EQ(state::player().point_pay(), paid);
    // The count is taken after the successful confirmation. A second restart must not raise it,
    // which shows that the client has dropped the finished order from what it keeps.
    const auto confirmations = sandbox.webRequests(url::POST_PAY_GOOGLEPLAY).size();
    restartClient();
    player.logIn("veteran").wait(30);
    EXPECT_EQ(sandbox.webRequests(url::POST_PAY_GOOGLEPLAY).size(), confirmations);
    EXPECT_EQ(sandbox.account("veteran").point_pay(), paid);
}

}  // namespace
}  // namespace korvane
