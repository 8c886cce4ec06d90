/*
 * Sends real requests to the sandbox's web service and checks signing, escaping, the choice of a
 * host, error messages and cancellation. A helper turns the callback interface into a plain call
 * by running the game until the reply is there. Faults are set for a path before the request that
 * should meet them, and the sandbox's record of requests shows what was really sent.
 */
#include "app/config/Url.h"
#include "app/face/MyApp.h"
#include "app/system/web/HttpHelper.h"
#include "tests/support/kit/WebKitTest.h"

namespace korvane {
namespace {

using sandbox::WebFault;

class HttpHelperTest : public support::WebKitTest {
protected:
    // Waits for the reply and returns it. The callback writes to a local variable by reference, so
    // this must not return while a reply may still come.
    WebReply ask(std::string path, WebOptions options = {}) {
        std::optional<WebReply> answer;
        helper::http::getURL(
            &application, std::move(path), [&](const WebReply& reply) { answer = reply; }, std::move(options));
        player.waitFor(
            "the reply", [&] { return answer.has_value(); }, 60);
        return *answer;
    }
};

TEST_F(HttpHelperTest, SignsOverChannelKeyApplicationAndTime) {
    // The expected signs depend on this channel entry and on the fixed time. Naming an application
    // changes the sign although both stay the same.
    config.channels["QAR9"] = {7, "key"};
    EXPECT_EQ(helper::http::makeSign(1718193600000), "711e774607267bb696a01c66a5f0d9f0");
    EXPECT_EQ(helper::http::makeSign(1718193600000, "app"), "4ec600bfc52c901b16dfd79daabfb9cf");
}

TEST_F(HttpHelperTest, ValuesArriveAsTheyAreInQueriesAndForms) {
    // Holds the characters that separate or encode fields, with a space and a non-ASCII letter.
    // Left unescaped, "&zone=4" would arrive as a second zone field.
    const std::string account = "a&zone=4#b c+%2F=名";
    const auto fields = helper::http::withSign({{"account", account}, {"zone", "2"}});
    EXPECT_EQ(ask(url::GET_ZONE_STATUS, {.query = fields})["zone"]["zone_id"].integer(), 2);
    EXPECT_EQ(sandbox.webRequests(url::GET_ZONE_STATUS).at(0).field("account"), account);
    // When a form and a body are both given, the form is what arrives.
    EXPECT_EQ(ask(url::POST_USER_REG, {.form = fields, .body = "account=other"})["account"].text(), account);
}

TEST_F(HttpHelperTest, TakesTheFirstHostThatPassesTheProbeOrElseTheFirstOfAll) {
    // The same server under another name, so the two hosts differ only in the host that a request
    // records.
    const auto second = fmt::format("http://localhost:{}", sandbox.webPort());
    config.web_hosts.push_back(second);
    const auto host_used = [&](const WebFault& probe) {
        sandbox.disturbWeb("test", probe);
        EXPECT_TRUE(ask(url::POST_ERROR, {.form = FormFields{}}).ok());
        return "http://" + sandbox.webRequests(url::POST_ERROR).back().host;
    };
    EXPECT_EQ(host_used({}), sandbox.webHost());
    // A probe passes only with the number 0 as code and "ok" in lower case. "OK", a code given as
    // text or no answer each move on to the second host. When the service is down for both, the
    // first is used after all.
    EXPECT_EQ(host_used({.body = R"({"code": 0, "msg": "OK"})"}), second);
    EXPECT_EQ(host_used({.body = R"({"code": "0", "msg": "ok"})"}), second);
    EXPECT_EQ(host_used({.silent = true}), second);
    EXPECT_EQ(host_used(WebFault::down()), sandbox.webHost());
}

TEST_F(HttpHelperTest, AWholeAddressIsNotProbed) {
    EXPECT_TRUE(ask(sandbox.webHost() + "/api/v1/bug/upload", {.body = "{}", .whole_url = true}).ok());
    EXPECT_EQ(sandbox.webRequests().size(), 1U);
}

TEST_F(HttpHelperTest, ThePlayerIsToldOfEveryFailure) {
    const auto path = url::GET_BIG_ZONES;
    sandbox.disturbWeb(path, WebFault::down());
    // No reply at all has no text, unlike the empty reply further down, whose text is "".
    EXPECT_EQ(ask(path).text(), std::nullopt);
    player.expectText("error 503");

    sandbox.disturbWeb(path, WebFault::silence());
    EXPECT_EQ(ask(path).text(), std::nullopt);
    player.expectText("error 28");

    sandbox.disturbWeb(path, {.body = ""});
    const auto empty = ask(path);
    EXPECT_EQ(empty.text(), "");
    helper::http::showRefusal(empty);
    player.expectText("could not be read");

    // No fault is set for this request, so the sandbox itself answers, and it refuses a request
    // that carries no sign.
    helper::http::showRefusal(ask(path));
    player.expectText("sign is wrong");
}

TEST_F(HttpHelperTest, ARequestEndsWithItsOwner) {
    // The first round delays the probe, the second the request itself. The owner goes after 1
    // second of a 2-second delay, and the later wait leaves room for a stray reply. Only the
    // second round gets past the probe, hence the single request at the end.
    for (const auto* slow_path : {"test", url::GET_BIG_ZONES}) {
        sandbox.disturbWeb(slow_path, {.delay = 2});
        std::optional<Object> owner(std::in_place);
        helper::http::getURL(&*owner, url::GET_BIG_ZONES, [](const WebReply&) { ADD_FAILURE(); });
        wait(1);
        owner.reset();
        wait(2);
    }
    EXPECT_EQ(sandbox.webRequests(url::GET_BIG_ZONES).size(), 1U);
}

}  // namespace
}  // namespace korvane
