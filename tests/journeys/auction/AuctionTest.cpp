// The auction house from the city: a listing opened and bid on twice, a rival's higher bid, a fixed-price purchase,
// and the time-limited medals with the medal auction laid over them; the holdings agree with the sandbox.

#include <gmock/gmock.h>

#include "app/component/RecordView.h"
#include "app/config/Lang.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/auction/AuctionScene.h"
#include "sandbox/Feature.h"
#include "sandbox/features/auction/Auction.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;

constexpr int kDiamond = 2;
constexpr int kHeroBox = 4102;
constexpr std::int64_t kTicketAuction = 4;
constexpr std::int64_t kBoxFixed = 5;

class AuctionPictures : public BilingualJourney {
protected:
    Ref<RecordView<AuctionScene::Line>> rows() { return player.find<RecordView<AuctionScene::Line>>("list"); }

    std::string rowOf(std::int64_t id) {
        const auto place =
            rows()->find([id](const AuctionScene::Line& line) { return line.listing && line.listing->id() == id; });
        if (!place) engine::fail("listing {} is not listed", id);
        return fmt::format("list/#{}", *place);
    }

    std::int64_t diamonds() { return global().player().getPlayerInfo().point(); }
    std::int64_t keptDiamonds() { return sandbox.amountOwned(kVeteran, kDiamond); }
};
INSTANTIATE_TEST_SUITE_P(, AuctionPictures, support::kBothLanguages, support::languageName);

TEST_P(AuctionPictures, AListingIsBidOnOutbidAndAFixedPriceOneBought) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_auction");
    player.expectScene("AuctionScene").wait(1.5);
    snapshot("auction-common");
    const auto before = diamonds();
    EXPECT_EQ(before, keptDiamonds());

    player.tap(rowOf(kTicketAuction)).wait(0.5).tap("btn_auction").expectShown("AuctionLayer").wait(1);
    player.tap("AuctionLayer/img_bg/btn_auction").wait(0.5);
    EXPECT_EQ(rows()->records().front().listing->id(), kTicketAuction) << "an own bid stands on top";
    player.tap("AuctionLayer/img_bg/my_price/img_plus").tap("AuctionLayer/img_bg/btn_auction").wait(0.5);
    snapshot("auction-bid");
    EXPECT_EQ(diamonds(), keptDiamonds());
    EXPECT_LT(diamonds(), before);

    // The rival outbids, and the bid comes back.
    player.wait(sandbox::kRivalSeconds + 1);
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(keptDiamonds(), before);
    snapshot("auction-outbid");
    player.tap("AuctionLayer/img_bg/btn_close").expectGone("AuctionLayer");

    const auto boxes = sandbox.amountOwned(kVeteran, kHeroBox);
    player.tap(rowOf(kBoxFixed)).wait(0.5).tap("btn_auction").wait(1);
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kHeroBox), boxes + 1);
    EXPECT_EQ(diamonds(), keptDiamonds());
    EXPECT_FALSE(rows()->find([](const AuctionScene::Line& line) {
        return line.listing && line.listing->id() == kBoxFixed;
    })) << "a bought listing leaves the list";
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(AuctionPictures, MedalsShowOneInUseAndOnePausedAndLeadIntoTheMedalAuction) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::links::toTimedMedal();
    player.expectScene("MedalScene").wait(1.5);
    EXPECT_EQ(player.text("item_4/label_status"), LANG("MEDAL_USING"));
    EXPECT_EQ(player.text("item_2/label_status"), LANG("MEDAL_UNUSING"));
    EXPECT_TRUE(player.sees("item_2/label_time"));
    EXPECT_FALSE(player.sees("item_4/label_time"));
    snapshot("medals");
    player.tap("panel_auction").expectShown("AuctionScene").wait(1.5);
    snapshot("auction-medal");
    player.tap("AuctionScene/btn_back").expectGone("AuctionScene");
    player.expectScene("MedalScene");
}

}  // namespace
}  // namespace korvane
