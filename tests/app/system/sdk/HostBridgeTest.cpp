/*
 * Checks how the platform helpers reach their host on a desktop, on Android and on iOS. The
 * desktop answers by itself, while the mobile fixtures pick their platform by a setting and
 * inspect what a simulated host was asked. Answers from that host come back through the main loop,
 * so a test has to let a frame pass before it looks at their effect.
 */
#include "app/face/MyApp.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "app/system/sdk/bridge/CallOCHelper.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using namespace helper;
using testing::ElementsAre;

using DesktopHostTest = support::KitTest;
struct AndroidHostTest : support::KitTest {
    AndroidHostTest() : KitTest({"platform=android"}) {}
};
struct IosHostTest : support::KitTest {
    IosHostTest() : KitTest({"platform=ios"}) {}
};

// A login scene that records instead of connecting. Its constructor registers it as the shared
// login scene, which is how code that is given no scene can find it.
struct LoginScene : SdkLoginScene {
    LoginScene() {
        add<Node>()->name("panel_account").hide();
        sdkInterface::shared().selo_login_scene = this;
    }
    void showPanel(std::string_view name) override { child(name)->show(); }
    // Keeps the account as it stands at the moment of the call, so a test can tell that it was set
    // before the login went on.
    void loginWebServer() override { web_logins.push_back(original_account); }

    std::vector<std::string> web_logins;
};

TEST_F(DesktopHostTest, ItHasFixedFactsAndOnlyShowsAnAddress) {
    EXPECT_EQ(platform::getVersion(), "1.0");
    EXPECT_EQ(platform::getUUID(), "");
    EXPECT_EQ(platform::isPlayGC(), "NOTSIX");
    EXPECT_TRUE(platform::openUrl("https://example.org/<g>"));
    player.expectText("https://example.org/<g>");
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(DesktopHostTest, TheEditionFilePicksAmongTheKnownAdaptersOnly) {
    // Puts the test's folder ahead of the other search paths, so that the sdk.txt written here is
    // the one found.
    runtime.files.prepend(folder.path());
    folder.write("sdk_flag/sdk.txt", "../../evil");
    // The function itself is passed, not its result, because the matcher has to make the call to
    // catch the failure.
    EXPECT_THAT(sdk::getSDKName, support::failsWith("no known adapter"));
    folder.write("sdk_flag/sdk.txt", "");
    EXPECT_EQ(sdk::getSDKName(), "win32");
}

TEST_F(DesktopHostTest, ItsLoginShowsTheAccountPanelOrEndsTheSession) {
    int toggles = 0;
    // No GlobalObj exists yet, so the first login opens the account panel and leaves the counter
    // at 0.
    sdkInterface::shared().toggle_account.connect(scene, [&] { ++toggles; });
    const auto login = scene->add<LoginScene>();
    sdk::login();
    EXPECT_TRUE(login->child("panel_account")->visible());
    EXPECT_EQ(toggles, 0);

    // With a GlobalObj alive the same call ends the session instead, and the counter goes from 0
    // to 1.
    const GlobalObj state;
    sdk::login();
    EXPECT_EQ(toggles, 1);
}

TEST_F(AndroidHostTest, OnlyWebAddressesReachTheHost) {
    // Covers other schemes, a leading dash, an empty text, a line break inside an address and a
    // scheme that merely starts with "http". The upper-case HTTPS below passes, so the scheme is
    // compared without regard to case.
    for (const auto* address : {"file:///etc/passwd", "javascript:go()", "-http://a", "", "http://a\nb", "httpx://a"}) {
        EXPECT_FALSE(platform::openUrl(address)) << address;
    }
    EXPECT_TRUE(platform::openUrl("HTTPS://example.org/A"));
    // A single recorded call shows that the refused addresses never got as far as the host.
    ASSERT_EQ(host.calls().size(), 1);
    EXPECT_THAT(host.calls("openUrl").at(0).arguments, ElementsAre(HostValue("HTTPS://example.org/A")));
}

TEST_F(AndroidHostTest, CallsCarryTheirTypesAndFailuresFallBack) {
    platform::biSDKLogin("17", 3);
    EXPECT_EQ(host.calls("biSDKLogin").at(0).descriptor, "(Ljava/lang/String;I)V");
    EXPECT_NE(platform::getUUID(), "");
    EXPECT_EQ(host.calls("getUUID").at(0).receiver, "GameHelper");
    host.fails("getUUID");
    EXPECT_EQ(platform::getUUID(), "");

    // An empty or unknown channel falls back to type 60010001, while "mi" has a type of its own.
    for (const auto& [channel, type] : {std::pair{"mi", 60040001}, {"", 60010001}, {"unknown", 60010001}}) {
        host.returns("getMainChannelFromApplication", channel);
        EXPECT_EQ(app().getChannel().type, type) << channel;
    }
}

TEST_F(AndroidHostTest, KitsAnswerLaterOnTheMainLoop) {
    std::vector<std::string> heard;
    const auto hear = [&](std::string prefix) {
        return TextCallback([&heard, prefix](const std::string& text) { heard.push_back(prefix + text); });
    };
    // The position of a callback decides what it hears: login, logout, then share. The prefixes
    // make a swapped pair visible in the final list.
    CallJavaHelper::call("fbInit", {hear("login "), hear("logout "), hear("share ")});
    CallJavaHelper::call("fbLogout", {"2"});
    host.answerText("fbInit", "-1");

    auto& agent = *host.pluginAgent();
    // The plugin is null until loadAllPlugins has run, so the listener can only be set after that.
    EXPECT_EQ(agent.userPlugin(), nullptr);
    agent.loadAllPlugins();
    agent.userPlugin()->setActionListener([&](UserPlugin& user, UserActionCode code, const std::string&) {
        heard.push_back(code == UserActionCode::LoginSuccess ? user.userId() : "other");
    });
    agent.userPlugin()->login();
    // Nothing may be heard within the calls themselves. After one frame the answers arrive in the
    // order in which they were caused, so the logout comes before the login answered later.
    EXPECT_TRUE(heard.empty());
    wait(kFrame);
    EXPECT_THAT(heard, ElementsAre("logout 2", "login -1", "other", SimulatedHost::kKitAccount));
}

TEST_F(IosHostTest, ALoginAnswerGoesOnInTheLoginScene) {
    const auto login = scene->add<LoginScene>();
    // A five-second action under the relogin button's tag is still running when the answer comes.
    // The login has to stop it, which the last check of this test confirms.
    login->run(act::delay(5), SdkLoginScene::TAG_CREATE_RELOGIN_BUTTON);
    host.onCall("doLogin", {});
    CallOCHelper::call("doLogin", {}, CallOCHelper::SuccessLogin);
    // This number is 2^53 + 1, which a double cannot hold: passing through one would turn the
    // final 3 into a 2.
    host.answerTable("doLogin", {{"account", 9'007'199'254'740'993}});
    wait(kFrame);
    EXPECT_THAT(login->web_logins, ElementsAre("9007199254740993"));
    EXPECT_EQ(app().original_account, "9007199254740993");
    EXPECT_FALSE(login->acting());
}

TEST_F(IosHostTest, RolesAreReportedAndAFailedVersionTestLetsTheFilmPlay) {
    GlobalObj state;
    state.player().editPlayerInfo([&](auto& info) { info.set_account_id(41); });
    state.player().editPlayerInfo([&](auto& info) { info.set_account("falcon"); });
    CallOCHelper::callOCLoginServer();
    const auto values = host.calls("doLoginServer").at(0).values;
    EXPECT_EQ(values.at("roleId"), HostValue("41"));
    EXPECT_EQ(values.at("account"), HostValue("falcon"));

    host.returns("isNotVersionSix", "SIX");
    EXPECT_EQ(platform::isPlayGC(), "SIX");
    // A failing host call gives the same "NOTSIX" that the desktop reports, not the "SIX" answered
    // just before.
    host.fails("isNotVersionSix");
    EXPECT_EQ(platform::isPlayGC(), "NOTSIX");
}

}  // namespace
}  // namespace korvane
