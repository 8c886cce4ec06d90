/*
 * Checks how orders are created on the web service, kept in a stored queue and sent again until
 * they are settled. The tests drive the queue by hand: they advance the clock, call the deal timer
 * and look at which request arrived. Since the queue is saved in the profile, a second
 * `OrderManager` made in a test shows what was really stored. The last test looks up products by
 * the id of a channel's store.
 */
#include "app/config/Url.h"
#include "app/csv/CSVTables.h"
#include "app/face/MyApp.h"
#include "app/face/Net.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/net/MsgCenter.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/SdkInterface.h"
#include "engine/base/Digest.h"
#include "tests/support/kit/WebKitTest.h"

namespace korvane {
namespace {

using sandbox::WebFault;
using testing::ElementsAre;

class OrderManagerTest : public support::WebKitTest {
protected:
    OrderManagerTest() : WebKitTest({"platform=android"}) { state.player().setPlayerInfo(sandbox.account("veteran")); }

    /// The store's receipt is one that the web service refuses.
    void queue(std::int64_t id) {
        UndealOrder order{.orderId = id, .receipt = R"({"token": "a+b&c"})", .hash = "forged"};
        orders.addUndealOrder(order);
    }

    /// Lets the timer tick once after so many seconds, and gives the id of the order that it sent, or "".
    std::string sentAfter(double seconds) {
        // Counting before and after tells a tick that sent nothing from one that repeated an
        // order, as the last request alone would look the same.
        const auto before = sandbox.webRequests(url::POST_PAY_GOOGLEPLAY).size();
        clock.advance(seconds);
        orders.orderDealTimer();
        // Lets the answer arrive before the next tick, which depends on how this attempt ended.
        sandbox.settle();
        const auto requests = sandbox.webRequests(url::POST_PAY_GOOGLEPLAY);
        return requests.size() > before ? requests.back().field("orderId") : "";
    }

    GlobalObj state;
    OrderManager orders{helper::sdkInterface::orderKit()};
};

TEST_F(OrderManagerTest, CreatingAnOrderWaitsAndSaysWhyItFailed) {
    const auto create = [&](const WebFault& fault) {
        sandbox.disturbWeb(url::POST_PAY_CREATE, fault);
        orders.createWebOrder(1, 6);
        // Something covers the scene while the request is under way, and it must be gone after
        // success and failure alike.
        EXPECT_FALSE(scene->children().empty());
        wait(0.1);
        EXPECT_TRUE(scene->children().empty());
        return sandbox.webRequests(url::POST_PAY_CREATE).back();
    };
    net().login_token = "the registration's token";
    const auto request = create({});
    EXPECT_EQ(request.field("money"), "6");
    EXPECT_EQ(request.field("role"), std::to_string(state.player().account_id()));
    EXPECT_EQ(request.field("token"), "the registration's token") << "for which the order speaks";

    create({.body = R"({"code": 3, "msg": "Sold out"})"});
    player.expectText("Sold out");
    create(WebFault::rubbish());
    player.expectText("Error:");

    // With this string order the amount is written with two decimals.
    config.game.STRING_ORDER = "right";
    EXPECT_EQ(create({}).field("money"), "6.00");
}

TEST_F(OrderManagerTest, SendsOneOrderToATickWithGrowingPauses) {
    queue(11);
    queue(12);
    std::vector<std::string> ticks;
    for (int second = 1; second <= 15; ++second) ticks.push_back(sentAfter(1));
    // Both orders are due at second 3, but a tick sends one, so 12 follows at second 4. Each then
    // waits on its own: 5 seconds after the first attempt (8 and 9), 6 after the second (14 and
    // 15).
    EXPECT_THAT(ticks, ElementsAre("", "", "11", "12", "", "", "", "11", "12", "", "", "", "", "11", "12"));
}

TEST_F(OrderManagerTest, OnlyARefusedOrderIsEverGivenUp) {
    constexpr double kDay = 86'400;
    queue(11);
    // A page that is no JSON is not a refusal, so after 78 such answers the order still has no
    // limit. A day between attempts is longer than any pause reached here.
    sandbox.disturbWeb(url::POST_PAY_GOOGLEPLAY, {.body = "<html>", .times = 78});
    for (int attempt = 1; attempt <= 78; ++attempt) ASSERT_EQ(sentAfter(kDay), "11");
    EXPECT_EQ(orders.getUndealOrder(11).value().try_max, std::nullopt);

    // Attempt 79 gets the service's real refusal, which sets the limit to 80. The new manager
    // reads it from the profile, so it was saved too.
    EXPECT_EQ(sentAfter(kDay), "11");
    EXPECT_EQ(OrderManager(helper::sdkInterface::orderKit()).getUndealOrder(11).value().try_max, 80);
    EXPECT_FALSE(orders.updateUndealOrder(11, 200));

    // Attempt 80 is the last one allowed; a day later nothing is sent, and the order is gone from
    // the stored queue as well.
    EXPECT_EQ(sentAfter(kDay), "11");
    EXPECT_EQ(sentAfter(kDay), "");
    EXPECT_FALSE(OrderManager(helper::sdkInterface::orderKit()).getUndealOrder(11));
}

TEST_F(OrderManagerTest, TheDesktopCountsAttemptsAndPostsNothing) {
    config.platform = Platform::Desktop;
    queue(11);
    EXPECT_EQ(sentAfter(3), "");
    // The attempt counts although no request left.
    EXPECT_EQ(orders.getUndealOrder(11).value().try_times, 1);
}

TEST_F(OrderManagerTest, TheStoredQueueKeepsItsFormAndSurvivesDamage) {
    auto& profile = application.profile();
    // Of the three entries only the last is an order: 7 is no object and the second has no
    // `orderId`. The id is 2^53 + 1, which would change if it passed through a double.
    profile.setUndealOrders(base64Encode(
        R"([7, {"hash": "h"}, {"orderId": 9007199254740993, "receipt": "r", "hash": "h", "try_at": 5, "try_times": 2}])"));
    orders.loadUndealOrders();
    // Bad base64, JSON cut short and an empty text each leave the queue in memory as it was, so
    // the save below writes the one good order.
    for (const auto& damaged : {std::string("!!"), base64Encode("[{"), std::string()}) {
        profile.setUndealOrders(damaged);
        orders.loadUndealOrders();
    }
    orders.saveUndealOrder();
    EXPECT_EQ(base64Decode(profile.getUndealOrders()),
              R"([{"hash":"h","orderId":9007199254740993,"receipt":"r","try_at":5,"try_times":2}])");

    // Readable JSON that is no list does replace the queue, with an empty one.
    profile.setUndealOrders(base64Encode("{}"));
    orders.loadUndealOrders();
    EXPECT_FALSE(orders.getUndealOrder(9007199254740993));
}

TEST_F(OrderManagerTest, FindsAProductByTheIdThatTheChannelsStoreGivesIt) {
    const auto product = csv<RechargeRow>(4);
    const auto store_id = product->cell("channel_000016").text();
    const auto find = [](std::string_view id) {
        return OrderManager::getCsvByChannelRechargeID(id, helper::sdk::getMainChannel());
    };
    // The host has not yet named the main channel, so the id is not found; once it answers
    // "000016", the lookup finds the row through the column `channel_000016`.
    EXPECT_FALSE(find(store_id));
    host.returns("getMainChannelFromApplication", "000016");
    EXPECT_EQ(find(store_id), product);
    EXPECT_FALSE(find("no such product"));
    EXPECT_FALSE(find(""));
}

}  // namespace
}  // namespace korvane
