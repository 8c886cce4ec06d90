/*
 * Plays the game against a simulated host under one store edition after another and compares the
 * calls that the kit receives with a written list. A row of kCases gives the edition, the kit's
 * answers and what is expected; the fixture installs these before the game starts, and the test
 * then walks as far as the row's road goes. Calls are first turned into short texts, so that order
 * ids and long values do not disturb the comparison. Each case ends with a search of the log and
 * the calls for secrets. A smaller fixture covers the button that brings back a hidden sign-in
 * page.
 */
#include <regex>

#include <nlohmann/json.hpp>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Router.h"
#include "app/global/GlobalObj.h"
#include "app/module/alert/ShareBox.h"
#include "app/module/setting/SettingLayer.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/AgentAdapter.h"
#include "app/system/sdk/AggregatorAdapter.h"
#include "app/system/sdk/IosAdapters.h"
#include "app/system/sdk/OverseasAdapter.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/base/Digest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/kit/ChargeProbe.h"

namespace korvane {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The host's facts, which every edition asks for and no row needs to list.
const std::set<std::string, std::less<>> kFacts{
    "getUUID",           "getPushid",       "getPushID",  "getVersion",     "getMainChannelFromApplication",
    "getMainChannel",    "getUseAnalytics", "channelId",  "userId",         "getAppid",
    "isNotVersionSix",   "getSoundFormat",  "getObbPath", "analyticsLogin", "setUserId",
    "getMarloChannelID", "isShowGameCenter"};

/// A web order's id reads "{order}", a JSON text "json", and a long text is cut at 16 letters.
std::string shown(const HostValue& value) {
    auto text = toText(value);
    // Thirteen digits or more, and nothing else, make an order id, which differs from run to run.
    // A ten-digit time such as 1718193600 falls short of that and stays readable in the lists. The
    // test comes before the cutting below, which would otherwise shorten a long id and leave its
    // changing digits in the text.
    if (text.size() >= 13 && std::ranges::all_of(text, [](char c) { return std::isdigit(c); })) return "{order}";
    if (text.starts_with('{') || text.starts_with('[')) return "json";
    // A text of exactly 16 letters stays whole, as "My battle record" does; a longer one keeps its
    // first 16, so the lists read "My team has reac...".
    return text.size() > 16 ? text.substr(0, 16) + "..." : text;
}

// Writes the plain arguments first and then the named ones as name=value, in the order in which
// the call holds them. The agent's receiver is the one that is written out: a script answers
// "AppActivity.login", while the list shows it as "login()", and the agent's own call reads
// "agent.login()".
std::string render(const HostCall& call) {
    std::vector<std::string> parts;
    for (const auto& argument : call.arguments) parts.push_back(shown(argument));
    for (const auto& [name, value] : call.values) parts.push_back(name + "=" + shown(value));
    const auto prefix = call.receiver == "agent" ? "agent." : "";
    return fmt::format("{}{}({})", prefix, call.method, fmt::join(parts, ", "));
}

// How far a case goes. Whole reaches the city, buys, shares, switches the account and quits;
// InitFails ends on the exit scene; LoginRefused stays at the start screen.
enum class Road { Whole, InitFails, LoginRefused };

// The rows name their fields with designators, which C++ accepts only in the order of declaration,
// so moving a field here breaks the rows that use it. Fields left out keep their defaults: an
// Android edition whose kit works and whose player walks the whole road.
struct EditionCase {
    std::string name;
    std::string edition;
    Platform platform = Platform::Android;
    /// How the kit answers, set before the game starts; the kit signs "veteran" in unless it says otherwise.
    std::function<void(SimulatedHost&)> script;
    Road road = Road::Whole;
    /// The recharge row: 2 to 9 and 11 are sold on Android, 21 to 29 on iOS.
    int product = 2;
    /// Whether the money screen answers `onPurchaseSuccess`.
    bool hears_paid = false;
    /// A text that the player saw, and a part of the screen that shows.
    std::string seen;
    std::string shown_part;
    /// The kit's calls, in order, with their arguments; the host's facts left out.
    std::vector<std::string> calls;
    /// What the money screen heard.
    std::vector<std::string> heard;
};

// Makes the kit of the given edition sign the same account in, each in its own way: a table for
// the two iOS editions, a JSON text for the overseas one, a plain text for the aggregator. Any
// other edition is taken for an agent one, which is asked for its userId. The fixture calls this
// before the row's script, so the script has the last word.
void signsIn(SimulatedHost& host, const std::string& edition) {
    if (edition == FacebookIosAdapter::kEdition || edition == PublisherIosAdapter::kEdition) {
        host.onCall("doLogin", [&host](const HostCall&) { host.answerTable("doLogin", {{"account", "veteran"}}); });
    } else if (edition == OverseasAdapter::kEdition) {
        // The answer goes out under initCalVine and not under login: the callbacks were handed
        // over at the start, and login() itself is called without any.
        host.onCall("AppActivity.login", [&host](const HostCall&) {
            host.answerText("initCalVine", R"({"code": 0, "uin": "veteran"})", 1);
        });
    } else if (edition == AggregatorAdapter::kEdition) {
        host.onCall("ryLogin", [&host](const HostCall& call) { host.answerText(call.method, "veteran"); });
    } else {
        host.returns("agent.userId", "veteran");
    }
}

// The agent's purchase and share, as every agent edition asks them of its kit.
const std::string kAgentPay =
    "agent.pay(Coin_Name=Diamonds, Coin_Rate=10, EXT={order}, Party_Name=0, Product_Count=1, Product_Id=601, "
    "Product_Name=60 Diamonds, Product_Price=6, Role_Balance=500200, Role_Grade=80, Role_Id=100001, "
    "Role_Name=Veteran, Server_Id=1, Server_Name=1, Vip_Level=10)";
// This text and kAgentPay must stay above kCases. Objects in one source file are built from top to
// bottom, and the rows copy both strings while the table is being built.
const std::string kAgentShare =
    "agent.share(comment=, imagePath=, imageUrl=http://127.0.0.1..., site=My battle record, "
    "siteUrl=http://127.0.0.1..., text=My team has reac..., title=My battle record, titleUrl=http://127.0.0.1..., "
    "url=http://127.0.0.1...)";

/// The agent edition's calls from its sign-in: `start`, then the city, a purchase, a share, an account switch and
/// the exit.
std::vector<std::string> agentRoad(std::vector<std::string> start) {
    // The agent's report on the role, in which dataType alone changes: 6 and then 1 on the way
    // into the city, 4 at the account switch. Marlo's row spells its own reports out, because they
    // carry no balance, party name or VIP level and it sends one more, of type 7, after the
    // purchase.
    const auto role = [](int type) {
        return fmt::format(
            "agent.submitLoginGameRole(balance=50010000, dataType={}, ext=json, partyName=, roleCTime=1718193600, "
            "roleId=100001, roleLevel=80, roleLevelMTime=-1, roleName=Veteran, vipLevel=10, zoneId=1, zoneName=Iron "
            "Front)",
            type);
    };
    // What follows the sign-in is the same for each row that uses this, so the callers differ only
    // in `start`: the row whose first sign-in is cancelled passes agent.login() twice. The login
    // and the toolbar come once more after the account switch.
    for (auto call : {role(6), std::string("setSeloSDKLogin(veteran)"), role(1), std::string("biSDKLogin(100001, 1)"),
                      kAgentPay, kAgentShare, std::string("agent.accountSwitch()"), role(4),
                      std::string("agent.login()"), std::string("agent.showToolBar(3)"),
                      std::string("onKillProcessOrExit()"), std::string("agent.unloadAllPlugins()")}) {
        start.push_back(std::move(call));
    }
    return start;
}

// Each list is compared whole and in order, so one call that the game adds, drops or moves changes
// the rows of the editions concerned. Questions named in kFacts are left out and may be asked at
// any time.
const EditionCase kCases[] = {
    {.name = "FacebookOnIos",
     .edition = FacebookIosAdapter::kEdition,
     .platform = Platform::Ios,
     .product = 21,
     .calls = {"doLogin()", "dataUpload(event=af_login, values=json)",
               "doLoginServer(account=veteran, roleId=100001, roleLevel=80, roleName=Veteran, serverId=1)",
               "doPay(account=veteran, orderId={order}, rechargeId=701, rechargeName=60 Diamonds, roleId=100001, "
               "roleName=Veteran, serverId=1, totalFee=6)",
               "dataUpload(event=af_purchase, values=json)", "fbAppEvent(event=fb_mobile_purcha..., values=json)",
               "fbAppShare(desc=My team has reac..., link_url=http://127.0.0.1..., pic_url=http://127.0.0.1..., "
               "title=My battle record)",
               "doLogout(1=1)", "doLogin()", "doLogout(1=)"}},
    {.name = "PublisherOnIos",
     .edition = PublisherIosAdapter::kEdition,
     .platform = Platform::Ios,
     .product = 21,
     .calls = {"doLogin()", "doLoginServer(account=veteran, roleId=100001, roleLevel=80, roleName=Veteran, serverId=1)",
               "doPay(account=veteran, orderId={order}, rechargeId=701, rechargeName=60 Diamonds, roleId=100001, "
               "roleName=Veteran, serverId=1, totalFee=6)",
               "doWechatShare(imageUrl=http://127.0.0.1..., text=My team has reac..., title=My battle record, "
               "url=http://127.0.0.1...)",
               "doLogin()"},
     .heard = {"result 0"}},
    {.name = "OverseasStore",
     .edition = OverseasAdapter::kEdition,
     .product = 2,
     .calls = {"initCalVine((callback), (callback), (callback), (callback), (callback), (callback))", "login()",
               "biSDKLogin(100001, 1)", "purchaseCalVine({order}, 601)", "dataUpload(af_purchase, json)",
               "fbShareLink(My battle record, My team has reac..., http://127.0.0.1..., http://127.0.0.1...)",
               "logout(1)", "login()", "logout()", "onKillProcessOrExit()"},
     .heard = {"result 0"}},
    {.name = "OverseasSubscription",
     .edition = OverseasAdapter::kEdition,
     .product = 3,
     .hears_paid = true,
     .calls = {"initCalVine((callback), (callback), (callback), (callback), (callback), (callback))", "login()",
               "biSDKLogin(100001, 1)", "subscribe({order}, 602)", "dataUpload(af_purchase, json)",
               "fbShareLink(My battle record, My team has reac..., http://127.0.0.1..., http://127.0.0.1...)",
               "logout(1)", "login()", "logout()", "onKillProcessOrExit()"},
     .heard = {"paid {order} 602"}},
    {.name = "OverseasWebPayment",
     .edition = OverseasAdapter::kEdition,
     .product = 11,
     .hears_paid = true,
     .calls = {"initCalVine((callback), (callback), (callback), (callback), (callback), (callback))", "login()",
               "biSDKLogin(100001, 1)", "purchaseXsolla((hidden), (callback))", "dataUpload(af_purchase, json)",
               "fbShareLink(My battle record, My team has reac..., http://127.0.0.1..., http://127.0.0.1...)",
               "logout(1)", "login()", "logout()", "onKillProcessOrExit()"},
     .heard = {"paid {order} 11"}},
    {.name = "OverseasInitFails",
     .edition = OverseasAdapter::kEdition,
     .script =
         [](SimulatedHost& host) {
             // Answers the start itself with 0 where the sign-in answers carry 1. The game then
             // goes to its exit scene, so the list stops at this one call and no login() follows.
             host.onCall("initCalVine",
                         [&host](const HostCall& call) { host.answerText(call.method, "no network", 0); });
         },
     .road = Road::InitFails,
     .calls = {"initCalVine((callback), (callback), (callback), (callback), (callback), (callback))"}},
    {.name = "OverseasLoginCancelled",
     .edition = OverseasAdapter::kEdition,
     .script =
         [](SimulatedHost& host) {
             // The last argument stays 1 as in a good sign-in, and the refusal lies in the JSON's
             // code. With -12 the guest panel shows and the kit is not asked to log out.
             host.onCall("AppActivity.login",
                         [&host](const HostCall&) { host.answerText("initCalVine", R"({"code": -12})", 1); });
         },
     .road = Road::LoginRefused,
     .shown_part = "panel_guest",
     .calls = {"initCalVine((callback), (callback), (callback), (callback), (callback), (callback))", "login()"}},
    {.name = "OverseasLoginFails",
     .edition = OverseasAdapter::kEdition,
     .script =
         [](SimulatedHost& host) {
             // Unlike -12, this code is told to the player, as "Login error:-3", and the game
             // follows it with logout(2).
             host.onCall("AppActivity.login",
                         [&host](const HostCall&) { host.answerText("initCalVine", R"({"code": -3})", 1); });
             host.onCall("AppActivity.logout", {});
         },
     .road = Road::LoginRefused,
     .seen = "Login error:-3",
     .calls = {"initCalVine((callback), (callback), (callback), (callback), (callback), (callback))", "login()",
               "logout(2)"}},
    {.name = "Agent",
     .edition = AgentAdapter::kEdition,
     .calls = agentRoad({"agent.init(5A1D0C3E-7B2F-4E..., http://127.0.0.1...)", "agent.loadAllPlugins()",
                         "agent.login()", "agent.showToolBar(3)"}),
     .heard = {"result 0"}},
    {.name = "AgentInitFails",
     .edition = AgentAdapter::kEdition,
     .script =
         [](SimulatedHost& host) {
             host.onCall("agent.loadAllPlugins",
                         [&host](const HostCall&) { host.agent.answerUser(UserActionCode::InitFail); });
         },
     .road = Road::InitFails,
     .calls = {"agent.init(5A1D0C3E-7B2F-4E..., http://127.0.0.1...)", "agent.loadAllPlugins()"}},
    {.name = "AgentLoginCancelledThenPayCancelled",
     .edition = AgentAdapter::kEdition,
     .script =
         [](SimulatedHost& host) {
             // The host has already counted the call that is being answered, so a size of 1 means
             // the first sign-in. That one is cancelled and the game asks again at once; the
             // second, and the third after the account switch, find a larger count and succeed.
             host.onCall("agent.login", [&host](const HostCall&) {
                 const bool first = host.calls("agent.login").size() == 1;
                 host.agent.answerUser(first ? UserActionCode::LoginCancel : UserActionCode::LoginSuccess);
             });
             // The money screen hears a cancelled payment as "result 2", where a paid one gives
             // "result 0". The calls after the purchase stay as they are in the plain agent row.
             host.onCall("agent.pay",
                         [&host](const HostCall&) { host.agent.answerPayment(PayResultCode::kPayCancel); });
         },
     .calls = agentRoad({"agent.init(5A1D0C3E-7B2F-4E..., http://127.0.0.1...)", "agent.loadAllPlugins()",
                         "agent.login()", "agent.login()", "agent.showToolBar(3)"}),
     .heard = {"result 2"}},
    {.name = "Marlo",
     .edition = MarloAdapter::kEdition,
     .calls = {"agent.init(5A1D0C3E-7B2F-4E..., http://127.0.0.1...)", "agent.loadAllPlugins()", "agent.login()",
               "agent.showToolBar(3)", "attributionLogin(100001, 1, 80)",
               "agent.submitLoginGameRole(dataType=6, ext=json, roleCTime=1718193600, roleId=100001, roleLevel=80, "
               "roleLevelMTime=-1, roleName=Veteran, zoneId=1, zoneName=Iron Front)",
               "setSeloSDKLogin(veteran)",
               "agent.submitLoginGameRole(dataType=1, ext=json, roleCTime=1718193600, roleId=100001, roleLevel=80, "
               "roleLevelMTime=-1, roleName=Veteran, zoneId=1, zoneName=Iron Front)",
               "biSDKLogin(100001, 1)", kAgentPay, "attributionPayment({order}, 6, 80)",
               "agent.submitLoginGameRole(dataType=7, ext=json, roleCTime=1718193600, roleId=100001, roleLevel=80, "
               "roleLevelMTime=-1, roleName=Veteran, zoneId=1, zoneName=Iron Front)",
               kAgentShare, "agent.accountSwitch()",
               "agent.submitLoginGameRole(dataType=4, ext=json, roleCTime=1718193600, roleId=100001, roleLevel=80, "
               "roleLevelMTime=-1, roleName=Veteran, zoneId=1, zoneName=Iron Front)",
               "agent.login()", "agent.showToolBar(3)", "onKillProcessOrExit()", "agent.unloadAllPlugins()"},
     .heard = {"result 0"}},
    {.name = "Aggregator",
     .edition = AggregatorAdapter::kEdition,
     .calls = {"ry_init_my((callback), (callback))", "ryLogin((callback))",
               "dataUpload(6, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)",
               "dataUpload(3, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)", "biSDKLogin(100001, 1)",
               "ryPay(6, 2, 60 Diamonds, 1, 1, 100001, Veteran, 80, 500200, Get 60 diamonds, {order}, 10, None, Iron "
               "Front, veteran, (callback))",
               "is_center_show()", "ryUserCenter()", "anthorAccount((callback))",
               "dataUpload(4, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)", "ryLogin((callback))",
               "exitGame()", "exitGame()", "onKillProcessOrExit()"},
     .heard = {"result 0"}},
    {.name = "AggregatorSlowKit",
     .edition = AggregatorAdapter::kEdition,
     .script = [](SimulatedHost& host) { host.answer_delay = 1; },
     .calls = {"ry_init_my((callback), (callback))", "ryLogin((callback))",
               "dataUpload(6, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)",
               "dataUpload(3, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)", "biSDKLogin(100001, 1)",
               "ryPay(6, 2, 60 Diamonds, 1, 1, 100001, Veteran, 80, 500200, Get 60 diamonds, {order}, 10, None, Iron "
               "Front, veteran, (callback))",
               "is_center_show()", "ryUserCenter()", "anthorAccount((callback))",
               "dataUpload(4, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)", "ryLogin((callback))",
               "exitGame()", "exitGame()", "onKillProcessOrExit()"},
     .heard = {"result 0"}},
    {.name = "AggregatorPayFails",
     .edition = AggregatorAdapter::kEdition,
     .script =
         [](SimulatedHost& host) {
             // The kit's own "2" reaches the money screen as "result 1", so the two numberings
             // must not be mixed up. The expected calls equal those of the paid case, since the
             // walk goes on after the failure.
             host.onCall("ryPay", [&host](const HostCall& call) { host.answerText(call.method, "2"); });
         },
     .calls = {"ry_init_my((callback), (callback))", "ryLogin((callback))",
               "dataUpload(6, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)",
               "dataUpload(3, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)", "biSDKLogin(100001, 1)",
               "ryPay(6, 2, 60 Diamonds, 1, 1, 100001, Veteran, 80, 500200, Get 60 diamonds, {order}, 10, None, Iron "
               "Front, veteran, (callback))",
               "is_center_show()", "ryUserCenter()", "anthorAccount((callback))",
               "dataUpload(4, 100001, Veteran, 80, 500200, 10, None, 1, Iron Front)", "ryLogin((callback))",
               "exitGame()", "exitGame()", "onKillProcessOrExit()"},
     .heard = {"result 1"}},
};

class Editions : public testing::WithParamInterface<EditionCase>, public support::Journey {
protected:
    // The flag file picks the edition and has to be there when the game starts, so it goes in with
    // the options. The answers are installed here as well, ahead of the first step of the test.
    Editions()
        : Journey({.platform = GetParam().platform,
                   .files = {{"sdk_flag/sdk.txt", GetParam().edition}},
                   .check_layouts = true}) {
        // The kits are told of a player outside every guild.
        sandbox.edit(sandbox::kVeteran, sandbox::leaveAnyGuild);
        signsIn(host(), GetParam().edition);
        if (GetParam().script) GetParam().script(host());
    }

    std::vector<std::string> kitCalls() {
        std::vector<std::string> made;
        for (const auto& call : host().calls()) {
            if (!kFacts.contains(call.method)) made.push_back(render(call));
        }
        return made;
    }

    /// Nothing that a kit or a store holds secret is written down.
    void expectNoSecrets() {
        std::vector<std::string> written = logLines();
        for (const auto& call : host().calls()) written.push_back(render(call));
        std::vector<std::string> secrets{config().kit_app_key, config().kit_app_secret,
                                         sandbox.givenOptions().merchant.api_key, "signdata"};
        // The merchant's signature is the MD5 of the request's body followed by the API key. It is
        // worked out again for each request that the sandbox received, so that neither the key nor
        // a finished signature may turn up in the log or the calls.
        for (const auto& body : sandbox.merchantRequests()) {
            secrets.push_back(md5Hex(body + sandbox.givenOptions().merchant.api_key));
        }
        for (const auto& secret : secrets) EXPECT_THAT(written, testing::Each(Not(HasSubstr(secret))));
    }
};

TEST_P(Editions, StartSignInBuyShareSwitchAndLeave) {
    const auto& edition = GetParam();
    if (edition.road == Road::InitFails) {
        player.expectScene("ExitScene").expectText(LANG("SDK_LOGIN_INIT_FAIL"));
    } else if (edition.road == Road::LoginRefused) {
        player.awaitStart().wait(2);
        if (!edition.seen.empty()) player.expectText(edition.seen);
        if (!edition.shown_part.empty()) player.expectShown(edition.shown_part);
    } else {
        player.enterCity("veteran");
        // Stands in for the money screen and collects what it is told. Its flag decides whether it
        // takes the paid message: a row with it set expects "paid {order} 602", one without it
        // "result 0". The 6 is the price that comes back in the kits' payment calls.
        const auto screen = director().scene()->add<support::ChargeProbe>(edition.hears_paid);
        screen->buy(edition.product, 6);
        player.wait(1.5);
        std::vector<std::string> heard;
        // Here the id sits inside a longer text, so it is replaced by pattern and not by shown():
        // "paid 1718193600123 602" becomes "paid {order} 602", while the short product number
        // stays.
        for (const auto& each : screen->heard)
            heard.push_back(std::regex_replace(each, std::regex("\\d{13,}"), "{order}"));
        EXPECT_EQ(heard, edition.heard);
        screen->removeFromParent();
        if (!edition.seen.empty()) player.expectText(edition.seen);

        Router::openPopup<ShareBox>(ShareType::PLAYER30);
        player.tap("ShareBox/btn_share").wait(1.5);
        // Only a kit with a user centre shows its button among the settings.
        Router::openPopup<SettingLayer>();
        if (player.sees("SettingLayer/btn_my")) player.tap("SettingLayer/btn_my");
        player.tap("SettingLayer/btn_close").expectGone("SettingLayer");
        helper::sdk::switchAccount();
        player.expectScene("LoginScene").expectShown("btn_login");
        player.back().wait(0.5);
        helper::sdk::exitGame();
        player.waitFor("the end", [&] { return hasQuit(); });
    }
    // Checked on each of the three roads. For a kit that fails to start or refuses the sign-in,
    // the short list also shows that the game asked nothing more of it afterwards.
    EXPECT_EQ(kitCalls(), edition.calls);
    expectNoSecrets();
}

INSTANTIATE_TEST_SUITE_P(, Editions, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EditionCase>& info) { return info.param.name; });

/// On one channel the phone can hide the kit's sign-in page; coming back, the player finds a button that brings it
/// back.
struct AgentStartButton : BilingualJourney {
    AgentStartButton()
        : BilingualJourney({.platform = Platform::Android,
                            .files = {{"sdk_flag/sdk.txt", AgentAdapter::kEdition}},
                            .check_layouts = true}) {
        host().returns("agent.channelId", "000005");
        // The kit takes the request and gives no answer, as when its page is hidden, so the
        // sign-in stays open until the player does something about it.
        host().onCall("agent.login", {});
    }
};

TEST_P(AgentStartButton, BringsTheKitsSignInBack) {
    // The kit must have been asked once before the game goes to the background, or there would be
    // no sign-in to bring back. The count of exactly 2 at the end shows that the button asked
    // again, and that coming to the foreground did not do so by itself.
    player.awaitStart().waitFor("the kit's sign-in", [&] { return host().calls("agent.login").size() == 1; });
    helper::sdk::onEnterBackground();
    helper::sdk::onEnterForeground();
    player.wait(2.5).expectShown("sdk_login_mask");
    snapshot("AgentStartButton");
    player.tap("sdk_login_mask/btn_start").expectGone("sdk_login_mask");
    player.waitFor("the kit's sign-in again", [&] { return host().calls("agent.login").size() == 2; });
}

INSTANTIATE_TEST_SUITE_P(, AgentStartButton, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
