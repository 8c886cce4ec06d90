// Top-up, VIP gifts, the first-pay reward and the one-price offer on a phone, with the sandbox's holdings to match.

#include <set>

#include <gmock/gmock.h>

#include "app/comm/RechargeIds.h"
#include "app/component/RecordView.h"
#include "app/config/Lang.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/face/MyApp.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ShopArgs.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "app/system/sdk/SdkInterface.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Payments.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

// Both the count in confirmations() and the lost answer set up through disturbWeb go by this path,
// so the two speak of the same request.
constexpr auto kConfirm = "pay/googleplay";
/// The gift box of VIP level 10.
constexpr int kVeteranGift = 4210;
// Paid in diamonds: the gift's test expects the sandbox's holding to fall by exactly this much.
constexpr int kVeteranGiftPrice = 1000;
constexpr int kVeteranVip = 10;

// The entry for sdk_flag/sdk.txt picks the kit that can take payments. Without it the phone is the
// one of DefaultEditionPhone below, where a tap on a product ends in PAY_NOT_OPEN and no order.
support::GameOptions onPhone() {
    support::GameOptions options;
    options.platform = Platform::Android;
    options.files.emplace("sdk_flag/sdk.txt", FacebookAndroidAdapter::kEdition);
    options.check_layouts = true;
    return options;
}

// Base is a template parameter, so its members are not found by plain name in here; the using
// declarations bring player and sandbox in for the helpers and for the tests derived from either
// alias.
template <class Base>
class ChargeFixture : public Base {
protected:
    using Base::player;
    using Base::sandbox;

    explicit ChargeFixture(support::GameOptions options = onPhone()) : Base(std::move(options)) {}

    // Read from the sandbox and not from the screen, so a difference between two calls is what was
    // really credited or spent.
    std::int64_t diamonds() { return sandbox.amountOwned(kVeteran, REWARD_TYPE_POINT); }
    // Counts from the start of the test, across a client restart too, and includes a request whose
    // answer was lost on the way back.
    std::size_t confirmations() const { return sandbox.webRequests(kConfirm).size(); }

    /// What the first product of the list gives on its first purchase.
    static std::int64_t firstPurchaseOf(int recharge_id) {
        const auto row = csv<RechargeRow>(recharge_id);
        // Only the base amount doubles; the extra is added once. A row with diamond 60, diamond_ex
        // 5 and first_double 1 gives 60 * 2 + 5 = 125, and with any other first_double 65. The
        // result holds just for a product the player has not bought before.
        return row->diamond() * (row->first_double() == 1 ? 2 : 1) + row->diamond_ex();
    }

    // Needs the city on screen. The top-up screen opens on its VIP page, and btn_view turns it to
    // the products.
    void openProducts() {
        player.tap("img_vip_priority").expectShown("ChargeMainLayer").tap("btn_view").expectShown("list_charge/#0");
    }
};

using ChargePictures = ChargeFixture<BilingualJourney>;
using ChargeJourney = ChargeFixture<Journey>;
// Each TEST_P on ChargePictures runs once for each language, while the TEST_F cases on
// ChargeJourney run once.
INSTANTIATE_TEST_SUITE_P(, ChargePictures, support::kBothLanguages, support::languageName);

TEST_P(ChargePictures, TheVipPageSellsItsGiftAndAProductRaisesDiamondsAndVipOnce) {
    player.enterCity(kVeteran).wait(1);
    player.tap("img_vip_priority").expectShown("ChargeMainLayer");
    player.expectText("text_vip_title", LANG("CHARGE_MONTH_LEFT2", {{"vip", kVeteranVip}})).wait(1);
    this->snapshot("charge-vip");

    const auto before_gift = diamonds();
    const auto gifts = sandbox.amountOwned(kVeteran, kVeteranGift);
    player.tap("panel_gift/btn_buy");
    // The button going dark is the sign that the purchase has been answered. Reading the sandbox
    // straight after the tap could come before the diamonds are taken.
    player.waitFor("the gift sold out", [&] { return !player.template find<Button>("panel_gift/btn_buy")->bright(); });
    EXPECT_EQ(diamonds(), before_gift - kVeteranGiftPrice);
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kVeteranGift), gifts + 1);

    // The page of a level that has no row of the shop shows no gift.
    player.tap("node_vip_arrows/arrow2").expectText("text_vip_title", LANG("CHARGE_MONTH_LEFT2", {{"vip", 11}}));

    player.tap("btn_view").expectShown("list_charge/#0").wait(0.5);
    this->snapshot("charge-products");
    // The id is taken from the list as shown, so the expected amounts below follow the table's row
    // even if the order of the products changes.
    const int product = player.template find<RecordView<ConfigRecharge>>("list_charge")->records().at(0).recharge_id();
    const auto before = sandbox.account(kVeteran);
    player.tap("list_charge/#0").expectText(LANG("CHARGE_RESULT"));
    const auto after = sandbox.account(kVeteran);
    EXPECT_EQ(after.point() - before.point(), firstPurchaseOf(product));
    // VIP points grow by the base amount alone, without the first-purchase doubling or the extra.
    // With diamond 60, first_double 1 and no extra, the diamonds rise by 120 and the score by 60.
    EXPECT_EQ(after.vip_score() - before.vip_score(), csv<RechargeRow>(product)->diamond());
    EXPECT_EQ(confirmations(), 1U);
    // The header shows the pushed record.
    player.expectTextContaining("text_need", std::to_string(after.next_vip_exp() - after.vip_score()));
}

// The header follows the player's record: VIP points that come by any road, such as a payment confirmed after the
// screen has given up waiting, show at once.
TEST_P(ChargePictures, TheHeaderFollowsThePlayersRecord) {
    player.enterCity(kVeteran).wait(1);
    openProducts();
    // This is the client's own record, held by reference. The edit below changes it without any
    // payment or message from the sandbox, so the header can only have followed the record itself.
    const auto& held = state::player();
    const auto short_of = held.next_vip_exp() - held.vip_score();
    // At least two points must be missing, so that the added one does not reach the next level and
    // change what the header counts towards. From 250 missing, the header must then show 249.
    ASSERT_GT(short_of, 1);
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_vip_score(info.vip_score() + 1); });
    player.expectTextContaining("text_need", std::to_string(short_of - 1));
}

TEST_P(ChargePictures, AfterAGiftTheProductsShowEachOnceAndTheArrowsStepThroughTheirRows) {
    player.enterCity(kVeteran).wait(1);
    player.tap("img_vip_priority").expectShown("ChargeMainLayer").wait(1);
    player.tap("panel_gift/btn_buy");
    player.waitFor("the gift sold out", [&] { return !player.template find<Button>("panel_gift/btn_buy")->bright(); });
    player.tap("btn_view").expectShown("list_charge/#0").wait(1);
    const auto list = player.template find<RecordView<ConfigRecharge>>("list_charge");
    const auto& products = list->records();
    // The arrow checks need a row out of view. With three products to a row and two rows in view,
    // six or fewer would leave nothing to step to.
    ASSERT_GT(products.size(), 6U) << "three rows of products, two in view";
    // Every cell on screen shows the diamonds of its own product, and no product shows twice.
    const auto expectCellsTrue = [&] {
        std::set<int> shown;
        for (int place = 0; place < static_cast<int>(products.size()); ++place) {
            const auto cell = list->cellAt(place);
            // A record out of view may have no cell, or a hidden one, so such places are passed
            // over and not counted as errors.
            if (!cell || !cell->visible()) continue;
            const auto diamonds = csv<RechargeRow>(products.at(place).recharge_id())->diamond();
            EXPECT_EQ(player.text(fmt::format("list_charge/#{}/label_diamond", place)),
                      LANG("CHARGE_DIAMONDS", {{"num", diamonds}}));
            // insert reports false for an amount already in the set. The check therefore relies on
            // the products on screen having different diamond amounts.
            EXPECT_TRUE(shown.insert(diamonds).second) << diamonds << " diamonds show twice";
        }
    };
    expectCellsTrue();
    player.expectShown("node_arrows/arrow1");
    EXPECT_FALSE(player.sees("node_arrows/arrow2"));

    // The index of the last row, counted from 0: 7 to 9 products give 2, and 10 give 3. Taking one
    // off before dividing keeps a full last row from counting as one more.
    const int last_line = (static_cast<int>(products.size()) - 1) / 3;
    // Rows 0 and 1 are in view at the start and a tap moves one row, so the count begins at 2:
    // nine products take one tap, ten take two. The wait lets a step finish before the next.
    for (int line = 2; line <= last_line; ++line) player.tap("node_arrows/arrow1").wait(0.5);
    this->snapshot("charge-products-end");
    expectCellsTrue();
    player.expectShown(fmt::format("list_charge/#{}", products.size() - 1));
    EXPECT_FALSE(player.sees("node_arrows/arrow1")) << "the last row is in view";
    player.expectShown("node_arrows/arrow2");

    for (int line = 2; line <= last_line; ++line) player.tap("node_arrows/arrow2").wait(0.5);
    expectCellsTrue();
    // Exact equality: the same number of taps back must land on the very start, not merely near
    // it.
    EXPECT_EQ(list->offset().y, 0);
    EXPECT_FALSE(player.sees("node_arrows/arrow2"));
    player.expectShown("node_arrows/arrow1");

    // A flick past the end bounces back onto the last rows, each cell still its own product's.
    player.flick("list_charge", {0, 600}).wait(2);
    expectCellsTrue();
    EXPECT_FALSE(player.sees("node_arrows/arrow1"));
}

TEST_P(ChargePictures, AProductTakesTapsInItsBandOfTheRowAndTheGapsBetweenBuyNothing) {
    player.enterCity(kVeteran).wait(1);
    this->openProducts();
    player.wait(1);
    const auto list = player.template find<RecordView<ConfigRecharge>>("list_charge");
    // A point of the first row, from its bottom left; the rows are as tall as the list's half.
    const auto inFirstRow = [&](double x, double y) { return list->toWorld(Vec2(x, list->size().height / 2 + y)); };
    // The first two points lie between columns, the last two below and above the band. They sit
    // close to the hits further down: 279 misses where 286 buys, 12 misses where 17 buys, and 170
    // misses where 167 buys.
    for (const auto& [x, y] : {std::pair{279.0, 100.0}, {560, 100}, {100, 12}, {100, 170}}) {
        player.tapAt(inFirstRow(x, y)).wait(0.6);
        EXPECT_TRUE(sandbox.webRequests("pay/create").empty()) << "a tap at " << x << "," << y << " buys nothing";
    }
    // The edges of the bands, a little within them.
    const auto& products = list->records();
    // Each point falls on a different product, which firstPurchaseOf needs: a second purchase of
    // the same one may not earn the first-time bonus.
    for (const auto& [x, y, place] : {std::tuple{286.0, 100.0, 1}, {6, 17, 0}, {833, 167, 2}}) {
        const auto before = diamonds();
        // Requests add up over the test, so each tap is measured against the count just before it.
        const auto orders = sandbox.webRequests("pay/create").size();
        player.tapAt(inFirstRow(x, y)).expectText(LANG("CHARGE_RESULT")).wait(1);
        EXPECT_EQ(sandbox.webRequests("pay/create").size(), orders + 1) << x << "," << y;
        EXPECT_EQ(diamonds() - before, firstPurchaseOf(products.at(place).recharge_id())) << x << "," << y;
    }
}

TEST_F(ChargeJourney, AConfirmationLostWithTheClientIsSentAgainAfterARestartAndCreditedOnce) {
    player.enterCity(kVeteran).wait(1);
    openProducts();
    // The confirmation reaches the sandbox and is credited, but the client never hears so. That is
    // why the diamonds have risen below although the screen shows CHARGE_RESULT_4.
    sandbox.disturbWeb(kConfirm, {.lose_answer = true});
    const auto before = diamonds();
    player.tap("list_charge/#0").expectText(LANG("CHARGE_RESULT_4"));
    const auto credited = diamonds();
    EXPECT_GT(credited, before);

    restartClient();
    player.enterCity(kVeteran);
    // Nothing is tapped after the restart: the client has to find the kept receipt and send it by
    // itself. The count of 2 is the lost confirmation plus this one.
    player.waitFor(
        "the receipt sent again", [&] { return confirmations() == 2; }, 30);
    // A receipt still in the queue would be sent again in this time and raise the count. The
    // diamonds are compared with the amount after the first credit, so a second credit would show
    // as well.
    player.wait(60);
    EXPECT_EQ(confirmations(), 2U) << "the confirmed receipt left the queue";
    EXPECT_EQ(diamonds(), credited);
}

TEST_F(ChargeJourney, AGuestIsAskedToBindAndAnOfferWhoseProductIsIncompleteCanBeBoughtAgain) {
    player.enterCity(kVeteran).wait(1);
    // Set once the player is in the city, so only the purchase meets a guest. It is cleared again
    // below, or the offer would end at the same request to bind.
    app().is_guest = true;
    openProducts();
    player.tap("list_charge/#0").expectText(LANG("ACCOUNT_BIND_FIRST"));
    EXPECT_TRUE(sandbox.webRequests("pay/create").empty());
    app().is_guest = false;
    player.tap("Alert/btn_2").tap("ChargeMainLayer/btn_close");

    // The store never answers; the kit reports what it lacks instead.
    host().onCall("purchase", {});
    player.tap("img_one_yuan").tap("btn_buy");
    // The result is handed over only after the purchase has reached the host. Sent earlier, it
    // would find no order under way, and the dark button checked next would prove nothing.
    player.waitFor("the order", [&] { return host().calls("purchase").size() == 1; });
    EXPECT_FALSE(player.find<Button>("OneBuyLayer/btn_buy")->bright());
    // Stands in for the kit's answer by calling the layer directly. After it the button has 1.1
    // seconds to light up again, which lets the player retry.
    helper::sdkInterface::shared().selo_charge_layer->onResult(PayResultCode::kPayProductionInforIncomplete, {}, {});
    player.wait(1.1);
    EXPECT_TRUE(player.find<Button>("OneBuyLayer/btn_buy")->bright());
}

TEST_P(ChargePictures, TheFirstPayRewardLeadsToTheTopUpAndIsClaimedOnceAfterIt) {
    player.enterCity(kVeteran).wait(1);
    player.tap("img_first_pay").expectShown("FristChargeLayer").expectShown("list_reward/#3").wait(0.5);
    this->snapshot("charge-first-pay");
    player.tap("btn_charge").expectGone("FristChargeLayer").expectShown("list_charge/#0");
    player.tap("list_charge/#0").expectText(LANG("CHARGE_RESULT")).tap("ChargeMainLayer/btn_close");

    // The same button now claims: after a top-up it reads MAIL_RECEIVE and no longer leads to the
    // products.
    player.tap("img_first_pay").expectText("btn_charge", LANG("MAIL_RECEIVE")).tap("btn_charge");
    player.expectGone("FristChargeLayer").expectShown("ItemPop");
    EXPECT_EQ(sandbox.requests(FIRST_PAY_REWARD_GET).size(), 1U);

    // Once claimed, the prompts that want it unclaimed open nothing.
    helper::links::toFirstPay({}, true);
    // Gives a layer opened by mistake time to appear, since an immediate look would pass either
    // way.
    player.wait(1);
    EXPECT_FALSE(player.sees("FristChargeLayer"));
}

TEST_P(ChargePictures, TheOnePriceOfferIsPaidHeardOfClaimedAndDone) {
    player.enterCity(kVeteran).wait(1);
    player.tap("img_one_yuan").expectShown("OneBuyLayer").expectShown("list_reward/#0").wait(1);
    this->snapshot("charge-one-buy");
    player.tap("btn_buy").expectText(LANG("CHARGE_RESULT"));
    // One query comes before the purchase, the other after the push that reports the payment.
    EXPECT_EQ(sandbox.requests(ONE_YUAN_BUY_QUERY).size(), 2U) << "the push asked for the state again";
    // Bought, the button waits for the next opening.
    EXPECT_FALSE(player.template find<Button>("OneBuyLayer/btn_buy")->bright());
    player.tap("OneBuyLayer/btn_close");

    player.tap("img_one_yuan").expectText("btn_buy", LANG("MAIL_RECEIVE")).tap("btn_buy");
    player.expectShown("ItemPop").tap("ItemPop/btn_close");
    // The claim changes the button in place, without reopening the offer, unlike the purchase
    // above.
    player.expectText("btn_buy", LANG("PASS_REWARD_DONE"));
    EXPECT_FALSE(player.template find<Button>("OneBuyLayer/btn_buy")->bright());
    this->snapshot("charge-one-buy-done");
    EXPECT_EQ(sandbox.requests(ONE_YUAN_BUY_REWARD_GET).size(), 1U);
}

TEST_F(ChargeJourney, TheFirstPayAndOnePriceOffersStandAtTheirSizeFromTheirFirstFrame) {
    player.enterCity(kVeteran).wait(1);
    const std::pair<const char*, std::function<void()>> offers[] = {
        {"FristChargeLayer", [] { helper::links::toFirstPay(); }},
        {"OneBuyLayer", [] { helper::links::toOneBuy(); }},
    };
    for (const auto& [name, open] : offers) {
        open();
        // Exactly one frame: after a longer wait an opening animation could have reached scale 1,
        // and the check would pass with it.
        player.wait(support::Player::kFrame);
        // Neither offer grows in: they open as they stand.
        EXPECT_DOUBLE_EQ(player.template find<Node>(fmt::format("{}/img_bg", name))->scale(), 1) << name;
        player.tap(fmt::format("{}/btn_close", name)).expectGone(name);
    }
}

/// A phone whose build names no publisher's kit: the edition without one, which takes no payments.
class DefaultEditionPhone : public BilingualJourney {
protected:
    // The options match onPhone() except that no sdk_flag/sdk.txt is given.
    DefaultEditionPhone()
        : BilingualJourney([] {
              support::GameOptions options;
              options.platform = Platform::Android;
              options.check_layouts = true;
              return options;
          }()) {}
};
INSTANTIATE_TEST_SUITE_P(, DefaultEditionPhone, support::kBothLanguages, support::languageName);

TEST_P(DefaultEditionPhone, AProductAndTheOnePriceOfferSayThatTopUpsAreNotAvailable) {
    player.enterCity(kVeteran).wait(1);
    player.tap("img_vip_priority").expectShown("ChargeMainLayer").tap("btn_view").expectShown("list_charge/#0");
    const auto before = sandbox.account(kVeteran).point();
    player.tap("list_charge/#0").expectText(LANG("PAY_NOT_OPEN"));
    // The pause gives the first message time to leave, so that the second tap has to bring up its
    // own.
    player.wait(2).tap("list_charge/#1").expectText(LANG("PAY_NOT_OPEN"));
    player.tap("ChargeMainLayer/btn_close").expectGone("ChargeMainLayer").wait(1);
    player.tap("img_one_yuan").expectShown("OneBuyLayer").tap("OneBuyLayer/btn_buy").expectText(LANG("PAY_NOT_OPEN"));
    EXPECT_TRUE(sandbox.webRequests("pay/create").empty()) << "no order for a payment that cannot be made";
    EXPECT_EQ(sandbox.account(kVeteran).point(), before);
}

TEST_F(Journey, OnTheDesktopNothingIsPaidAndTheVipPageStaysWithinItsLevels) {
    // Done before entering the city, so the client loads the player at VIP 0. The page must then
    // open on level 1, the lowest, with no arrow back.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_vip(0); });
    player.enterCity(kVeteran).wait(1);
    helper::links::toPayMent({.view = ChargeArgs::View::Vip});
    player.expectText("text_vip_title", LANG("CHARGE_MONTH_LEFT2", {{"vip", 1}})).expectShown("panel_gift/btn_buy");
    EXPECT_FALSE(player.sees("node_vip_arrows/arrow1"));

    // A level that the shop has no gift for shows none, rather than the gift of the level before.
    ConfigShopList shop;
    // The pushed list holds a single gift, for level 1 with max_buy 0. Level 1 therefore shows its
    // gift with a dark button, and level 2, having no row, shows text_no_gift in its place.
    shop.set_type(SHOP_TYPE_VIP);
    auto& gift = *shop.add_list();
    gift.set_id(1), gift.set_vip_level(1), gift.set_item_id(4201), gift.set_price(100), gift.set_max_buy(0);
    sandbox.push(ITEM_SHOP_LIST, shop);
    player.wait(0.5);
    EXPECT_FALSE(player.find<Button>("panel_gift/btn_buy")->bright()) << "sold out";
    player.tap("node_vip_arrows/arrow2").expectText("text_vip_title", LANG("CHARGE_MONTH_LEFT2", {{"vip", 2}}));
    player.expectGone("panel_gift/btn_buy").expectShown("text_no_gift");

    player.tap("btn_view").tap("list_charge/#0").expectText(LANG("PAY_NOT_OPEN"));
    player.tap("ChargeMainLayer/btn_close").expectGone("ChargeMainLayer");
    player.tap("img_one_yuan").tap("btn_buy").expectText(LANG("PAY_NOT_OPEN"));
    EXPECT_FALSE(player.find<Button>("OneBuyLayer/btn_buy")->bright());
    EXPECT_TRUE(sandbox.webRequests("pay/create").empty());
}

}  // namespace
}  // namespace korvane
