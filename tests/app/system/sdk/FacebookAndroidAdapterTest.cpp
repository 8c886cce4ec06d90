/*
 * Runs purchases through the Android adapter against a sandboxed web service and a host that
 * records the calls made to it. The fixture prepares a player, an order store and a channel. A
 * purchase then scripts the service's answer to the receipt and hands the order to the adapter.
 * The outcome is read from the order queue, the messages the player sees and the recorded host
 * calls.
 */
#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "app/system/sdk/SdkInterface.h"
#include "tests/support/kit/WebKitTest.h"

namespace korvane {
namespace {

class FacebookBillingTest : public support::WebKitTest {
protected:
    FacebookBillingTest() : WebKitTest({"platform=android"}) {
        state.player().setPlayerInfo(sandbox.account("veteran"));
        state.order.create(helper::sdkInterface::orderKit());
        host.returns("getMainChannelFromApplication", "000016");
    }

    /// The web service gives `reply` to the receipt.
    void buy(int order_id, const std::string& product, const std::string& reply) {
        // The reply has to be in place before the adapter sends the receipt, and the wait gives
        // that reply time to come back.
        sandbox.disturbWeb(url::POST_PAY_GOOGLEPLAY, {.body = reply});
        adapter.chargeOrderBack({std::to_string(order_id), product});
        wait(0.2);
    }

    GlobalObj state;
    FacebookAndroidAdapter adapter;
};

TEST_F(FacebookBillingTest, AConfirmedPurchaseLeavesTheQueueAndIsReportedWhenItsProductIsKnown) {
    buy(7, "101", R"({"code": 0, "order_id": 7})");
    player.expectText(LANG("CHARGE_RESULT"));
    // The quote in this product name would end a JSON string early if it were not escaped. The
    // order is still confirmed and leaves the queue, but only order 7 reaches dataUpload.
    buy(8, "un\"known", R"({"code": 0, "order_id": 8})");
    EXPECT_EQ(sandbox.webRequests(url::POST_PAY_GOOGLEPLAY).size(), 2U);
    EXPECT_FALSE(state.order().getUndealOrder(7) || state.order().getUndealOrder(8));
    EXPECT_EQ(host.calls("googlePayInit").size(), 1U);
    EXPECT_EQ(host.calls("purchase").at(0).descriptor, "(ILjava/lang/String;)V");

    ASSERT_EQ(host.calls("dataUpload").size(), 1U);
    const auto values = JsonValue::parse(toText(host.calls("dataUpload")[0].arguments.at(1)));
    EXPECT_EQ(values["af_revenue"].text(), "6.00");
    EXPECT_EQ(values["af_order_id"].text(), "7");
    const auto parameters = JsonValue::parse(toText(host.calls("fbAppEvent").at(0).arguments.at(1))).items();
    EXPECT_EQ(parameters.at(1)["value"].text(), "101");
}

TEST_F(FacebookBillingTest, AnUnconfirmedReceiptStaysQueuedAndAGarbledOneIsDropped) {
    buy(1, "101", "<html>");
    player.expectText(LANG("CHARGE_RESULT_4"));
    // An unreadable reply leaves try_max unset, whereas a readable one with code 1 sets it to 80.
    // Both orders stay in the queue.
    EXPECT_FALSE(state.order().getUndealOrder(1).value().try_max);
    buy(2, "101", R"({"code": 1, "order_id": 2})");
    player.expectText(LANG("CHARGE_RESULT_2"));
    EXPECT_EQ(state.order().getUndealOrder(2).value().try_max, 80);
    buy(3, "101", R"({"code": 1, "order_id": 3, "msg": "Not paid"})");
    player.expectText("Not paid");

    // Each answer fails differently: no JSON at all, signdata that is not JSON, and no orderid.
    // The request count below stays at the 3 receipts sent by the purchases above.
    for (const auto* answer : {"bad", R"({"orderid": 4, "signdata": "bad"})", R"({"signdata": "{}"})"}) {
        host.answerText("googlePayInit", answer);
    }
    wait(0.2);
    EXPECT_EQ(sandbox.webRequests(url::POST_PAY_GOOGLEPLAY).size(), 3U);
    EXPECT_TRUE(host.calls("dataUpload").empty());
}

}  // namespace
}  // namespace korvane
