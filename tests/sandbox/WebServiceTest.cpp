/*
 * Calls the sandbox's web paths over HTTP, from signs, zones and updates to orders, payments,
 * error reports and voices, and compares the replies with what the game then holds. Forms are
 * signed by withSign where a path asks for it and sent through fetch, which lets the sandbox
 * settle before it hands back the answer. An order starts with pay/create, is confirmed by a
 * signed receipt or notice, and shows its credit in the account's points. Several tests restart
 * the sandbox midway to see what was kept on disk.
 */
#include <nlohmann/json.hpp>

#include "app/comm/SocialRules.h"
#include "app/comm/StoreReceipt.h"
#include "app/csv/rows/RechargeRow.h"
#include "engine/base/Digest.h"
#include "engine/net/HttpClient.h"
#include "sandbox/core/State.pb.h"
#include "sandbox/rules/Payments.h"
#include "sandbox/rules/Roles.h"
#include "sandbox/web/Voices.h"
#include "sandbox/web/WebService.h"
#include "tests/support/base/TempFolder.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class WebServiceTest : public support::SandboxTest {
protected:
    /// Adds the fields with which every caller signs. `app_id` enters the sign only.
    FormFields withSign(FormFields fields, const std::string& app_id = {}, const std::string& channel_name = "QAR9") {
        const auto& [type, key] = settings.channel(channel_name);
        // The sign is the MD5 of type, key, app_id and timestamp, joined without separators. The
        // timestamp hashed here must be the same text as the one sent below.
        const auto sign = md5Hex(fmt::format("{}{}{}1718193600000", type, key, app_id));
        fields.insert(fields.end(),
                      {{"channel", std::to_string(type)}, {"timestamp", "1718193600000"}, {"sign", sign}});
        return fields;
    }

    // Forgets the previous answer first, so an empty result means that none came while the sandbox
    // settled. The reference is to the member `response`, which the next fetch overwrites.
    const std::optional<HttpResponse>& fetch(HttpRequest call) {
        response.reset();
        // Short paths go below /api/v1/. Full addresses, such as the resource_url of an update,
        // are used as they stand.
        if (!call.url.starts_with("http")) call.url = sandbox.webHost() + "/api/v1/" + call.url;
        // The answer may come after fetch has returned, once a test lets time pass, so it is
        // written to a member and not to a local.
        http.send(this, std::move(call), [this](const HttpResponse& result) { response = result; });
        sandbox.settle();
        return response;
    }

    // If no answer came, value() throws and the test fails here, before anything is parsed.
    Json get(const std::string& path, const FormFields& query) {
        return Json::parse(fetch({.url = path + "?" + encodeForm(query)}).value().body);
    }

    Json post(const std::string& path, const FormFields& form) {
        return Json::parse(fetch({.url = path, .form = form}).value().body);
    }

    // Decodes the chat lines among everything heard, in the order they came.
    std::vector<ChatReceiveMsg> lines() const {
        std::vector<ChatReceiveMsg> heard_lines;
        for (const auto& each : heard) {
            if (each.cmd == CHAT_RECEIVE_MSG) heard_lines.push_back(korvane::RESP<ChatReceiveMsg>(each.body));
        }
        return heard_lines;
    }

    /// A confirmation of the order with a receipt that the store signed for its product, recharge 2, at its price.
    FormFields receipt(const Json& id, const std::optional<std::string>& word = {}) {
        // A confirmation carries two proofs: the store's signature within the text, and a hash
        // over order id, text and the client's word. Another `word` spoils the hash alone and
        // leaves the signature good.
        const auto text =
            store_receipt::sign({id.get<std::int64_t>(), "2", price(2)}, sandbox.givenOptions().store_key);
        return {{"orderId", id.dump()},
                {"receipt", text},
                {"hash", md5Hex(id.dump() + text + word.value_or(settings.receipt_hash_word))}};
    }

    /// The token that a phone's registration of the account gets.
    std::string registered(const std::string& account) {
        // A reply without a token throws here, because a missing key reads as null and null is no
        // string.
        return post("user/reg", withSign({{"account", account}}))["token"].get<std::string>();
    }

    /// Read where the sandbox has its tables, with an account logged in.
    int price(int recharge_id) {
        int found = 0;
        edit([&](Role&) { found = csv<RechargeRow>(recharge_id)->price(); });
        return found;
    }

    const Settings settings = Settings::load();
    HttpClient http;
    std::optional<HttpResponse> response;
};

TEST_F(WebServiceTest, EverySignedPathChecksItsSign) {
    EXPECT_EQ(get("test", {}), Json::parse(R"({"code": 0, "msg": "ok"})"));
    // The sign is made with an application that the request does not name, so the receiver cannot
    // arrive at the same one.
    const auto forged = withSign({{"zone", "1"}}, "another application");
    for (const auto* path : {"server/bigzones", "server/zones", "server/zone", "update/version"}) {
        EXPECT_THAT(get(path, forged).value("msg", ""), HasSubstr("sign")) << path;
    }
    for (const auto* path : {"user/reg", "user/bind", "pay/create", "feedback/add"}) {
        EXPECT_THAT(post(path, forged).value("msg", ""), HasSubstr("sign")) << path;
    }
    // A request carries the channel's type but not its name. Channels of one type can therefore be
    // told apart only by the key that went into the sign.
    for (const auto* shares_a_type : {"111447", "000015"}) {
        EXPECT_EQ(get("server/bigzones", withSign({{"appid", "a.b"}}, "a.b", shares_a_type))["code"], 0);
    }
    EXPECT_EQ(fetch({.url = "no/such/path"})->status, 404);
}

TEST_F(WebServiceTest, TheZonesLeadToTheGamePortUnlessClosed) {
    EXPECT_EQ(get("server/bigzones", withSign({}))["bigzone_nums"], 2);
    EXPECT_EQ(get("server/zones", withSign({{"bigzone", "2"}}))["zone"][0]["zone_id"], 11);
    const auto open = get("server/zone", withSign({{"zone", "1"}}))["zone"];
    EXPECT_EQ(open["port"], sandbox.gamePort());
    EXPECT_EQ(open["remark"], "");
    EXPECT_THAT(get("server/zone", withSign({{"zone", "4"}}))["zone"].value("remark", ""), HasSubstr("maintenance"));
    // Numbers without a zone and a text that is no number get code 1 in an ordinary JSON reply, so
    // get can still parse it.
    for (const auto* zone : {"0", "13", "x"}) EXPECT_EQ(get("server/zone", withSign({{"zone", zone}}))["code"], 1);
}

TEST_F(WebServiceTest, AKitAccountReachesTheGuestsRoleOnceItIsBound) {
    // Enrols from the same phone each time, since the uuid stays. An empty account asks for the
    // phone's guest.
    const auto enrol = [&](const std::string& account) {
        return post("user/reg", withSign({{"account", account}, {"uuid", "phone"}, {"appid", "a.b"}}, "a.b"));
    };
    const std::string guest = enrol("")["account"];
    EXPECT_EQ(enrol("")["is_bind"], 0);
    sandbox.createRole(guest);

    // The veteran's account is refused, while a name not used before is accepted. That name holds
    // a plus, a space and an ampersand, which must survive the form encoding or the enrolments
    // below would not find the guest.
    EXPECT_EQ(post("user/bind", withSign({{"account", guest}, {"openid", kVeteran}}, "a.b"))["code"], 1);
    EXPECT_EQ(post("user/bind", withSign({{"account", guest}, {"openid", "a+b &c"}}, "a.b"))["code"], 0);
    // After the restart the binding can come only from what was saved. Enrolling under the bound
    // name leads to the guest's account, and the name itself comes back as origin_account.
    sandbox.restart();
    EXPECT_EQ(enrol("a+b &c")["account"], guest);
    EXPECT_EQ(enrol("a+b &c")["origin_account"], "a+b &c");
    EXPECT_EQ(enrol("")["is_bind"], 1);
}

TEST_F(WebServiceTest, AClientIsOfferedThePackagesThatItLacks) {
    const auto archive = support::zipArchive({{"ui/a.png", "picture"}});
    // The last value is true for package 3 alone, whose body below does not match the MD5
    // announced for it.
    for (const int number : {1, 2, 3}) sandbox.offerUpdate({number, archive, number == 3});
    // The last part of a version is the newest package that the client has. At 000 it is told with
    // 200 that packages are due; at 3 it has them all and gets 0.
    EXPECT_EQ(post("user/reg", withSign({{"version", "20171121.001.000"}}))["code"], 200);
    EXPECT_EQ(post("user/reg", withSign({{"version", "20171121.001.3"}}))["code"], 0);

    // A client at package 1 lacks 2 and 3, so two entries come, with the older one first.
    const auto due = get("update/version", withSign({{"version_no", "20171121.001.1"}}))["versions"];
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0]["version_no"], "20171121.2");
    EXPECT_EQ(due[0]["resource_size"], archive.size());
    EXPECT_EQ(md5Hex(fetch({.url = due[0]["resource_url"]})->body), due[0]["resource_md5"]);
    EXPECT_NE(md5Hex(fetch({.url = due[1]["resource_url"]})->body), due[1]["resource_md5"]);

    // Once a new app is offered, the answer is 201, even to a client that states no version.
    sandbox.offerNewApp("https://example.invalid/korvane");
    EXPECT_EQ(get("update/version", withSign({}))["code"], 201);
}

TEST_F(WebServiceTest, AnOrderIsDeliveredExactlyOnceAndOnlyTheFirstIsDoubled) {
    logIn("ann");
    // `price` is the number of diamonds that recharge 2 gives, not its cost, and it hides the
    // fixture's price() within this test.
    int price = 0, extra = 0;
    sandbox.edit("ann",
                 [&](Role&) { price = csv<RechargeRow>(2)->diamond(), extra = csv<RechargeRow>(2)->diamond_ex(); });
    const auto order = [&] {
        return post("pay/create", withSign({{"account", "ann"}, {"recharge", "2"}}))["order_id"];
    };
    const int before = sandbox.account("ann").point();

    const auto first = order();
    // The store's signature is good here and only the hash is wrong. The refusal still names the
    // order, so a client can tell which one it concerns.
    const auto refused = post("pay/googleplay", receipt(first, "guessed"));
    EXPECT_EQ(std::pair(refused["code"], refused["order_id"]), std::pair(Json(1), first));
    EXPECT_EQ(post("pay/googleplay", receipt(77))["code"], 1);
    EXPECT_EQ(sandbox.account("ann").point(), before);

    // The order is handled but its answer is lost. The client sees a failure although the diamonds
    // were delivered, which the pushed VIP change proves.
    sandbox.disturbWeb("pay/googleplay", {.lose_answer = true});
    EXPECT_FALSE(fetch({.url = "pay/googleplay", .form = receipt(first)})->ok());
    EXPECT_EQ(pushed<VipChange>(VIP_CHANGE_NOTIFY).vip(), 1);
    sandbox.restart();
    // The repeat must succeed, so that the client can finish its purchase, and yet add nothing.
    // With 100 diamonds and 10 extra, the balance stands 210 above the start, as after one doubled
    // delivery.
    EXPECT_EQ(post("pay/googleplay", receipt(first))["code"], 0);
    EXPECT_EQ(sandbox.account("ann").point(), before + 2 * price + extra);

    // The second order is not doubled. With 100 and 10 it adds 110 to the 210 of the first, which
    // makes 320, or 3 * 100 + 2 * 10.
    post("pay/googleplay", receipt(order()));
    EXPECT_EQ(sandbox.account("ann").point(), before + 3 * price + 2 * extra);
}

// The client's hash word ships with the client, so only the store's signature shows that this order was paid.
TEST_F(WebServiceTest, AReceiptCreditsOnlyTheOrderProductAndAmountThatTheStoreSigned) {
    logIn("ann");
    logIn("bob");
    const auto order = [&](const char* account, const char* recharge) {
        return post("pay/create", withSign({{"account", account}, {"recharge", recharge}}))["order_id"];
    };
    const auto anns = order("ann", "2");
    const auto bobs = order("bob", "2");
    const auto dearer = order("ann", "3");
    const int price = this->price(2);
    const auto& key = sandbox.givenOptions().store_key;
    // Hashes any text with the right word, so that a refusal below is due to the receipt itself
    // and not to the hash.
    const auto forged = [&](const Json& id, const std::string& text) {
        return FormFields{
            {"orderId", id.dump()}, {"receipt", text}, {"hash", md5Hex(id.dump() + text + settings.receipt_hash_word)}};
    };
    const auto signedBy = [&](std::int64_t id, const std::string& product, int amount, const std::string& with) {
        return store_receipt::sign({id, product, amount}, with);
    };
    const int before = sandbox.account("bob").point();
    // In turn: a text that is no receipt; the receipt of ann's order; one signed with the client's
    // word in place of the store's key; one for another product; one with the price of recharge 2
    // for an order of recharge 3; and one whose first character was changed after signing.
    for (const auto& [id, text] : std::vector<std::pair<Json, std::string>>{
             {bobs, "anything-at-all"},
             {bobs, signedBy(anns, "2", price, key)},
             {bobs, signedBy(bobs, "2", price, settings.receipt_hash_word)},
             {bobs, signedBy(bobs, "3", this->price(3), key)},
             {dearer, signedBy(dearer, "3", price, key)},
             {bobs, signedBy(bobs, "2", price, key).replace(0, 1, "[")},
         }) {
        EXPECT_EQ(post("pay/googleplay", forged(id, text))["code"], 1) << text;
    }
    EXPECT_EQ(sandbox.account("bob").point(), before);
    // A store may know recharge 2 by an id of its own, here 601. A receipt under that id fits the
    // order as well.
    EXPECT_EQ(post("pay/googleplay", forged(bobs, signedBy(bobs, "601", price, key)))["code"], 0) << "the store's id";
    EXPECT_GT(sandbox.account("bob").point(), before);
}

TEST_F(WebServiceTest, AnOrderNamesAProductThatExistsAndOnlyACreditedTopUpCountsAsTheFirst) {
    logIn("ann");
    for (const auto* missing : {"1", "99999", "-1", "0", "2147483647"}) {
        EXPECT_EQ(post("pay/create", withSign({{"account", "ann"}, {"recharge", missing}}))["code"], 1) << missing;
    }
    // An order of old for a product that does not exist credits nothing, and so unlocks nothing.
    std::int64_t old = 0;
    sandbox.edit("ann", [&](Role& role) {
        old = placeOrder(role, 2);
        // The order is placed for a real product and changed afterwards, because pay/create
        // refuses one that does not exist.
        role.get(Record<Orders>{"orders"}).mutable_list(0)->set_recharge_id(99999);
    });
    const auto& notice_key = sandbox.givenOptions().merchant.notice_key;
    const auto id = std::to_string(old);
    // Every notice is signed correctly, so it is the amount that gets refused. A nan compares
    // false with any number, so a mere test for "less than the price" would let it pass.
    for (const auto* amount : {"-1", "nan", "inf", ""}) {
        const FormFields notice{
            {"order_id", id}, {"amount", amount}, {"sign", WebService::noticeSign(id, amount, notice_key)}};
        EXPECT_EQ(post("pay/webnotice", notice)["code"], 1) << amount;
    }
    // Delivers directly, past the checks of the web paths. Even then the time of the first payment
    // must stay 0, or the next real order would lose its doubling.
    sandbox.edit("ann", [&](Role& role) { deliverOrder(role.world, old); });
    EXPECT_EQ(sandbox.account("ann").first_pay_time(), 0);
}

TEST_F(WebServiceTest, OrderIdsAreUniqueInTheWorldWhicheverFileIsLost) {
    logIn("ann");
    logIn("bob");
    const auto order = [&](const std::string& account) {
        return post("pay/create", withSign({{"account", account}, {"recharge", "2"}}))["order_id"];
    };
    const auto delivered = order("ann");
    ASSERT_EQ(post("pay/googleplay", receipt(delivered))["code"], 0);
    const auto file = sandbox.dataFolder() / "accounts/ann.save";
    // Cuts ann's save to 32 bytes. Her role and its orders are lost, while the world's record
    // stays whole.
    writeFileAtomically(file, readFile(file).substr(0, 32));
    sandbox.restart();
    logIn("ann");
    // Were ids counted from ann's own orders, this one would get the delivered id again, and the
    // old receipt would pay for it.
    const auto anew = order("ann");
    EXPECT_NE(anew, delivered);
    EXPECT_EQ(post("pay/googleplay", receipt(delivered))["code"], 1) << "the kept receipt credits no new order";

    const auto bobs = order("bob");
    ASSERT_EQ(post("pay/googleplay", receipt(bobs))["code"], 0);
    writeFileAtomically(sandbox.dataFolder() / "world.save", "set aside");
    sandbox.restart();
    // With the world's record gone, the count has to be found again from the orders that the roles
    // keep. Bob holds the newest, so ann's next id must lie above his.
    const auto after_the_world = order("ann");
    EXPECT_GT(after_the_world.get<std::int64_t>(), bobs.get<std::int64_t>()) << "counted on from the roles' orders";
    const int before = sandbox.account("ann").point();
    EXPECT_EQ(post("pay/googleplay", receipt(after_the_world))["code"], 0);
    EXPECT_GT(sandbox.account("ann").point(), before);

    // An id that an old world gave twice names no order, rather than one that was delivered before.
    const int credited = sandbox.account("ann").point();
    sandbox.edit("ann", [&](Role& role) {
        // Gives ann's newest order the id of bob's delivered one and marks it undelivered. A
        // search for the first open order of that id would credit ann with bob's receipt.
        auto& twice = *role.get(Record<Orders>{"orders"}).mutable_list()->rbegin();
        twice.set_id(bobs.get<std::int64_t>());
        twice.set_delivered(false);
    });
    EXPECT_EQ(post("pay/googleplay", receipt(bobs))["code"], 1);
    EXPECT_EQ(sandbox.account("ann").point(), credited);
}

// The sign of a login is made with a key that every client holds; the token of the registration is the account's own.
TEST_F(WebServiceTest, APhonesLoginOrderAndVoiceSpeakForTheAccountOnlyWithTheTokenThatItsRegistrationGave) {
    const auto token = registered(kVeteran);
    // Logs in on a new connection and clears what was heard before, so the result read is that of
    // this try. The code is returned as it comes, because refusals are expected too.
    const auto logInWith = [&](const std::string& account, const std::string& with) {
        net.login_token = with;
        connect();
        heard.clear();
        net.login(account, 1, false);
        sandbox.settle();
        return pushed<LoginResp>(LOGIN_RESP).result();
    };
    std::int64_t veteran = 0;
    sandbox.edit(kVeteran, [&](Role& role) { veteran = role.player().account_id(); });
    const auto voice = [&](const std::string& with) {
        return post("voice/upload", withSign({{"voice", base64Encode("RIFF")},
                                              {"account_id", std::to_string(veteran)},
                                              {"token", with}}))["code"];
    };
    const auto order = [&](const std::string& with) {
        return post("pay/create", withSign({{"account", kVeteran}, {"recharge", "2"}, {"token", with}}))["code"];
    };
    // No token, a wrong one, and the right one with a character added, which a comparison of the
    // beginning alone would accept.
    for (const auto& made_up : {std::string(), std::string("guessed"), token + "0"}) {
        EXPECT_EQ(logInWith(kVeteran, made_up), 3) << made_up;
        // A refused login must leave the connection without a role, so an ordinary request on it
        // fails as well.
        EXPECT_TRUE(request(HERO_LIST).failed()) << made_up;
        EXPECT_EQ(voice(made_up), 1) << made_up;
        EXPECT_EQ(order(made_up), 1) << made_up;
    }
    EXPECT_EQ(voice(token), 0) << "no login replaced his token";
    EXPECT_EQ(logInWith(kVeteran, token), 0);
    EXPECT_FALSE(request(HERO_LIST).failed());
    EXPECT_EQ(order(token), 0);
    // Registers a second time and compares the lengths alone. The point is the next line: the
    // token given first still works.
    EXPECT_EQ(registered(kVeteran).size(), token.size());
    EXPECT_EQ(voice(token), 0) << "a few phones may hold tokens of the account";

    // An account that no phone has registered comes by the desktop's road, which carries no token.
    EXPECT_EQ(logInWith(kCadet, "guessed"), 3);
    EXPECT_EQ(logInWith(kCadet, ""), 0);
}

TEST_F(WebServiceTest, AnOrderSpeaksForTheTokensRoleAndAPaidOneIsCreditedWhateverItsAge) {
    logIn("ann");
    const auto token = registered(kCadet);
    const auto order = [&](const std::string& with) {
        return post("pay/create", withSign({{"account", kCadet}, {"recharge", "2"}, {"token", with}}));
    };
    const auto first = order(token)["order_id"];
    for (const auto* stranger : {"", "guessed"}) {
        // These refused calls must not cost the cadet his first order, which is paid for at the
        // end.
        for (int i = 0; i < 20; ++i) ASSERT_EQ(order(stranger)["code"], 1) << stranger;
    }
    const auto file = sandbox.dataFolder() / "accounts/cadet.save";
    const auto size = std::filesystem::file_size(file);
    // The save may grow by less than 5'000 bytes over 200 unpaid orders, under 25 bytes for each,
    // so a client that keeps asking does not swell it.
    for (int i = 0; i < 200; ++i) order(token);
    EXPECT_LT(std::filesystem::file_size(file), size + 5'000);
    EXPECT_EQ(post("pay/webtoken", withSign({{"account", kCadet}, {"order_id", first.dump()}}))["code"], 1)
        << "no longer open for a web payment";
    const int before = sandbox.account(kCadet).point();
    // The same order that no longer opens a web payment is still credited on the store's receipt,
    // since the money for it has been paid.
    EXPECT_EQ(post("pay/googleplay", receipt(first))["code"], 0);
    EXPECT_GT(sandbox.account(kCadet).point(), before);
}

TEST_F(WebServiceTest, AnOrderNamesTheProductAsTheRequestsChannelSellsIt) {
    logIn("ann");
    for (const auto& [channel, product] : {std::pair{"000016", "101"}, {"990001", "601"}, {"990002", "2"}}) {
        const auto reply = post("pay/create", withSign({{"account", "ann"}, {"recharge", "2"}}, {}, channel));
        // The request is for recharge 2 in all three cases; the id in the reply follows the
        // channel, as 101, 601 or the game's own 2.
        EXPECT_EQ(reply["recharge_id"], std::string(product)) << channel;
    }
    // A store that does not sell the product leaves the game's own id.
    EXPECT_EQ(post("pay/create", withSign({{"account", "ann"}, {"recharge", "21"}}, {}, "990001"))["recharge_id"],
              "21");
    // An offer of another table keeps its id.
    EXPECT_EQ(post("pay/create", withSign({{"account", "ann"}, {"recharge", "5001"}}, {}, "000016"))["recharge_id"],
              "5001");
}

TEST_F(WebServiceTest, AWebPaymentIsAskedForWithTheOrdersAmountAndCreditedOnceByItsSignedNotice) {
    logIn("ann");
    logIn("bob");
    int cost = 0;
    sandbox.edit("ann", [&](Role&) { cost = csv<RechargeRow>(11)->price(); });
    const auto& merchant = sandbox.givenOptions().merchant;
    const auto order =
        post("pay/create", withSign({{"account", "ann"}, {"recharge", "11"}}))["order_id"].get<std::int64_t>();
    const auto id = std::to_string(order);
    const auto token = post("pay/webtoken", withSign({{"account", "ann"}, {"order_id", id}}));
    EXPECT_EQ(token["code"], 0);
    EXPECT_FALSE(token["token"].get<std::string>().empty());
    // This is what the service asked of the merchant. The request for the token named no amount,
    // so the one here must come from the order's product.
    const auto body = Json::parse(sandbox.merchantRequests().at(0));
    EXPECT_EQ(body["purchase"]["checkout"]["amount"], cost);
    EXPECT_EQ(body["settings"]["external_id"], id);
    EXPECT_EQ(body["settings"]["mode"], "sandbox");
    EXPECT_EQ(body["settings"]["project_id"], merchant.project_id);
    // Bob cannot open a payment for ann's order, and ann cannot without a sign.
    EXPECT_EQ(post("pay/webtoken", withSign({{"account", "bob"}, {"order_id", id}}))["code"], 1);
    EXPECT_EQ(post("pay/webtoken", {{"account", "ann"}, {"order_id", id}})["code"], 1);

    // Signs any amount with any key. The first refusal below is thus due to the key, and the
    // second, which is properly signed, to its amount of 1.
    const auto notice = [&](const std::string& amount, const std::string& key) {
        return post("pay/webnotice",
                    {{"order_id", id}, {"amount", amount}, {"sign", WebService::noticeSign(id, amount, key)}});
    };
    const auto price = std::to_string(cost);
    const int before = sandbox.account("ann").point();
    EXPECT_EQ(notice(price, "guessed")["code"], 1);
    EXPECT_EQ(notice("1", merchant.notice_key)["code"], 1);
    EXPECT_EQ(sandbox.account("ann").point(), before);
    EXPECT_EQ(notice(price, merchant.notice_key)["code"], 0);
    const int credited = sandbox.account("ann").point();
    EXPECT_GT(credited, before);
    // A repeated notice is answered with success again but credits nothing more.
    EXPECT_EQ(notice(price, merchant.notice_key)["code"], 0);
    EXPECT_EQ(sandbox.account("ann").point(), credited);
    // A paid order has no token any more.
    EXPECT_EQ(post("pay/webtoken", withSign({{"account", "ann"}, {"order_id", id}}))["code"], 1);
}

TEST(WebPaymentMerchant, ItsAccountIsReadFromASettingsFileThatMustHoldEveryKey) {
    const support::TempFolder folder;
    const auto account = [&](const std::string& fields) {
        return WebPaymentMerchant::load(folder.write("merchant.json", "{" + fields + "}"));
    };
    const auto given = account(R"("merchant_id": 5, "project_id": 6, "api_key": "a", "notice_key": "n", "mode": "m")");
    EXPECT_EQ(std::tie(given.merchant_id, given.api_key, given.notice_key), std::tuple(5, "a", "n"));
    // The first lacks notice_key, and the second gives merchant_id as a text instead of a number.
    // Both must fail with a message that names the file.
    for (const auto* fields :
         {R"("merchant_id": 5, "project_id": 6, "api_key": "a", "mode": "m")",
          R"("merchant_id": "5", "project_id": 6, "api_key": "a", "notice_key": "n", "mode": "m")"}) {
        EXPECT_THAT([&] { account(fields); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("merchant.json: the setting")));
    }
}

TEST_F(WebServiceTest, KeepsALongErrorReport) {
    // The line break, the equals sign, the ampersand and the character of several bytes all have
    // to come through the form encoding unchanged.
    const auto report = std::string(20'000, 'x') + "\n=& 错";
    EXPECT_EQ(post("bug/upload", {{"error", report}})["code"], 0);
    EXPECT_EQ(sandbox.webRequests("bug/upload").at(0).field("error"), report);
    EXPECT_THAT(readFile(sandbox.dataFolder() / "errors.txt"), HasSubstr(report));
}

TEST_F(WebServiceTest, KeepsALimitedLogOfReports) {
    const std::string entry(60'000, 'e');
    // 140 reports of 60'000 bytes make 8'400'000, more than two files of 4'100'000 can hold, so
    // the oldest reports must have been dropped.
    for (int i = 0; i < 140; ++i) ASSERT_EQ(post("bug/upload", {{"error", entry}})["code"], 0);
    const auto files = {sandbox.dataFolder() / "errors.txt", sandbox.dataFolder() / "errors.old.txt"};
    // file_size throws for a missing file, so this also requires that the older log exists.
    for (const auto& file : files) EXPECT_LE(std::filesystem::file_size(file), 4'100'000) << file;
    EXPECT_EQ(post("bug/upload", {{"error", std::string(1'000'000, 'x')}})["code"], 0);
    const auto log = readFile(sandbox.dataFolder() / "errors.txt");
    // The long report is cut to 64'000 characters. The e in front ends the entry before it, and a
    // blank line separates the two.
    EXPECT_TRUE(log.ends_with("e\n\n" + std::string(64'000, 'x') + "\n\n")) << "cut";
}

TEST_F(WebServiceTest, ABodyOfMoreThanAFewMegabytesIsRefusedUnread) {
    // The path that does not exist gets 413 here and not 404, so the size is judged before the
    // path.
    for (const auto* path : {"no/such/path", "bug/upload", "voice/upload"}) {
        EXPECT_EQ(fetch({.url = path, .body = std::string(5'000'000, 'x')})->status, 413) << path;
    }
    EXPECT_EQ(fetch({.url = "test"})->status, 200);
}

// Adds voice uploads, and chat lines that carry them, to the web fixture. Its logIn hides the
// inherited one and registers the account first, because an upload takes its token from
// net.login_token and is refused without the one that the role logged in with.
class VoiceTest : public WebServiceTest {
protected:
    std::int64_t accountId(const std::string& account) {
        std::int64_t id = 0;
        sandbox.edit(account, [&](Role& role) { id = role.player().account_id(); });
        return id;
    }
    std::int64_t speaker() { return accountId(kVeteran); }

    /// As the veteran's client, with the token of his registration.
    Json upload(const std::string& recording, std::optional<std::int64_t> account_id = {},
                const std::optional<std::string>& token = {}) {
        return post("voice/upload", withSign({{"voice", base64Encode(recording)},
                                              {"account_id", std::to_string(account_id.value_or(speaker()))},
                                              {"token", token.value_or(net.login_token)}}));
    }

    /// As a phone does: registered first.
    void logIn(const std::string& account) {
        net.login_token = registered(account);
        WebServiceTest::logIn(account);
    }

    Reply speak(const std::string& url, int milliseconds = 2000) {
        ChatSendMsg line;
        line.set_channel(CHAT_CHANNEL_WORLD);
        line.mutable_voice_msg()->set_url(url);
        // The length goes in as milliseconds, whatever the field's name says.
        line.mutable_voice_msg()->set_seconds(milliseconds);
        // Lets the chat interval pass first, so that a refused line is refused for its voice and
        // not for coming too soon.
        wait(korvane::kChatInterval);
        return request(CHAT_SEND_MSG, line);
    }
};

TEST_F(VoiceTest, KeepsEachVoiceInAFileOfItsOwnAndPlaysItBackAfterARestart) {
    logIn(kVeteran);
    // The length is given because the text has a zero byte inside, at which it would otherwise
    // end: 4 + 1 + 1 + 5 = 11.
    const std::string recording("RIFF\0\x01voice", 11);
    const auto kept = upload(recording);
    ASSERT_EQ(kept["code"], 0);
    const auto url = kept["url"].get<std::string>();
    EXPECT_EQ(url, sandbox.webHost() + "/voices/1.wav");
    EXPECT_EQ(readFile(sandbox.dataFolder() / "voices" / "1.wav"), recording);
    EXPECT_EQ(readFile(sandbox.dataFolder() / "world.save").find(recording), std::string::npos)
        << "not in the shared record";
    sandbox.restart();
    EXPECT_EQ(fetch({.url = url}).value().body, recording);
    // Number 9 was never kept. The others are spellings that a lenient reading could take for 1,
    // such as 01 and +1, or that could lead out of the folder.
    for (const auto* missing : {"9", "01", "+1", "-1", "1.wav/..", "../world"}) {
        EXPECT_EQ(fetch({.url = sandbox.webHost() + "/voices/" + missing + ".wav"})->status, 404) << missing;
    }
    // The greeting was not uploaded; it is served from the same place under a name instead of a
    // number.
    EXPECT_THAT(fetch({.url = sandbox.webHost() + "/voices/greeting.wav"})->body, testing::StartsWith("RIFF"));
}

TEST_F(VoiceTest, AnUploadNeedsTheSignARoleAndARestAfterAFew) {
    logIn(kVeteran);
    EXPECT_THAT(post("voice/upload", {{"voice", base64Encode("RIFF")}, {"account_id", std::to_string(speaker())}})
                    .value("msg", ""),
                HasSubstr("sign"));
    EXPECT_EQ(upload("RIFF", 424242)["code"], 1) << "no such role";
    EXPECT_EQ(upload("RIFF", {}, "guessed")["code"], 1) << "not the token of his login";
    EXPECT_EQ(upload("RIFF", accountId("cadet"))["code"], 1) << "a role that is not logged in with it";
    // In base64 the longer recording grows to 2'666'668 characters. That still passes as a body,
    // so the answer is a code of 1 and not the status 413.
    for (const auto& refused : {std::string(), std::string(2'000'001, 'x')}) EXPECT_EQ(upload(refused)["code"], 1);
    EXPECT_EQ(post("voice/upload", withSign({{"voice", "not base64!"}, {"account_id", std::to_string(speaker())}}))
                  .value("code", 0),
              1);
    // The full allowance is still there, so none of the refused uploads above may have counted
    // towards it.
    for (int i = 0; i < kVoiceUploadsPerMinute; ++i) ASSERT_EQ(upload("RIFF")["code"], 0) << i;
    EXPECT_EQ(upload("RIFF")["code"], 1) << "too many in a minute";
    wait(61);
    EXPECT_EQ(upload("RIFF")["code"], 0);
}

TEST_F(VoiceTest, OnlyTheNewestVoicesAreKept) {
    logIn(kVeteran);
    // Calls keepVoice directly, since uploads are limited per minute. With two voices too many, 1
    // and 2 must go, from the folder as well, and 3 is the oldest left. Each recording is its own
    // number, so the body "3" proves that the right file is served.
    sandbox.edit(kVeteran, [&](Role& role) {
        for (int i = 1; i <= kMostVoices + 2; ++i) {
            keepVoice(role.world, sandbox.dataFolder() / "voices", fmt::format("speaker {}", i), std::to_string(i));
        }
    });
    const auto folder = sandbox.dataFolder() / "voices";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), kMostVoices);
    EXPECT_EQ(fetch({.url = sandbox.webHost() + "/voices/2.wav"})->status, 404);
    EXPECT_EQ(fetch({.url = sandbox.webHost() + "/voices/3.wav"})->body, "3");
}

// A line relays a voice only at the sandbox's own address of a recording of the speaker's, for a minute at most.
TEST_F(VoiceTest, ALineCarriesOnlyTheSpeakersOwnVoiceForAMinuteAtMost) {
    logIn(kVeteran);
    const auto mine = upload("RIFF")["url"].get<std::string>();
    std::string others;
    sandbox.edit(kVeteran, [&](Role& role) {
        others = keepVoice(role.world, sandbox.dataFolder() / "voices", "someone else", "RIFF");
    });
    const auto host = sandbox.webHost();
    // In turn: another speaker's voice, a number that was not kept, another host, a local file, a
    // path that climbs out of the folder, the greeting, which is not the speaker's, and the right
    // address with a character before it, which a mere search would accept.
    for (const auto& refused : {others, host + "/voices/99.wav", std::string("http://evil.example/voices/1.wav"),
                                std::string("file:///etc/passwd"), host + "/voices/../world.save",
                                host + "/voices/greeting.wav", "x" + mine}) {
        EXPECT_EQ(speak(refused).error, ERROR_REQUEST_PARAM_ERROR) << refused;
    }
    // An excessive length does not get the line refused; it is relayed as kChatLongestVoice.
    ASSERT_EQ(speak(mine, 2'147'483'647).error, 0);
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines()[0].voice_msg().url(), mine);
    EXPECT_EQ(lines()[0].voice_msg().seconds(), korvane::kChatLongestVoice);
}

TEST_F(WebServiceTest, CanBeDownRubbishSlowOrSilentOnVirtualTime) {
    sandbox.disturbWeb(kAnyPath, WebFault::down());
    EXPECT_EQ(fetch({.url = "test"})->status, 503);
    sandbox.disturbWeb(kAnyPath, WebFault::rubbish());
    EXPECT_FALSE(Json::accept(fetch({.url = "test"})->body));

    // Settling does not pass the 3 s of virtual time, so fetch returns without an answer. It is
    // still missing at 2.9 s and is there at 3.1 s.
    sandbox.disturbWeb("test", {.delay = 3});
    fetch({.url = "test"});
    wait(2.9);
    EXPECT_FALSE(response);
    wait(0.2);
    EXPECT_TRUE(response.value().ok());

    sandbox.disturbWeb(kAnyPath, WebFault::silence());
    // No fetch moves the clock, so all twenty limits of 10 s run side by side and have passed
    // after one wait of 10.1 s.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(fetch({.url = "test", .timeout = 10}));
    wait(10.1);
    EXPECT_EQ(response.value().error, HttpResponse::kTimedOut);
    sandbox.calm();
    EXPECT_TRUE(fetch({.url = "test"})->ok());
}

}  // namespace
}  // namespace sandbox
