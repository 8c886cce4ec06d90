// The carriers from the city: making one, its sheet, a star from the star-up pop-up, holding enhance up to
// the quality's cap, the quality step and a pick for a line-up, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/comm/CarrierGrowth.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/face/LoginAccount.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "engine/widget/Bar.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/ListView.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/PriceWrites.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

constexpr auto kNextPage = "_page_arrow_/arrow2";
constexpr int kFirstCap = 25;

template <class Base>
class CarrierFixture : public Base {
protected:
    CarrierFixture() : Base({.check_layouts = true}) {}

    using Base::player;
    using Base::sandbox;

    void openCarriers() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_carrier");
        player.expectScene("CarrierScene").wait(1.5);
    }

    LogicMsg_pb::CarrierInfo sandboxCarrier(std::int64_t id) {
        LogicMsg_pb::CarrierInfo found;
        sandbox.edit(kVeteran, [&](Role& role) { found = role.carrier(id); });
        return found;
    }

    void expectHoldingsAgree() {
        const auto account = sandbox.account(kVeteran);
        player.waitFor("the holdings", [&] {
            const auto& held = state::player();
            return held.money() == account.money() && held.point() == account.point() &&
                   held.carrier_energy() == account.carrier_energy();
        });
    }
};

using CarrierPictures = CarrierFixture<BilingualJourney>;
using CarrierJourney = CarrierFixture<Journey>;
INSTANTIATE_TEST_SUITE_P(, CarrierPictures, support::kBothLanguages, support::languageName);

TEST_P(CarrierPictures, ACarrierIsMadeEnhancedToItsCapAndRaisedAQuality) {
    openCarriers();
    this->snapshot("carrier-scene");
    const auto first = (*state::carrier().getCarrierList().begin())->id();
    player.tap("btn_detail").expectShown("CarrierProperty").wait(1);
    this->snapshot("carrier-detail");
    player.tapAt({20, 320}).expectGone("CarrierProperty");

    // Holding the button enhances again and again, up to the level that the quality allows.
    player.tap("btn_enhance").expectShown("CarrierEnhance");
    // The rules button begins to shine a second after the screen opens.
    const auto rule = player.find<Node>("CarrierEnhance/img_rule");
    const auto parts = rule->children().size();
    player.wait(0.5);
    EXPECT_EQ(rule->children().size(), parts) << "not yet";
    player.wait(0.3);
    EXPECT_EQ(rule->children().size(), parts + 1) << "its light";
    EXPECT_GE(player.hiddenFor(rule->children().back(), 2.4), 0.8) << "a second's rest between its passes";
    this->snapshot("carrier-enhance");
    for (int hold = 0; hold < 12 && sandboxCarrier(first).level() < kFirstCap; ++hold) player.hold("btn_normal", 8);
    ASSERT_EQ(sandboxCarrier(first).level(), kFirstCap);
    player.waitFor("the level", [&] { return state::carrier().getCarrierInfo(first)->level() == kFirstCap; });
    expectHoldingsAgree();
    this->snapshot("carrier-enhance-cap");
    player.tap("img_feedback").expectShown("CommProperty").wait(0.5);
    this->snapshot("carrier-feedback");
    player.tapAt({20, 320}).expectGone("CommProperty");

    const int quality = sandboxCarrier(first).quality();
    player.tap("panel_qlt_up").expectShown("CarrierQuality").wait(0.5);
    this->snapshot("carrier-quality");
    player.tap("CarrierQuality/btn_up").expectShown("CarrierQualityUp").wait(1);
    // The result is the potential break's, titled with the quality step's own word.
    Inspection title;
    player.find<Node>("CarrierQualityUp/img_title")->inspect(title);
    EXPECT_THAT(title.pictures, testing::Contains(testing::HasSubstr("quality_up.png")));
    EXPECT_THAT(title.pictures, testing::Not(testing::Contains(testing::HasSubstr("effect_quality_up"))));
    player.expectShown("CarrierQualityUp/panel_quality/power_label");
    this->snapshot("carrier-quality-up");
    EXPECT_EQ(sandboxCarrier(first).quality(), quality + 10);
    EXPECT_EQ(state::carrier().getCarrierInfo(first)->quality(), quality + 10);
    expectHoldingsAgree();
    player.tap("CarrierQualityUp/btn_close").expectGone("CarrierQualityUp");
    player.tap("CarrierEnhance/btn_back").expectGone("CarrierEnhance");

    // A carrier not owned yet is made from its pieces.
    const int owned = state::carrier().getCarrierList().size();
    while (!player.sees("btn_ok")) player.tap(kNextPage).wait(0.5);
    this->snapshot("carrier-unowned");
    player.tap("btn_ok").expectShown("panel_battle").expectGone("btn_ok");
    EXPECT_EQ(state::carrier().getCarrierList().size(), owned + 1);
    sandbox.edit(kVeteran, [&](Role& role) { EXPECT_EQ(static_cast<int>(role.carriers().size()), owned + 1); });
    this->snapshot("carrier-made");
}

// The pages follow the carrier manager and the player's items: a carrier written there shows its new power and level
// on its open page at once, and so do the pieces of a carrier not owned, where the pages kept what they drew until a
// pop-up closed or a carrier was made.
TEST_P(CarrierPictures, ThePagesFollowTheCarriersAndThePieces) {
    openCarriers();
    auto stronger = **state::carrier().getCarrierList().begin();
    stronger.mutable_total_attrs()->set_power(123456);
    stronger.set_level(stronger.level() + 3);
    state::carrier().updateCarrierList(stronger);
    player.wait(0.1);
    EXPECT_EQ(player.find<DigitStrip>("panel_battle/atlas_power")->text(), "123456");
    EXPECT_THAT(player.text("img_name/text_name"), testing::HasSubstr(fmt::format("Lv.{}", stronger.level())));
    this->snapshot("carrier-scene-written");

    while (!player.sees("btn_ok")) player.tap(kNextPage).wait(0.5);
    const auto types = CarrierManager::getCarrierArmature();
    const auto lacking =
        std::ranges::find_if(types, [](const auto& type) { return !state::carrier().getCarrierInfo(type.id); });
    ASSERT_NE(lacking, types.end());
    support::expectPiecesCountedAgain(player, CarrierManager::Roster::firstRow(lacking->id),
                                      ConfigMsg_pb::ITEM_PAGE_CARRIER_PIECE);
    this->snapshot("carrier-scene-few-pieces");
}

// The enhancement screen and the quality step over it follow the carrier manager, and the step's price the coins
// and items that pay for it: a carrier written by a push, a reply or another screen shows at once, where both drew
// only on their own reply or on their opening.
TEST_P(CarrierPictures, TheEnhancementAndItsQualityStepFollowTheCarrierAndWhatPaysForIt) {
    openCarriers();
    player.tap("btn_enhance").expectShown("CarrierEnhance").wait(0.5);
    auto written = **state::carrier().getCarrierList().begin();
    ASSERT_LT(written.level(), kFirstCap - 1);
    written.set_level(kFirstCap - 1);
    written.set_exp(7);
    written.set_team_percent(42);
    state::carrier().updateCarrierList(written);
    player.wait(0.5);
    EXPECT_EQ(player.text("CarrierEnhance/label_exp"), fmt::format("7/{}", written.next_exp()));
    EXPECT_EQ(player.text("CarrierEnhance/label_level"), fmt::format("Lv.{}/Lv.{}", kFirstCap - 1, kFirstCap));
    EXPECT_EQ(player.text("CarrierEnhance/img_feedback/label"), "42%");
    this->snapshot("carrier-enhance-written");

    // The level reaches the threshold through the manager, so the step opens.
    written.set_level(kFirstCap);
    state::carrier().updateCarrierList(written);
    player.wait(0.5);
    EXPECT_EQ(player.text("CarrierEnhance/label_exp"), LANG("CARRIER_ENHANCE_EXP_FULL"));
    player.tap("panel_qlt_up").expectShown("CarrierQuality").wait(0.5);
    const auto next = CarrierGrowth::nextQuality(written.carrier_id(), written.star(), written.quality());
    ASSERT_TRUE(next);
    const auto pieces = state::item().getItem(next->up_quality_id());
    ASSERT_TRUE(pieces) << "the veteran holds the step's item";
    const auto cost = player.find<engine::Text>("CarrierQuality/img_cost/label_money");
    ASSERT_FALSE(support::showsRed(cost)) << "the veteran has plenty";
    const auto count = fmt::format("CarrierQuality/panel_items/item_{}/label_num", next->up_quality_id());
    for (const auto& write : support::priceWrites(pieces->id(), pieces->item_num(), "carrier-quality-short")) {
        write.write();
        player.wait(0.1);
        EXPECT_EQ(support::showsRed(cost), write.red) << write.what;
        EXPECT_THAT(player.text(count),
                    testing::HasSubstr(std::to_string(state::item().getItemNum(next->up_quality_id()))))
            << write.what;
        if (write.picture) this->snapshot(write.picture);
    }
}

// The sheet of an owned carrier follows the carrier manager: a carrier written there shows its new power and level
// on the open sheet at once, where the sheet drew what it read at its opening.
TEST_P(CarrierPictures, TheSheetFollowsItsCarrier) {
    openCarriers();
    player.tap("btn_detail").expectShown("CarrierProperty").wait(1);
    auto stronger = **state::carrier().getCarrierList().begin();
    stronger.mutable_total_attrs()->set_power(234567);
    stronger.set_level(stronger.level() + 5);
    state::carrier().updateCarrierList(stronger);
    player.wait(0.1);
    EXPECT_EQ(player.find<DigitStrip>("CarrierProperty/panel_power/atlas_power")->text(), "234567");
    EXPECT_THAT(player.text("CarrierProperty/panel_power/label_name"),
                testing::HasSubstr(fmt::format("Lv.{}", stronger.level())));
    this->snapshot("carrier-detail-written");
}

// What a carrier passes on to the team follows the carrier manager while its pop-up is open, where the pop-up drew
// what the carrier passed on when it opened.
TEST_P(CarrierPictures, TheFeedbackFollowsItsCarrier) {
    openCarriers();
    player.tap("btn_enhance").expectShown("CarrierEnhance").wait(0.5);
    player.tap("img_feedback").expectShown("CommProperty").wait(0.5);
    auto written = **state::carrier().getCarrierList().begin();
    ASSERT_FALSE(player.sees("CommProperty/98765"));
    written.mutable_team_percent_attrs()->set_power(98765);
    state::carrier().updateCarrierList(written);
    player.wait(0.1);
    EXPECT_TRUE(player.sees("CommProperty/98765"));
    this->snapshot("carrier-feedback-written");
}

TEST_F(CarrierJourney, AMadeCarrierIsOwnedAlsoWhenTheReplyComesBeforeItsPush) {
    openCarriers();
    while (!player.sees("btn_ok")) player.tap(kNextPage).wait(0.5);
    const int owned = state::carrier().getCarrierList().size();
    sandbox.disturb(CARRIER_MAKE, {.reply_first = true});
    player.tap("btn_ok").expectShown("panel_battle").expectGone("btn_ok");
    EXPECT_EQ(state::carrier().getCarrierList().size(), owned + 1);
}

TEST_F(CarrierJourney, AnEnhancementShowsTheLevelOfItsReplyBeforeThePushComes) {
    openCarriers();
    const auto first = (*state::carrier().getCarrierList().begin())->id();
    player.tap("btn_enhance").expectShown("CarrierEnhance").wait(0.5);
    sandbox.disturb(CARRIER_LEVEL_UP, {.reply_first = true});
    player.tap("btn_advance").wait(0.5);
    // The push that came after the reply redrew nothing: what shows is the reply's.
    const auto carrier = sandboxCarrier(first);
    EXPECT_EQ(player.text("label_exp"), fmt::format("{}/{}", carrier.exp(), carrier.next_exp()));
}

// The screen follows the carrier, so the push that comes before the reply draws the new level; the reply that
// repeats it draws nothing again, and the values' rise that the push began runs on.
TEST_F(CarrierJourney, TheReplyAfterItsPushLeavesTheRiseOfTheValuesRunning) {
    openCarriers();
    const auto first = (*state::carrier().getCarrierList().begin())->id();
    sandbox.edit(kVeteran, [&](Role& role) { role.carrier(first).set_exp(role.carrier(first).next_exp() - 1); });
    player.tap("btn_enhance").expectShown("CarrierEnhance").wait(0.5);
    const int level = state::carrier().getCarrierInfo(first)->level();
    player.tap("btn_advance");
    player.waitFor("the reply", [&] { return state::carrier().getCarrierInfo(first)->level() > level; }).wait(0.1);
    int rising = 0;
    for (const auto& item : player.find<ListView>("CarrierEnhance/listview")->items())
        rising += item->child("value")->child("pop_value") ? 1 : 0;
    EXPECT_GT(rising, 0);
}

TEST_F(CarrierJourney, APickerHandsTheChosenCarrierToItsOpenerAndCloses) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    std::vector<std::int64_t> picked;
    Router::openPopup(
        CarrierListArgs{.on_pick = owned(applicationOwner(), [&](std::int64_t id) { picked.push_back(id); })});
    player.expectShown("CarrierScene").wait(1.5);
    player.expectShown("btn_ok").tap("btn_ok").expectGone("CarrierScene");
    EXPECT_THAT(picked, testing::ElementsAre((*state::carrier().getCarrierList().begin())->id()));

    Router::openPopup(
        CarrierListArgs{.on_pick = owned(applicationOwner(), [&](std::int64_t id) { picked.push_back(id); })});
    player.expectShown("CarrierScene").wait(1.5).tap("CarrierScene/btn_back").expectGone("CarrierScene");
    EXPECT_EQ(picked.size(), 1u) << "back picks nothing";
}

TEST_F(CarrierJourney, AQualityStepShortOfItsItemOffersToBuyWhatIsShortAndStaysOpen) {
    // Every carrier may take its next quality but for the item that the step needs.
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& carrier : role.carriers()) {
            const auto next = CarrierGrowth::nextQuality(carrier.carrier_id(), carrier.star(), carrier.quality());
            if (!next) continue;
            carrier.set_level(std::max(carrier.level(), CarrierGrowth::qualityThreshold(carrier.quality())));
            sandbox::pay(role, next->up_quality_id(), sandbox::amountOwned(role, next->up_quality_id()));
        }
    });
    openCarriers();
    const auto first = (*state::carrier().getCarrierList().begin())->id();
    const int quality = sandboxCarrier(first).quality();
    player.tap("btn_enhance").expectShown("CarrierEnhance").wait(0.5);
    player.tap("panel_qlt_up").expectShown("CarrierQuality").wait(0.5);
    player.tap("CarrierQuality/btn_up").expectShown("panel_point_buy").wait(0.5);
    EXPECT_TRUE(player.sees("CarrierQuality"));
    EXPECT_FALSE(player.sees("CarrierQualityUp"));
    EXPECT_EQ(sandboxCarrier(first).quality(), quality);
}

TEST_F(CarrierJourney, AStarTakenInTheStarUpPopUpIsTheCarriersAtOnce) {
    openCarriers();
    const auto first = (*state::carrier().getCarrierList().begin())->id();
    const int star = sandboxCarrier(first).star();
    player.tap("btn_upstar").expectShown("UpStar").wait(0.5);
    // Now, arrow, next, 5 points apart.
    const auto box = [&](std::string_view part) {
        return player.find<Node>(fmt::format("UpStar/img_bg/power_bg/{}", part))->box();
    };
    EXPECT_NEAR(box("atlas_now").right() + 5, box("atlas_arrow").x, 0.01);
    EXPECT_NEAR(box("atlas_arrow").right() + 5, box("atlas_next").x, 0.01);
    player.tap("UpStar/btn_up").expectGone("UpStar").wait(2);
    EXPECT_EQ(sandboxCarrier(first).star(), star + 1);
    EXPECT_EQ(state::carrier().getCarrierInfo(first)->star(), star + 1);
    expectHoldingsAgree();
}

// The star-up pop-up follows the pieces held: a count that comes by any road shows against what the star needs.
TEST_P(CarrierPictures, TheStarUpFollowsThePiecesHeld) {
    openCarriers();
    const auto& first = **state::carrier().getCarrierList().begin();
    const auto next = csv<CarrierRow>(first.carrier_id(), first.star() + 1, first.quality());
    ASSERT_TRUE(next);
    const auto pieces = state::item().getItem(next->piece_id());
    ASSERT_TRUE(pieces);
    player.tap("btn_upstar").expectShown("UpStar").wait(0.5);
    state::item().updateItemByCount(pieces->id(), 1);
    player.expectText("UpStar/img_bg/label_percent", fmt::format("1/{}", next->need_exp()));
    this->snapshot("carrier-star-up-followed");
}

TEST_F(CarrierJourney, ACarrierSentWithoutItsNextStarsAttributesShowsNoPowerAfterTheStar) {
    openCarriers();
    // As a server may send it: the sandbox always fills the field while a next star has a row.
    auto carrier = *state::carrier().getCarrierList().begin();
    auto bare = *carrier;
    bare.clear_next_star_total_attrs();
    state::carrier().updateCarrierList(bare);
    player.tap("btn_upstar").expectShown("UpStar").wait(0.5);
    EXPECT_FALSE(player.sees("UpStar/img_bg/power_bg/atlas_arrow"));
    EXPECT_FALSE(player.sees("UpStar/img_bg/power_bg/atlas_next"));
}

TEST_F(CarrierJourney, InTheRightToLeftEditionTheBarsFillFromTheRightAndThePowerRowRunsBack) {
    config().game.STRING_ORDER = "right";
    openCarriers();
    player.tap("btn_enhance").expectShown("CarrierEnhance").wait(0.5);
    for (const auto* bar : {"CarrierEnhance/img_lv_bg/progress", "CarrierEnhance/progress_exp"}) {
        EXPECT_EQ(player.find<Bar>(bar)->from(), Bar::From::Right) << bar;
    }
    player.snapshot("carrier-enhance-rtl");
    player.tap("CarrierEnhance/btn_back").expectGone("CarrierEnhance");

    // Next, arrow, now, 5 points apart.
    player.tap("btn_upstar").expectShown("UpStar").wait(0.5);
    const auto box = [&](std::string_view part) {
        return player.find<Node>(fmt::format("UpStar/img_bg/power_bg/{}", part))->box();
    };
    EXPECT_NEAR(box("atlas_next").right() + 5, box("atlas_arrow").x, 0.01);
    EXPECT_NEAR(box("atlas_arrow").right() + 5, box("atlas_now").x, 0.01);
    player.snapshot("carrier-star-up-rtl");
}

}  // namespace
}  // namespace korvane
