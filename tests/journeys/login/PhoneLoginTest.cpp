/*
 * Covers registration with the web service on the phone platforms, and how its reply feeds the
 * game login. The sandbox replaces replies of the web service, while the tests read back the forms
 * and game messages that the client sent. Guests are tried with a small stand-alone kit that
 * answers at once. Several tests restart the client in the middle to show what it takes from the
 * saved profile.
 */
#include "app/face/MyApp.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/global/PlayerManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/system/sdk/SdkInterface.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::WebFault;
using testing::ElementsAre;

/// A publisher's kit whose player is always "veteran".
struct Kit : SdkAdapter {
    void setSdkPlatform() override { app().startLogo(); }
    std::string getSDKName() override { return "kit"; }
    // Answers inside the call itself, so the guest tests need no step of their own for the kit's
    // login.
    void login(SdkLoginScene*) override { sdkLoginBack("veteran"); }
    void sdkLoginBack(const std::string& account) override { helper::sdkInterface::continueLogin(account); }
    void onLog(AppEvent event, const std::optional<PurchaseRecord>&) override { events.push_back(event); }

    std::vector<AppEvent> events;
};

// The service slot owns the new kit and destroys the one it held before. The returned reference is
// good until the slot is filled again, and the cast holds because the line above has just stored a
// Kit.
Kit& installKit() {
    auto& adapter = director().service<std::unique_ptr<SdkAdapter>>();
    adapter = std::make_unique<Kit>();
    return static_cast<Kit&>(*adapter);
}

struct PhoneLogin : Journey {
    PhoneLogin() : Journey({.platform = Platform::Android, .check_layouts = true}) { player.options.patience = 60; }
};

struct UpdatedLogin : Journey {
    UpdatedLogin() : Journey({.platform = Platform::Ios, .check_layouts = true}) { player.options.patience = 60; }
};

struct GuestLogin : BilingualJourney {
    GuestLogin()
        : BilingualJourney(
              {.platform = Platform::Android, .settings = {"game.GUEST_LOGIN=true"}, .check_layouts = true}) {}

    // Initialized after the base class, which has set up the client by then, and before the test
    // body calls awaitStart(), so the client starts with this kit. Once a test restarts the client
    // and installs another kit, this reference must not be used.
    Kit& kit = installKit();
};
INSTANTIATE_TEST_SUITE_P(, GuestLogin, support::kBothLanguages, support::languageName);

TEST_F(PhoneLogin, TheRegistrationsAccountAndTokenGoIntoTheGameLogin) {
    host().returns("getUseAnalytics", "true");
    host().setInternet(false);
    player.awaitStart().type("input_account", "typed").tap("btn_ok").expectText(LANG("NETWORK_INVALID"));
    host().setInternet(true);

    // The reply names another account than the one typed, so the checks below can tell which of
    // the two reaches the game login: "typed" belongs in the form, "veteran" in the LOGIN message.
    sandbox.disturbWeb("user/reg", {.body = R"({"code":0,"msg":"","account":"veteran","token":"t0k"})"});
    sandbox.issueToken("veteran", "t0k");
    player.logIn("typed");
    const auto form = sandbox.webRequests("user/reg").at(0);
    EXPECT_EQ(form.field("account"), "typed");
    EXPECT_EQ(form.field("uuid"), "simulated-android-device");
    EXPECT_EQ(form.field("login_type"), "win32");
    const auto login = RESP<LogicMsg_pb::Login>(sandbox.requests(GameCmd_pb::LOGIN).at(0).body);
    EXPECT_EQ(login.account(), "veteran");
    EXPECT_EQ(login.token(), "t0k");
    EXPECT_THAT(host().calls("analyticsLogin").at(0).arguments,
                ElementsAre(HostValue(std::to_string(state::player().account_id()))));
}

TEST_F(PhoneLogin, AFailedRegistrationSaysWhyAndIsTriedAgain) {
    sandbox.disturbWeb(sandbox::kAnyPath, WebFault::down());
    player.signIn("veteran").expectText("error 503");
    // The last column: only a reply that did not come, or is not the service's at all, is a fault of the network.
    const std::tuple<WebFault, std::string, bool> cases[]{
        {WebFault::rubbish(), LANG("NETWORK_ERROR"), true},
        {WebFault::silence(), "request failed", true},
        {{.body = R"({"code":0})"}, LANG("RELOGIN_WEB"), false},
        {{.body = R"({"msg":"no code"})"}, LANG("RELOGIN_WEB"), false},
        {{.body = R"({"code":1,"msg":"Banned"})"}, "Banned", false},
        {{.body = R"({"code":77,"msg":"Unheard of"})"}, "Unheard of", false},
        // The version check then finds nothing to install.
        {{.body = R"({"code":200,"msg":"ok"})"}, LANG("RELOGIN_WEB"), false},
    };
    // Each round starts from the dialog left by the failure before it, the first from the 503
    // above. Clearing the sandbox first leaves registration as the one faulty path, and btn_1
    // sends the request again.
    for (const auto& [fault, message, network_failed] : cases) {
        sandbox.calm();
        sandbox.disturbWeb("user/reg", fault);
        player.wait(5).tap("btn_1").expectText(message).expectText(LANG("RELOGIN_WEB"));
        EXPECT_EQ(player.sees(LANG("NETWORK_ERROR")), network_failed) << message;
        EXPECT_FALSE(player.sees("btn_login"));
    }
    // There is no calm() before this last try: it relies on the fault set for one path being used
    // up by the request it answered.
    player.tap("btn_1").tap("btn_login").waitFor("the session", [] { return net().is_running; });
}

TEST_F(PhoneLogin, ASavedSignInIsUsedOnceAndOnlyWhenWhole) {
    // An account without its token is half a sign-in: the client must show the input field and
    // leave the saved account alone.
    profile().setUpdateAccount("veteran");
    player.awaitStart().expectShown("input_account");
    EXPECT_EQ(profile().getUpdateAccount(), "veteran");

    profile().setUpdateToken("saved");
    // The token completes the pair, and the profile outlives the restart, so the new client
    // reaches the title with nothing typed.
    restartClient();
    player.awaitStart().expectText("label_zone", "Iron Front");
    EXPECT_EQ(sandbox.webRequests("user/reg").at(0).field("token"), "saved");
    EXPECT_EQ(profile().getUpdateAccount() + profile().getUpdateToken(), "");
}

TEST_F(UpdatedLogin, TwoPackagesInstallAndTheRestartedClientSignsInWithoutTyping) {
    const auto picture = [](std::string_view name) { return readFile(*runtime().files.find(name)); };
    // Read before the update is offered, to have the expected bytes at hand. Using another of the
    // client's own pictures keeps the replaced title screen displayable.
    const auto new_backdrop = picture("ui/asset/loading2.jpg");
    sandbox.offerUpdate({1, support::zipArchive({{"notes.txt", "first"}})});
    sandbox.offerUpdate({2, support::zipArchive({{"ui/asset/login_screen_bg.jpg", new_backdrop}})});
    player.signIn("veteran").expectText("label_zone", "Iron Front");
    // One registration is for the typed sign-in and one for the restarted client, which signs in
    // by itself; both packages install between them.
    EXPECT_EQ(sandbox.webRequests("user/reg").size(), 2);
    EXPECT_EQ(profile().getUpdateVersion(), "2");
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both pictures on a
    // failure.
    EXPECT_TRUE(picture("ui/asset/login_screen_bg.jpg") == new_backdrop);
    player.snapshot("login-updated");
}

TEST_P(GuestLogin, AGuestGetsAnAccountFromTheWebService) {
    player.awaitStart().expectShown("btn_guest");
    snapshot("login-guest");
    player.tap("btn_guest").tap("btn_login").tap("panel1").tap("btn_start").expectShown("StartWords");
    const auto form = sandbox.webRequests("user/reg").at(0);
    EXPECT_EQ(form.field("account"), "");
    EXPECT_EQ(form.field("login_type"), "guest");
    EXPECT_THAT(profile().getLastAccount(), testing::StartsWith("guest"));
    // A new guest counts as both a first login and a login, reported in this order.
    EXPECT_THAT(kit.events, ElementsAre(kFirstLoginEvent, kEveryLoginEvent));
}

TEST_P(GuestLogin, ABoundGuestIsSignedInThroughTheKitAndNotAskedAgain) {
    // The bound mark in the guest's reply sends the client on to the kit, whose "veteran" makes
    // the second registration, read at index 1 below.
    sandbox.disturbWeb("user/reg", {.body = R"({"code":0,"msg":"ok","account":"guest1","is_bind":1})"});
    player.awaitStart().tap("btn_guest").expectShown("btn_login");
    EXPECT_FALSE(app().is_guest);
    const auto form = sandbox.webRequests("user/reg").at(1);
    EXPECT_EQ(form.field("account"), "veteran");
    EXPECT_EQ(form.field("login_type"), "kit");

    profile().setAccountBound(true);
    restartClient();
    // The restarted client needs the kit again, and before awaitStart(), since the start itself
    // runs through the adapter.
    installKit();
    player.awaitStart().expectShown("btn_login");
}

}  // namespace
}  // namespace korvane
