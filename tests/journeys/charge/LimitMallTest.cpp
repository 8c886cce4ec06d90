// The day's limited offer on a phone: each tier bought once, from the cheapest up, then the sold-out face.

#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/LimitShopRow.h"
#include "app/global/CommManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Payments.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

/// The veteran's level picks the last series.
constexpr int kVeteranSeries = 3;

// The kit named in sdk_flag/sdk.txt is what lets the purchase go through; the desktop test below
// runs without these options and gets PAY_NOT_OPEN.
support::GameOptions onPhone() {
    support::GameOptions options;
    options.check_layouts = true;
    options.platform = Platform::Android;
    options.files.emplace("sdk_flag/sdk.txt", FacebookAndroidAdapter::kEdition);
    return options;
}

// Gives the series' tiers in the order they are sold, so offers[0] is the one shown first and
// offers[1] the one that follows its purchase.
std::vector<LimitShopRow> seriesOffers() {
    std::vector<LimitShopRow> offers;
    for (const auto& row : csvAll<LimitShopRow>()) {
        if (row->gift_unit() == kVeteranSeries) offers.push_back(row);
    }
    // Sorted by tier here, so the test does not depend on the order of the table's rows.
    std::ranges::sort(offers, {}, [](const LimitShopRow& row) { return row->gift_level(); });
    return offers;
}

class LimitMallPictures : public BilingualJourney {
protected:
    LimitMallPictures() : BilingualJourney(onPhone()) {}

    void open() {
        helper::links::toLimitMall();
        player.expectShown("LimitMall");
    }
};

INSTANTIATE_TEST_SUITE_P(, LimitMallPictures, support::kBothLanguages, support::languageName);

TEST_P(LimitMallPictures, EachTierIsBoughtOnceFromTheCheapestUpAndThenTheOfferIsSoldOut) {
    player.enterCity(kVeteran).wait(1);
    const auto offers = seriesOffers();
    // Stops the test at once on a wrong count, since offers[1] and offers[2] are read further down
    // without a check.
    ASSERT_EQ(offers.size(), 3U);
    open();
    player.expectShown("LimitMall/list_reward/#0").wait(1);
    player.expectText("LimitMall/label_name", csv<ItemRow>(offers[0]->item_id())->name());
    snapshot("limit-mall");

    const auto held = sandbox.amountOwned(kVeteran, offers[0]->item_id());
    player.tap("LimitMall/btn_buy").expectText(LANG("CHARGE_RESULT"));
    // The next tier takes the place of the bought one while the screen stays open.
    player.expectText("LimitMall/label_name", csv<ItemRow>(offers[1]->item_id())->name());
    EXPECT_EQ(sandbox.amountOwned(kVeteran, offers[0]->item_id()), held + 1);
    sandbox.edit(kVeteran, [&](Role& role) {
        EXPECT_EQ(sandbox::timesBought(role, offers[0]->recharge_id()), 1);
        // The rest bought elsewhere, as on another phone.
        for (const auto& offer : {offers[1], offers[2]}) {
            // Placed and delivered inside the sandbox, without the client's payment steps. The
            // screen is closed and opened again afterwards, and must then show the sold-out face.
            sandbox::deliverOrder(role.world, sandbox::placeOrder(role, offer->recharge_id()));
        }
    });
    player.tap("LimitMall/btn_close").expectGone("LimitMall");

    open();
    player.expectShown("LimitMall/label_sold").wait(1);
    EXPECT_FALSE(player.sees("LimitMall/panel_offer"));
    snapshot("limit-mall-sold-out");
}

TEST_F(Journey, OnTheDesktopTheLimitedOfferIsShownAndNothingIsOrdered) {
    player.enterCity(kVeteran).wait(1);
    helper::links::toLimitMall();
    player.expectShown("LimitMall/list_reward/#0").tap("LimitMall/btn_buy");
    player.expectText(LANG("PAY_NOT_OPEN"));
    EXPECT_TRUE(sandbox.webRequests("pay/create").empty());
}

TEST_F(Journey, AnOfferThatHasEndedIsAskedAboutAgainOnceAndNotAtEveryTick) {
    player.enterCity(kVeteran).wait(1);
    helper::links::toLimitMall();
    player.expectShown("LimitMall/list_reward/#0");
    // The client's clock held a week ahead of the server's: every answer names an offer that has ended.
    const auto ahead = state::comm().serverTime() + 7 * 24 * 3600;
    // The clock is set again on each pass, one second further on, so the offer stays ended however
    // the client's time moves during the wait. Each pass is a fresh chance to ask again.
    for (int second = 0; second < 5; ++second) {
        state::comm().updateServerTime(ahead + second);
        player.wait(1);
    }
    // One request for the opening and one on finding the offer ended. As the answer names an ended
    // offer again, asking at every tick would push the count past 2 within the five passes.
    EXPECT_EQ(sandbox.requests(GameCmd_pb::ITEM_LIMIT_SHOP_LIST).size(), 2U);
}

}  // namespace
}  // namespace korvane
