#include "app/MyApp.h"
#include "app/config/Url.h"
#include "app/csv/CSVTables.h"
#include "app/global/PlayerManager.h"
#include "app/global/order/OrderManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/web/HttpHelper.h"
#include "engine/base/Digest.h"
#include "engine/display/Snapshot.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using support::zipArchive;
using testing::HasSubstr;

TEST_F(Journey, AFailingHandlerIsLoggedAndUploadedOnceAndTheClientGoesOn) {
    stop_at_error = false;
    player.awaitStart();
    auto faulty = runtime().scheduler.every(&app(), 6, [] { fail("a mistake in a handler"); });
    player.wait(13);
    faulty.cancel();
    EXPECT_EQ(errors.take().size(), 2U);
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr("-----\nERROR: a mistake in a handler\n\n")));

    player.logIn("veteran").wait(6);
    const auto uploads = sandbox.webRequests(url::POST_ERROR);
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_THAT(uploads[0].field("error"), HasSubstr("channel=60010001\na mistake in a handler\n  "));
}

class UpdateJourney : public Journey {
protected:
    static constexpr auto kBackdrop = "ui/asset/login_screen_bg.jpg";

    UpdateJourney() : Journey({.platform = Platform::Ios}) {}

    static std::string picture(std::string_view name) { return runtime().files.read(name); }

    /// The title picture that is shipped has no green in its corner.
    static bool showsGreen() {
        const auto color = captureStage().at(10, 10);
        return color.g > color.r + 60 && color.g > color.b + 60;
    }

    static std::string greenPicture() {
        const support::TempFolder folder;
        Bitmap(1280, 720, {0, 200, 0}).save(folder.path() / "green.png");
        return readFile(folder.path() / "green.png");
    }
};

TEST_F(UpdateJourney, TwoPackagesInstallAndTheClientComesBackSignedInWithTheNewPicture) {
    sandbox.offerUpdate({1, zipArchive({{kBackdrop, picture("ui/asset/loading2.jpg")}, {"first.txt", "kept"}})});
    sandbox.offerUpdate({2, zipArchive({{kBackdrop, greenPicture()}})});
    const Ref<MyApp> first_run = app();
    player.awaitStart().expectShown("input_account");
    EXPECT_FALSE(showsGreen());
    player.signIn("veteran").waitFor("the restart", [&] { return !first_run; });

    player.awaitStart().expectShown("btn_login").wait(1);
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(runtime().files.read("first.txt"), "kept");
    EXPECT_EQ(app().profile().getUpdateToken(), "");
    EXPECT_EQ(sandbox.webRequests(url::POST_USER_REG).back().field("version"), "20171121.001.2");
    player.tap("btn_login").waitFor("the login", hasGlobal);
    EXPECT_EQ(global().player().account(), "veteran");
}

TEST_F(UpdateJourney, ACorruptPackageAndOneThatLeavesItsFolderChangeNothing) {
    sandbox.offerUpdate({.archive = zipArchive({{kBackdrop, greenPicture()}}), .corrupt = true});
    player.signIn("veteran").expectText(LANG("UPDATE_FAILED")).tap("btn_1");

    sandbox.offerUpdate({.archive = zipArchive({{kBackdrop, greenPicture()}, {"ui/../../../escaped", "x"}})});
    player.expectText(LANG("RELOGIN_WEB")).tap("btn_1").expectText(LANG("UPDATE_FAILED"));
    EXPECT_EQ(sandbox.webRequests("/packages/1.zip").size(), 2U);
    EXPECT_FALSE(std::filesystem::exists(runtime().data_folder / "escaped"));

    restartClient();
    player.awaitStart().expectShown("input_account");
    EXPECT_FALSE(showsGreen());
    EXPECT_EQ(app().profile().getUpdateVersion(), "000");
}

class OrderJourney : public Journey {
protected:
    OrderJourney() : Journey({.platform = Platform::Android}) {}

    /// Does what a store's adapter does when the player has paid, short of sending the receipt.
    void payInTheStore(int recharge_id) {
        const auto queue = [](const WebReply& created) {
            UndealOrder order{.orderId = created["order_id"].integer().value(), .receipt = R"({"paid": "a+b"})"};
            order.hash = md5Hex(std::to_string(order.orderId) + order.receipt + config().receipt_hash_word);
            global().order().addUndealOrder(order);
        };
        const auto form = helper::http::withSign({{"recharge", std::to_string(recharge_id)}, {"account", "veteran"}});
        helper::http::getURL(&app(), url::POST_PAY_CREATE, queue, {.form = form});
        player.wait(0.1);
    }

    void killAndLogInAgain() {
        restartClient();
        player.logIn("veteran");
    }

    std::size_t confirmations() const { return sandbox.webRequests(url::POST_PAY_GOOGLEPLAY).size(); }
};

TEST_F(OrderJourney, AnUndeliveredOrderSurvivesAKilledClientAndIsConfirmedOnce) {
    player.logIn("veteran");
    const auto paid_before = sandbox.account("veteran").point_pay();
    const auto diamonds = csv<RechargeRow>(2)->diamond();
    payInTheStore(2);
    EXPECT_EQ(confirmations(), 0U);

    killAndLogInAgain();
    player.wait(20);
    EXPECT_EQ(global().player().point_pay(), paid_before + diamonds);
    killAndLogInAgain();
    player.wait(20);
    EXPECT_EQ(confirmations(), 1U);

    // When the answer is lost, the client asks again and the goods still come once.
    sandbox.disturbWeb(url::POST_PAY_GOOGLEPLAY, {.lose_answer = true});
    payInTheStore(2);
    player.wait(40);
    EXPECT_EQ(confirmations(), 3U);
    EXPECT_EQ(sandbox.account("veteran").point_pay(), paid_before + 2 * diamonds);
}

}  // namespace
}  // namespace korvane
