/*
 * Checks how a guest account is bound to an SDK account through the web service. The fixture puts
 * a guest's role into the player manager and marks the application as a guest's; the test then
 * goes through two failures and a success in one run, so the state that a failure leaves is the
 * start of the next attempt.
 */
#include "app/config/Url.h"
#include "app/face/MyApp.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/system/AccountBinding.h"
#include "tests/support/kit/WebKitTest.h"

namespace korvane {
namespace {

class AccountBindingTest : public support::WebKitTest {
protected:
    AccountBindingTest() : WebKitTest({"platform=android"}) {
        sandbox.createRole("guest1");
        state.player().setPlayerInfo(sandbox.account("guest1"));
        application.is_guest = true;
        host.returns("getAppid", "app 7");
    }

    GlobalObj state;
};

TEST_F(AccountBindingTest, AGuestIsBoundOnlyWhenTheWebServiceAgrees) {
    // A body with a friendly "msg" is not enough to count as agreement: the guest stays unbound
    // and sees the error text.
    sandbox.disturbWeb(url::POST_USER_BIND, {.body = R"({"msg": "ok"})"});
    sdkAccountBind("70001", "kit");
    player.expectText(LANG("ACCOUNT_BIND_ERROR"));
    sdkAccountBind("veteran", "kit");
    player.expectText("already has a role");
    EXPECT_TRUE(application.is_guest);
    EXPECT_FALSE(application.profile().getAccountBound());

    // The same account as in the first attempt, which shows that a failed binding can be repeated.
    sdkAccountBind("70001", "kit");
    player.expectText(LANG("ACCOUNT_BIND_SUCC"));
    EXPECT_TRUE(application.profile().getAccountBound());
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(sandbox.webRequests(url::POST_USER_BIND).back().field("appid"), "app 7");

    checkSDKAccountBind();
    player.expectText(LANG("ACCOUNT_BIND_ALREADY"));
}

}  // namespace
}  // namespace korvane
