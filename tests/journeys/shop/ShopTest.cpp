// The shops from the city: the honour shop's goods bought three at a time and renewed, tabs tapped faster than their
// lists come, and the black market refused while it is closed, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/comm/ShopRules.h"
#include "app/config/Lang.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/shop/ShopBuy.h"
#include "app/module/shop/ShopLayer.h"
#include "app/module/shop/ShopScene.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/core/Rules.h"
#include "sandbox/features/shop/Shops.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// The equipment shop's currency.
constexpr int kEquipToken = 11009;

// Holds what both kinds of shop test share. Over BilingualJourney the tests are TEST_P and run
// once for each language; over Journey they are TEST_F and run once. Base is a template parameter,
// so its members must be named by using-declarations before the helpers can use them unqualified.
template <class Base>
class ShopFixture : public Base {
protected:
    ShopFixture() : Base({.check_layouts = true}) {}

    using Base::player;
    using Base::sandbox;

    // Leaves the player on the chooser with no shop open. The flag is edited before the login, so
    // the session starts with it.
    void openShops() {
        // The black market has long gone.
        sandbox.edit(kVeteran, [](Role& role) { role.flags().set_last_black_shop(0); });
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_shop");
        player.expectScene("ShopScene").wait(1);
    }

    // Looks the layer up afresh at each call, so no test holds on to a layer that has been closed
    // and opened again.
    Ref<ShopLayer> shop() { return player.template find<ShopLayer>("ShopLayer"); }

    // Waits for the goods, not for the tab: shownType() changes with the tap, while shownList()
    // keeps the former list until a new one is taken. If a list of this type already stands there,
    // the wait ends at once, so a test that needs a fresh list must pass through another shop
    // first.
    void awaitList(int type) {
        player.waitFor(
            "the list",
            [&] { return player.sees("ShopLayer") && shop()->shownList() && shop()->shownList()->type() == type; }, 10);
        player.wait(0.5);
    }

    /// The honour shop's first good that more than three are left of.
    int goodWithStock() {
        // The place returned is an index into the list, and the tests use it as the row's number
        // too. The two agree only while no good before it is left out of the view.
        const auto& goods = shop()->shownList()->list();
        for (int place = 0; place < goods.size(); ++place) {
            // A max_buy of -1 means no limit, so comparing the raw figure would pass over such
            // goods; the cap turns it into a usable quantity first. A good with 3 left is skipped,
            // one with 4 is taken.
            if (shopQuantityCap(goods.Get(place).max_buy()) > 3) return place;
        }
        // ADD_FAILURE marks the test failed without returning, which a function with a result
        // needs; the test then goes on with the first good.
        ADD_FAILURE() << "no good has more than three left";
        return 0;
    }

    void expectHoldingsAgree() {
        // The sandbox's figures are read once, before the wait, and the client has to come round
        // to them. Call this only when nothing more is about to change them.
        const auto account = sandbox.account(kVeteran);
        player.waitFor("the holdings", [&] {
            return state::player().point() == account.point() &&
                   state::player().bullet_shell() == account.bullet_shell();
        });
    }
};

using ShopPictures = ShopFixture<BilingualJourney>;
using ShopJourney = ShopFixture<Journey>;
// The empty first argument leaves the test names without a prefix; languageName supplies the
// ending that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(, ShopPictures, support::kBothLanguages, support::languageName);

TEST_P(ShopPictures, TheHonourShopSellsThreeAtATimeAndRenewsForAFee) {
    openShops();
    this->snapshot("shop-chooser");
    player.tap("nice_shop");
    this->awaitList(SHOP_TYPE_NICE);
    EXPECT_FALSE(player.sees("ShopLayer/img_token_bg")) << "the general store sells for several currencies";
    this->snapshot("shop-general");
    player.tap("btn_back");
    // Going back to the chooser stays within ShopScene, so there is no change of scene to expect
    // and the scene itself is asked.
    player.waitFor("the chooser", [&] { return player.template find<ShopScene>("ShopScene")->choosing(); });
    player.tap("honor_shop");
    this->awaitList(SHOP_TYPE_HONOR);
    player.expectShown("ShopLayer/img_refresh").expectShown("ShopLayer/label_time");
    this->snapshot("shop-honor");

    const int place = this->goodWithStock();
    // A copy, not a reference: the purchase changes the list, and the checks below need the price
    // and stock from before it.
    const auto good = shop()->shownList()->list(place);
    const auto shells = sandbox.account(kVeteran).bullet_shell();
    const auto owned = sandbox.amountOwned(kVeteran, good.item_id());
    player.tap(fmt::format("ShopLayer/#{}/btn", place)).expectShown("ShopBuy");
    // The box opens on a quantity of 1, so two taps on the plus make 3. A good priced at 50 would
    // then show 150.
    player.tap("ShopBuy/img_add").tap("ShopBuy/img_add").expectText("ShopBuy/label_num", "3");
    player.expectText("ShopBuy/label_money", std::to_string(3 * good.price()));
    this->snapshot("shop-buy");
    player.tap("ShopBuy/btn_buy").expectGone("ShopBuy");
    player.waitFor("the stock", [&] {
        // Stock of 10 must fall to 7, while a good without limit stays at -1.
        return shop()->shownList()->list(place).max_buy() == (good.max_buy() < 0 ? -1 : good.max_buy() - 3);
    });
    EXPECT_EQ(sandbox.account(kVeteran).bullet_shell(), shells - 3 * good.price());
    EXPECT_EQ(sandbox.amountOwned(kVeteran, good.item_id()), owned + 3);
    player.expectText("ShopLayer/label_token", std::to_string(shells - 3 * good.price()));
    this->expectHoldingsAgree();

    // A paid renewal takes a ticket first, and says how many are left today.
    const auto tickets = sandbox.amountOwned(kVeteran, kShopRenewalTicket);
    // The renewals left are worked out from the client's own flags, whereas the tickets are
    // counted in the sandbox. That is why the ticket is checked directly below but the counter is
    // waited for.
    const auto left = shopRenewalsOf(SHOP_TYPE_HONOR)->left(state::player().getPlayerFlag());
    player.tap("ShopLayer/img_refresh").expectShown("btn_1");
    this->snapshot("shop-renew-ask");
    player.tap("btn_1").expectText(LANG("SHOP_REFRESH_SUCC"));
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kShopRenewalTicket), tickets - 1);
    player.waitFor("the counter",
                   [&] { return shopRenewalsOf(SHOP_TYPE_HONOR)->left(state::player().getPlayerFlag()) == left - 1; });
    this->snapshot("shop-renewed");
    this->expectHoldingsAgree();

    player.tap("btn_back");
    player.waitFor("the chooser", [&] { return player.find<ShopScene>("ShopScene")->choosing(); });
    player.tap("btn_back");
    player.expectScene("MainScene");
}

// A shop's balance follows what keeps its currency: the equipment shop's tokens are an item, the honour shop's shells
// a figure of the player's record, and either shows at once when a push brings it.
TEST_P(ShopPictures, TheBalanceFollowsItsCurrency) {
    openShops();
    player.tap("equip_shop");
    this->awaitList(SHOP_TYPE_EQUIP);
    const auto tokens = state::item().getItem(kEquipToken);
    // Stops the test here if the role holds no tokens, since the next line reads through the
    // pointer.
    ASSERT_TRUE(tokens);
    // These edits touch only the client's state, as a push would; the sandbox keeps its own
    // figures, so this test does not compare holdings. The update goes by the id() of the item
    // found, not by the number it was looked up with.
    state::item().updateItemByCount(tokens->id(), 77);
    player.expectText("ShopLayer/label_token", "77");
    this->snapshot("shop-equip-followed");
    player.tap("btn_back");
    player.waitFor("the chooser", [&] { return player.template find<ShopScene>("ShopScene")->choosing(); });
    player.tap("honor_shop");
    this->awaitList(SHOP_TYPE_HONOR);
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_bullet_shell(4321); });
    player.expectText("ShopLayer/label_token", "4321");
}

TEST_F(ShopJourney, TwoTabsTappedFastShowTheLastOnesGoodsAndAClosedBlackMarketKeepsTheTab) {
    openShops();
    player.tap("nice_shop");
    awaitList(SHOP_TYPE_NICE);
    // Both replies are held for 2 seconds, so the second tab is tapped before the first one's list
    // arrives. The wait of 5 outlasts the two delays even if they run one after the other.
    sandbox.disturb(ITEM_SHOP_LIST, {.delay = 2});
    player.tap("ShopLayer/btn2").tap("ShopLayer/btn3");
    player.wait(5);
    sandbox.calm();
    EXPECT_EQ(shop()->shownType(), SHOP_TYPE_HONOR);
    awaitList(SHOP_TYPE_HONOR);
    EXPECT_EQ(shop()->shownList()->type(), SHOP_TYPE_HONOR) << "not the gear shop's list that was asked for first";

    player.tap("ShopLayer/btn7").expectText(LANG("SHOP_BLACK_NOT_OPEN"));
    player.wait(1);
    // The refused tab must not become the selected one, nor may the goods of the honour shop be
    // cleared away.
    EXPECT_EQ(shop()->shownType(), SHOP_TYPE_HONOR);
    EXPECT_EQ(shop()->shownList()->type(), SHOP_TYPE_HONOR);
}

/// A server that spoils the honour shop's lists with `spoil` until the flag that it returns is cleared.
std::shared_ptr<bool> spoilHonourLists(sandbox::Sandbox& sandbox, std::function<void(ConfigShopList&)> spoil) {
    // Shared, because the wrapped handler goes on living after this function returns, and the test
    // switches it off through its own copy of the pointer.
    auto spoiling = std::make_shared<bool>(true);
    sandbox.rules().wrap([spoiling, spoil](sandbox::Rules::Handler honest) {
        return [spoiling, spoil, honest = std::move(honest)](Role& role, const std::string& body) {
            auto reply = honest(role, body);
            ConfigShopList list;
            // The wrapper sees replies without knowing their command, and bytes of another message
            // may happen to parse as a list. The type and the presence of goods narrow it down;
            // whatever fails a condition passes through unchanged.
            if (*spoiling && reply && list.ParseFromString(*reply) && list.type() == SHOP_TYPE_HONOR &&
                list.list_size()) {
                spoil(list);
                reply = list.SerializeAsString();
            }
            return reply;
        };
    });
    return spoiling;
}

TEST_F(ShopJourney, AListOfAnotherShopThanTheOneAskedForIsShownNeitherNorAskedForAgain) {
    openShops();
    player.tap("nice_shop");
    awaitList(SHOP_TYPE_NICE);
    const auto spoiling = spoilHonourLists(sandbox, [](ConfigShopList& list) { list.set_type(SHOP_TYPE_NICE); });
    const auto asked = sandbox.requests(ITEM_SHOP_LIST).size();
    player.tap("ShopLayer/btn3").wait(2);
    // Exactly one more request: a client that asked again on a mismatch would keep getting the
    // same spoilt answer.
    EXPECT_EQ(sandbox.requests(ITEM_SHOP_LIST).size(), asked + 1);
    EXPECT_EQ(shop()->shownType(), SHOP_TYPE_HONOR);
    EXPECT_EQ(shop()->shownList()->type(), SHOP_TYPE_NICE) << "the list shown before, not the spoilt one";

    *spoiling = false;
    // The honour tab is already selected, so the way leads over another tab to make choosing it a
    // change again.
    player.tap("ShopLayer/btn2").tap("ShopLayer/btn3");
    awaitList(SHOP_TYPE_HONOR);
}

TEST_F(ShopJourney, AListWhoseRenewalHasPassedAsksForTheRenewedOneOnce) {
    openShops();
    player.tap("nice_shop");
    awaitList(SHOP_TYPE_NICE);
    // A renewal time of 1 is long past. The spoiling stays on, so the renewed list looks expired
    // as well, and a client that asked at every expired list would never stop.
    const auto spoiling = spoilHonourLists(sandbox, [](ConfigShopList& list) { list.set_shop_refresh_time(1); });
    const auto asked = sandbox.requests(ITEM_SHOP_LIST).size();
    player.tap("ShopLayer/btn3").wait(3);
    EXPECT_EQ(sandbox.requests(ITEM_SHOP_LIST).size(), asked + 2) << "the list, then the renewed list once";
    EXPECT_EQ(shop()->shownList()->type(), SHOP_TYPE_HONOR);
}

TEST_F(ShopJourney, TheSecondTapOfADoubleTapOpensNothingBeneathWhatTheFirstOpenedOrClosed) {
    openShops();
    player.tap("honor_shop");
    awaitList(SHOP_TYPE_HONOR);
    const int place = goodWithStock();
    // Presses at a fixed point instead of on a named widget, so the second tap lands on whatever
    // lies there 0.15 seconds after the first.
    const auto doubleTap = [&](Vec2 at) {
        auto& input = director().input;
        input.press(at);
        input.release(at);
        player.wait(0.15);
        input.press(at);
        input.release(at);
        player.wait(1);
    };
    // Counts the boxes, since a check that one is shown would also pass with two stacked on each
    // other.
    const auto boxes = [&] {
        const auto children = director().scene()->children();
        return std::ranges::count_if(children, [](const Ref<Node>& child) { return child->name() == "ShopBuy"; });
    };

    // On a good's button: one buy box, over which the second tap lands.
    doubleTap(player.find<Node>(fmt::format("ShopLayer/#{}/btn", place))->worldBox().center());
    EXPECT_EQ(boxes(), 1);
    // On the box's own button, whose purchase closes the box at once: the tap after it opens no other good's box.
    const auto bought = sandbox.requests(ITEM_BUY).size();
    doubleTap(player.find<Node>("ShopBuy/btn_buy")->worldBox().center());
    EXPECT_EQ(sandbox.requests(ITEM_BUY).size(), bought + 1);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(ShopJourney, AGoodWithoutLimitStopsAtNinetyNineAndOneSoldOutIsLeftToTheServer) {
    openShops();
    player.tap("honor_shop");
    awaitList(SHOP_TYPE_HONOR);
    // Finds the first good with exactly this max_buy and scrolls its row into reach before the
    // test taps it.
    const auto place_of = [&](int max_buy) {
        const auto& goods = shop()->shownList()->list();
        const auto found = std::ranges::find(goods, max_buy, &ConfigShop::max_buy);
        EXPECT_NE(found, goods.end()) << max_buy;
        const int place = static_cast<int>(found - goods.begin());
        player.find<ShopLayer::Goods>("ShopLayer/panel_comm/list")->scrollToPlace(place);
        player.wait(0.5);
        return place;
    };
    const int unlimited = place_of(-1);
    player.expectText(fmt::format("ShopLayer/#{}/num", unlimited), LANG("SHOP_STORAGE_NUM", {{"num", 99}}));
    player.tap(fmt::format("ShopLayer/#{}/btn", unlimited)).expectShown("ShopBuy");
    // Holding the plus runs the number up to the cap of 99. One more tap must not pass it, and the
    // minus must still work from there.
    player.hold("ShopBuy/img_add", 8).expectText("ShopBuy/label_num", "99");
    player.tap("ShopBuy/img_add").expectText("ShopBuy/label_num", "99");
    player.tap("ShopBuy/img_minus").expectText("ShopBuy/label_num", "98");
    player.tap("ShopBuy/btn_close").expectGone("ShopBuy");

    const int sold_out = place_of(0);
    player.expectText(fmt::format("ShopLayer/#{}/num", sold_out), LANG("SHOP_STORAGE_NUM", {{"num", 0}}));
    // The row says 0 left, yet the box starts at 1, so the purchase can be sent. A refusal leaves
    // the box open and the shells untouched, where a successful purchase closes it.
    player.tap(fmt::format("ShopLayer/#{}/btn", sold_out)).expectShown("ShopBuy").expectText("ShopBuy/label_num", "1");
    const auto shells = sandbox.account(kVeteran).bullet_shell();
    player.tap("ShopBuy/btn_buy").wait(1).expectShown("ShopBuy");
    EXPECT_EQ(sandbox.account(kVeteran).bullet_shell(), shells) << "refused by the server";
}

TEST_F(ShopJourney, AGoodPricedInACurrencyThatTheTablesDoNotKnowIsLeftOut) {
    constexpr int kUnknownCurrency = 987654;
    openShops();
    player.tap("honor_shop");
    awaitList(SHOP_TYPE_HONOR);
    const int goods = shop()->shownList()->list_size();
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& offer : *role.get(sandbox::kOffers).mutable_shops()) {
            if (offer.type() == SHOP_TYPE_HONOR) offer.mutable_list(0)->set_price_type(kUnknownCurrency);
        }
    });
    // The honour shop's old list is still shown, so awaitList would accept it at once; going by
    // the general store makes sure that the edited offers are fetched.
    player.tap("ShopLayer/btn1");
    awaitList(SHOP_TYPE_NICE);
    player.tap("ShopLayer/btn3");
    awaitList(SHOP_TYPE_HONOR);
    // The list as sent still has every good; only the view drops the one whose currency is
    // unknown. Row 0 must still open a buy box.
    EXPECT_EQ(player.find<ShopLayer::Goods>("ShopLayer/panel_comm/list")->count(), goods - 1);
    player.tap("ShopLayer/#0/btn").expectShown("ShopBuy");
}

// Skips openShops, as the link opens the layer straight from the city. With no chooser behind it,
// the back button closes the layer altogether.
TEST_F(ShopJourney, TheRouterOpensTheRemoteArenasShopAloneWithOneTabAndNoRenewal) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::links::toShopRemoteArena();
    awaitList(SHOP_TYPE_REMOTE_ARENA);
    EXPECT_FALSE(player.sees("ShopLayer/btn2"));
    EXPECT_FALSE(player.sees("ShopLayer/img_refresh"));
    player.tap("ShopLayer/btn_back").expectGone("ShopLayer");
}

}  // namespace
}  // namespace korvane
