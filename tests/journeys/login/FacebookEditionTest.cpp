/*
 * Plays whole sign-in journeys of the Android client with the Facebook edition marked in its
 * files. The tests stand on the host's side of the kit: they count the client's recorded calls and
 * send back texts under "fbInit". An account number signs a player in, "-1" cancels, and "-2"
 * followed by words is a failure. What the client made of an answer is then read from the screen
 * and from the sandbox's web requests.
 */
#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/face/Router.h"
#include "app/module/alert/ShareBox.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/AccountBinding.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "app/system/sdk/SdkHelper.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

struct FacebookEdition : Journey {
    FacebookEdition()
        : Journey({.platform = Platform::Android,
                   .files = {{"sdk_flag/sdk.txt", FacebookAndroidAdapter::kEdition}},
                   .check_layouts = true}) {}

    void answerLogin(std::size_t attempt, const std::string& answer) {
        // The count covers the whole test, so attempts must be numbered 1, 2, 3 without gaps; an
        // extra login call would make this equality fail.
        player.waitFor("the kit's login", [&] { return host().calls("fbLogin").size() == attempt; });
        host().answerText("fbInit", answer);
    }

    std::string registered(std::string_view field) {
        return sandbox.webRequests(url::POST_USER_REG).back().field(std::string(field));
    }
};

TEST_F(FacebookEdition, AFailedLoginIsRepeatedAndACancelledOneLeadsToAGuestWhoBindsLater) {
    // An empty reaction leaves each login open until answerLogin() supplies the result.
    host().onCall("fbLogin", {});
    player.awaitStart();
    // The words after "-2" must appear unchanged, angle brackets included, and the second login
    // must follow without a tap.
    answerLogin(1, "-2No <g> network");
    player.expectText("No <g> network");
    answerLogin(2, "-1");
    player.tap("btn_guest").tap("btn_login").tap("RoleSelect/panel1").tap("RoleSelect/btn_start");
    player.expectShown("StartWords");

    checkSDKAccountBind();
    answerLogin(3, "70002");
    player.expectText(LANG("ACCOUNT_BIND_SUCC"));
    EXPECT_EQ(sandbox.webRequests(url::POST_USER_BIND).at(0).field("provider"), "facebook");

    // A bound device is no longer offered the guest's way in.
    helper::sdk::switchAccount();
    answerLogin(4, "-1");
    answerLogin(5, "70002");
    player.expectShown("btn_login");
}

TEST_F(FacebookEdition, AGuestWhoSwitchesToTheKitIsSignedInAndNotBound) {
    host().onCall("fbLogin", {});
    player.awaitStart();
    answerLogin(1, "-1");
    player.tap("btn_guest").tap("btn_login").tap("RoleSelect/panel1").tap("RoleSelect/btn_start");
    player.expectShown("StartWords");

    helper::sdk::switchAccount();
    answerLogin(2, "-1");
    // Having cancelled, the unbound guest stays at the title, where this button asks for the third
    // login.
    player.tap("btn_sdk");
    answerLogin(3, "70002");
    player.tap("btn_login").expectShown("RoleSelect");
    EXPECT_TRUE(sandbox.webRequests(url::POST_USER_BIND).empty());
}

TEST_F(FacebookEdition, APlayerSharesIsSwitchedByTheKitAndLeaves) {
    player.enterCity("veteran");
    EXPECT_EQ(registered("login_type"), "facebook");
    EXPECT_EQ(toText(host().calls("dataUpload").at(0).arguments.at(0)), "af_login");
    EXPECT_EQ(host().calls("biSDKLogin").size(), 1U);

    Router::openPopup<ShareBox>(ShareType::PLAYER30);
    player.tap("ShareBox/btn_share").expectGone("ShareBox");
    // Replaced between the two shares, so the first succeeds and the second fails; the single
    // reward request below belongs to the first.
    host().onCall("fbShareLink", [&](const HostCall&) { host().answerText("fbInit", "1", 2); });
    Router::openPopup<ShareBox>(ShareType::PLAYER30);
    player.tap("ShareBox/btn_share").expectText(LANG("SHARE_FAIL")).expectGone("ShareBox");
    EXPECT_EQ(sandbox.requests(GameCmd_pb::SHARE_REWARD_GET).size(), 1U);

    host().answerText("fbInit", "70002");
    player.expectScene("LoginScene").expectShown("btn_login");
    EXPECT_EQ(registered("account"), "70002");

    helper::sdk::exitGame();
    player.waitFor("the end", [&] { return hasQuit(); });
    EXPECT_EQ(toText(host().calls("fbLogout").at(0).arguments.at(0)), "");
}

}  // namespace
}  // namespace korvane
