/*
 * Checks the adapters that join the game to each edition's payment and login kits. `EditionTest`
 * installs one adapter as the game's own, so a test can call it directly and then answer as the
 * kit through the simulated host. What the adapter did is read from the host's recorded calls,
 * from what the `ChargeProbe` heard, from the login token and from the text on screen. Derived
 * fixtures declare the kit calls they expect before `setSdkPlatform()`, and most tests then send
 * an order or a login and play the kit's replies, including odd, late and repeated ones.
 */
#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/net/MsgCenter.h"
#include "app/system/sdk/AgentAdapter.h"
#include "app/system/sdk/AggregatorAdapter.h"
#include "app/system/sdk/IosAdapters.h"
#include "app/system/sdk/OverseasAdapter.h"
#include "app/system/sdk/SdkInterface.h"
#include "engine/scene/Director.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/kit/ChargeProbe.h"
#include "tests/support/kit/WebKitTest.h"

namespace korvane {
namespace {

using support::ChargeProbe;
using testing::ElementsAre;

/// The edition's adapter is the one that the game has loaded, so that its kit's answers come back to it.
template <class Adapter>
class EditionTest : public support::WebKitTest {
protected:
    explicit EditionTest(const char* platform = "platform=android") : WebKitTest({platform}) {
        state.player().setPlayerInfo(sandbox.account("veteran"));
        state.order.create(helper::sdkInterface::orderKit());
        // Replaces the adapter that the game loaded for the platform, so `helper::sdkInterface`
        // and the kit's callbacks reach this one.
        director().service<std::unique_ptr<SdkAdapter>>() = std::make_unique<Adapter>();
    }

    // Throws `std::bad_cast` if the loaded adapter is not the one under test, rather than letting
    // a test run against another.
    Adapter& adapter() { return dynamic_cast<Adapter&>(helper::sdkInterface::adapter()); }

    /// It has chosen the cheapest product.
    Ref<ChargeProbe> openScreen(bool hears_paid) {
        // The flag decides what the probe hears: with `true` a line such as "paid 7 11", with
        // `false` one such as "result 0".
        auto screen = scene->add<ChargeProbe>(hears_paid);
        screen->value = ChargeScreen::Product{2, 6};
        return screen;
    }

    /// What the kit says of a sign-in that it made while the player is in the game, and where it leads.
    struct InGameLogin {
        const char* channel;
        std::string message;
        std::string token;
        int switches;
    };

    void expectInGameLogins(std::initializer_list<InGameLogin> cases) {
        int switches = 0;
        // Counts account switches for the whole list; each case compares against the count taken
        // just before its answer.
        helper::sdkInterface::shared().toggle_account.connect(scene, [&] { ++switches; });
        for (const auto& login : cases) {
            host.returns("agent.channelId", login.channel);
            // Set anew for each case, so that "before" in the result means the login left the
            // token alone, while "" means it was cleared.
            net().login_token = "before";
            const auto before = switches;
            host.agent.answerUser(UserActionCode::LoginSuccess, login.message);
            wait(0.3);
            EXPECT_EQ(net().login_token, login.token) << login.channel << " " << login.message;
            EXPECT_EQ(switches - before, login.switches) << login.channel << " " << login.message;
        }
    }

    GlobalObj state;
};

class OverseasTest : public EditionTest<OverseasAdapter> {
protected:
    // The reference can be bound here because the base constructor has already installed the
    // adapter.
    OverseasTest() : overseas(adapter()) {
        host.onCall("initCalVine", {});
        overseas.setSdkPlatform();
    }

    /// The recharge rows 2 and 11: sold in the store, and on the web.
    static constexpr auto kStoreProduct = "601";
    static constexpr auto kWebProduct = "609";

    OverseasAdapter& overseas;
};

TEST_F(OverseasTest, EachWebPaymentIsReportedWithItsOwnOrder) {
    sandbox.disturbWeb(url::POST_PAY_WEB_TOKEN, {.body = R"({"code": 0, "token": "t0ken"})"});
    host.onCall("purchaseXsolla", {});
    const auto screen = openScreen(true);
    overseas.chargeOrderBack({"7", kWebProduct});
    wait(0.2);
    sandbox.disturbWeb(url::POST_PAY_WEB_TOKEN, {.body = R"({"code": 0, "token": "t0ken"})"});
    overseas.chargeOrderBack({"8", kWebProduct});
    wait(0.2);
    // The web service asks the merchant; the client sends only its order.
    const auto asked = sandbox.webRequests(url::POST_PAY_WEB_TOKEN).at(0);
    EXPECT_EQ(asked.field("order_id"), "7");
    EXPECT_EQ(asked.field("recharge_id"), "11");

    const auto payments = host.calls("purchaseXsolla");
    ASSERT_EQ(payments.size(), 2U);
    // The host's record hides the first argument, so it cannot be compared any further here.
    EXPECT_EQ(toText(payments[0].arguments.at(0)), "(hidden)");
    // The answers come in the opposite order to the payments. Each callback must carry its own
    // order, so 8 is heard first and the second upload belongs to order 7; an adapter that kept
    // just the latest order would report 8 twice.
    payments[1].text_callbacks.at(0)("0:paid");
    payments[0].text_callbacks.at(0)("0:paid");
    EXPECT_THAT(screen->heard, ElementsAre("paid 8 11", "paid 7 11"));
    const auto uploads = host.calls("dataUpload");
    ASSERT_EQ(uploads.size(), 2U);
    const auto values = JsonValue::parse(toText(uploads[1].arguments.at(1)));
    EXPECT_EQ(values["af_order_id"].text(), "7");
    EXPECT_EQ(values["af_content_id"].text(), kWebProduct);
    EXPECT_TRUE(host.calls("fbAppEvent").empty());

    // The same callback answers once more, now with a code other than 0: the text after the colon
    // is shown as the error.
    payments[0].text_callbacks.at(0)("1:declined");
    player.expectText("Pay error:declined");
}

TEST_F(OverseasTest, AStorePaymentReachesTheOpenScreenAloneAndATokenThatFailsSaysWhy) {
    host.onCall("purchaseCalVine", {});
    const auto screen = openScreen(false);
    overseas.chargeOrderBack({"7", kStoreProduct});
    wait(0.2);
    // In JNI terms: an `int` and a `String` go in, and nothing comes back.
    EXPECT_EQ(host.calls("purchaseCalVine").at(0).descriptor, "(ILjava/lang/String;)V");
    // An answer has exactly three parts: code, order and product. The first has two and the second
    // four, so both are dropped; the third is well formed but has code 2, which gives the message
    // below and no result for the screen.
    for (const auto* answer : {"0:7", "0:7:601:x", "2:7:601"}) host.answerText("initCalVine", answer, 3);
    wait(0.2);
    player.expectText("Pay error:2");
    EXPECT_TRUE(screen->heard.empty());
    host.answerText("initCalVine", "0:7:601", 3);
    wait(0.2);
    EXPECT_THAT(screen->heard, ElementsAre("result 0"));
    // With no screen open the payment is still reported, and nobody is told.
    screen->removeFromParent();
    host.answerText("initCalVine", "0:8:601", 3);
    wait(0.2);
    // One upload for order 7 and one for order 8; the dropped and failed answers added none.
    EXPECT_EQ(host.calls("dataUpload").size(), 2U);
    EXPECT_THAT(player.tree(), testing::Not(testing::HasSubstr(LANG("CHARGE_RESULT"))));

    // The month card is a subscription.
    overseas.chargeOrderBack({"9", "602"});
    EXPECT_EQ(host.calls("subscribe").size(), 1U);

    // Code 1 stands for a reply that cannot be read, code 2 for a readable one in which the
    // service itself reports a failure.
    for (const auto& [reply, text] : {std::pair{"<html>", "Get xsolla token error(code:1)."},
                                      {R"({"code": 1, "msg": "no"})", "Get xsolla token error(code:2)."}}) {
        sandbox.disturbWeb(url::POST_PAY_WEB_TOKEN, {.body = reply});
        overseas.chargeOrderBack({"10", kWebProduct});
        wait(0.2);
        player.expectText(text);
    }
}

class AgentTest : public EditionTest<AgentAdapter> {
protected:
    AgentTest() : agent(adapter()) {
        // No init answer: the logos stay where they are.
        host.onCall("agent.loadAllPlugins", {});
        agent.setSdkPlatform();
    }

    AgentAdapter& agent;
};

TEST_F(AgentTest, APaymentPendingIsResetAndALateAnswerIsStillShown) {
    host.onCall("agent.pay", {});
    const auto screen = openScreen(false);
    agent.chargeOrderBack({"7", "601"});
    // Order 7 has had no answer yet, so the adapter resets the kit's payment once before it pays
    // for 8. The first payment needed no reset.
    agent.chargeOrderBack({"8", "601"});
    const auto pays = host.calls("agent.pay");
    ASSERT_EQ(pays.size(), 2U);
    EXPECT_EQ(host.calls("agent.resetPayment").size(), 1U);
    EXPECT_EQ(textOf(pays[1].values, "EXT"), "8");
    EXPECT_EQ(textOf(pays[1].values, "Product_Id"), "601");

    host.agent.answerPayment(PayResultCode::kPayCancel);
    wait(0.1);
    EXPECT_THAT(screen->heard, ElementsAre("result 2"));
    screen->removeFromParent();
    // The screen is gone by now, so the result is shown as a text of its own instead of being
    // lost.
    host.agent.answerPayment(PayResultCode::kPayNetworkError);
    wait(0.1);
    player.expectText(LANG("CHARGE_RESULT_4"));
}

TEST_F(AgentTest, ALoginWithoutAScenePassesOnTheGlobalSchedulerAndTheKeysStayOutOfTheBook) {
    // Compared with this count, since logins may have been made before the test's own.
    const auto before = host.calls("agent.login").size();
    agent.login(nullptr);
    // The login must survive the loss of the scene, so it cannot hang on the scene's own timers.
    scene->removeFromParent();
    wait(0.2);
    EXPECT_EQ(host.calls("agent.login").size(), before + 1);
    const auto init = host.calls("agent.init").at(0);
    // `ElementsAre` checks the whole list: the kit's init receives these two values and nothing
    // more.
    EXPECT_THAT(init.arguments, ElementsAre(HostValue(config.kit_app_id), HostValue(config.kit_login_check_url)));
}

TEST_F(AgentTest, AKitLoginInTheGameSwitchesTheAccountWithItsTokenSaveOnTheQuietChannel) {
    // On "000016" an empty or unreadable message still switches the account and clears the token.
    // On "000015" the new token is taken but no switch is announced.
    expectInGameLogins({{"000016", "", "", 1},
                        {"000016", "not json", "", 1},
                        {"000016", R"({"token": "t1"})", "t1", 1},
                        {"000015", R"({"token": "t2"})", "t2", 0}});
    // The login scene goes on with the kit's user and the token of the last switch.
    EXPECT_EQ(profile().getUpdateAccount(), SimulatedHost::kKitAccount);
    // "t1" rather than "t2": the quiet login on "000015" changed the live token but not the saved
    // one.
    EXPECT_EQ(profile().getUpdateToken(), "t1");
}

TEST_F(AgentTest, TheKitsExitPageHandsOverToTheGamesAlertOnlyOnItsTwoChannelsAndElseEndsTheGame) {
    // Makes the kit offer this function, so that the calls counted below can happen.
    host.agent.functions.insert("reportPlayTimeInfo");
    // The alert needs both one of the two channels and the message "onGameExit". The third case
    // has the channel without the message, the fourth the message without the channel, and both
    // end the game.
    for (const auto& [channel, message, alert] : {std::tuple{"000009", "onGameExit", true},
                                                  {"000116", "onGameExit", true},
                                                  {"000009", "", false},
                                                  {"000016", "onGameExit", false}}) {
        host.returns("agent.channelId", channel);
        const auto before = host.calls("agent.reportPlayTimeInfo").size();
        host.agent.answerUser(UserActionCode::ExitPage, message);
        wait(0.6);
        EXPECT_EQ(player.sees("_exit_query_box_"), alert) << channel << " " << message;
        EXPECT_EQ(host.calls("agent.reportPlayTimeInfo").size() - before, alert ? 0U : 1U) << channel << " " << message;
        if (alert) {
            // Otherwise the next case would still see this box and pass or fail for the wrong
            // reason.
            scene->child("_exit_query_box_")->removeFromParent();
        } else {
            // The game's end has unloaded the kit's plug-ins.
            host.agent.loadAllPlugins();
        }
    }
    // Just the two cases without an alert reach the end of the game.
    EXPECT_EQ(host.calls("onKillProcessOrExit").size(), 2U);
    EXPECT_EQ(director().ending(), Director::Ending::Quit);
}

TEST_F(AgentTest, OnlyALevelUpsRoleReportCarriesTheServerClock) {
    state.comm().updateServerTime(1'718'200'000);
    // Reports are recorded in this order, so the first is the level-up and the second the login,
    // whose time is -1 although the server clock is known.
    for (const auto event : {AppEvent::UPGRADE, AppEvent::LOGIN}) agent.onLog(event, {});
    const auto reports = host.calls("agent.submitLoginGameRole");
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(textOf(reports[0].values, "dataType"), "3");
    EXPECT_EQ(textOf(reports[0].values, "roleLevelMTime"), "1718200000");
    EXPECT_EQ(textOf(reports[1].values, "roleLevelMTime"), "-1");
}

class MarloTest : public EditionTest<MarloAdapter> {
protected:
    MarloTest() {
        host.onCall("agent.loadAllPlugins", {});
        adapter().setSdkPlatform();
    }
};

TEST_F(MarloTest, AKitLoginInTheGameKeepsTheTokenUnlessItBringsOneAndSavesNothingForTheNextLogin) {
    // Unlike `AgentAdapter`, an empty message here keeps the token "before", though the account is
    // still switched.
    expectInGameLogins({{"000016", R"({"token": "t1"})", "t1", 1},
                        {"000016", "", "before", 1},
                        {"000015", R"({"token": "t2"})", "t2", 0}});
    // Nothing is saved even after the login that switched with "t1".
    EXPECT_EQ(profile().getUpdateAccount(), "");
    EXPECT_EQ(profile().getUpdateToken(), "");
}

class AggregatorTest : public EditionTest<AggregatorAdapter> {
protected:
    AggregatorTest() : aggregator(adapter()) {}
    AggregatorAdapter& aggregator;
};

TEST_F(AggregatorTest, TheKitsCodesAreOneAboveTheClientsAndAGuildlessPlayerPaysAsNone) {
    // The loner has to exist in the sandbox before its account can be read.
    sandbox.createLoner();
    state.player().setPlayerInfo(sandbox.account(sandbox::kLoner));
    host.onCall("ryPay", {});
    const auto screen = openScreen(false);
    aggregator.chargeOrderBack({"7", "601"});
    const auto pay = host.calls("ryPay").at(0);
    // The kit takes its arguments by position, so a shifted one would go wrong unnoticed: 10 is
    // the order and 12 the guild, which becomes the text for "none" here.
    ASSERT_EQ(pay.arguments.size(), 16U);
    EXPECT_EQ(toText(pay.arguments[1]), "2");
    EXPECT_EQ(toText(pay.arguments[10]), "7");
    EXPECT_EQ(toText(pay.arguments[12]), LANG("NONE"));
    // "1" becomes result 0 and "3" becomes 2; "x" is no number and is dropped without a result.
    for (const auto* code : {"1", "3", "x"}) pay.text_callbacks.at(0)(code);
    EXPECT_THAT(screen->heard, ElementsAre("result 0", "result 2"));
}

TEST_F(AggregatorTest, ALevelUpAndANamingReachTheKitUnderItsOwnNumbers) {
    // A level-up, then the naming at a first login, which logs in and registers.
    for (const auto event : {AppEvent::UPGRADE, AppEvent::LOGIN, AppEvent::REGISTER, AppEvent::EXIT}) {
        aggregator.onLog(event, {});
    }
    std::vector<std::string> numbers;
    for (const auto& report : host.calls("dataUpload")) numbers.push_back(toText(report.arguments.at(0)));
    // In the order of the events: level-up 2, login 3, registration 1, exit 4.
    EXPECT_THAT(numbers, ElementsAre("2", "3", "1", "4"));
}

class IosTest : public EditionTest<FacebookIosAdapter> {
protected:
    IosTest() : EditionTest("platform=ios"), facebook(adapter()) {}
    FacebookIosAdapter& facebook;
    // Built on its own beside the loaded adapter, so the test has to call it directly.
    PublisherIosAdapter publisher;
};

TEST_F(IosTest, APurchaseIsReportedOnlyForAKnownProductAndALoginWithNoSceneIsDropped) {
    host.onCall("doPay", {});
    facebook.chargeOrderBack({"7", "701"});
    host.answerTable("doPay", {{"productId", "701"}, {"orderid", "7"}});
    // The kit reports this purchase as well, but its product is in no recharge row, so only order
    // 7 is uploaded.
    host.answerTable("doPay", {{"productId", "unknown"}, {"orderid", "8"}});
    wait(0.1);
    const auto uploads = host.calls("dataUpload");
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_THAT(textOf(uploads[0].values, "values"), testing::HasSubstr(R"("af_order_id":"7")"));

    // No login with a scene was started on this adapter, so the kit's late answer must not lead to
    // a server login.
    publisher.sdkLoginBack("70002");
    EXPECT_TRUE(host.calls("doLoginServer").empty());
}

}  // namespace
}  // namespace korvane
