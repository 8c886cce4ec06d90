// The mission screen, the purchases that it leads to, and the ways to get what a purchase lacks.

#include "app/csv/rows/MissionRow.h"
#include "app/face/LoginAccount.h"
#include "app/face/MyApp.h"
#include "app/global/CommManager.h"
#include "app/global/MissionManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ResourceWaysPopup.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/mission/MissionScene.h"
#include "app/net/MsgCenter.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using namespace GameCmd_pb;
using namespace GameError_pb;
using namespace helper::links;
using sandbox::kVeteran;
using sandbox::Role;

// In the veteran's achievements this mission stands first and is claimable. Its claim pays 1200
// coins and puts kSecondStageMission on the list.
constexpr int kFirstStageMission = 10001;
constexpr int kSecondStageMission = 10002;
// One purchase of coins completes this daily mission, and its claim gives 5 diamonds.
constexpr int kCoinsDaily = 20006;
constexpr int kBindingMission = 50001;
// Following the mission's own link is enough to complete it.
constexpr int kLinkMission = 50002;

// The base is a parameter so that the same helpers serve plain tests and those run once per
// language. Because the base depends on the parameter, its members need the using-declarations
// below to be found by their bare names.
template <class Base>
class VeteranJourney : public Base {
protected:
    VeteranJourney() : Base({.check_layouts = true}) {}

    using Base::player;
    using Base::sandbox;

    void enterCity() { player.logIn(kVeteran).expectScene("MainScene").wait(1); }

    // Goes straight through the link helper instead of tapping the city's button. Tab 1 is the
    // daily missions and tab 2 the achievements, whose list the tests then read.
    void openMissions(int tab) {
        toMission(tab);
        player.expectScene("MissionScene").wait(2);
    }

    // Diamonds are the account's point field. The edit is made on the sandbox's side, so the short
    // wait lets the running client take it in before a test taps anything that compares a price.
    void setDiamonds(int count) {
        sandbox.edit(kVeteran, [&](Role& role) { role.player().set_point(count); });
        player.wait(0.1);
    }

    // The template keyword is required because the type of player depends on Base; without it the
    // angle bracket would parse as a comparison.
    Ref<ListView> list(std::string_view name) { return player.template find<ListView>(name); }

    // Tags come in the list's order, so a test can check which ways are offered and how they are
    // sorted.
    std::vector<int> tagsIn(std::string_view name) {
        std::vector<int> tags;
        for (const auto& item : list(name)->items()) tags.push_back(item->tag());
        return tags;
    }

    /// The target for a part of the list's item with that tag.
    std::string partOf(std::string_view name, int tag, std::string_view part) {
        // The tag is turned into a position at the moment of the call: with the ways 1200, 1201,
        // 1501 on top, tag 1501 gives list_ways/#2/txt_name. The item has to be in the list
        // already, and a target built before the list changes may point at another row.
        return fmt::format("{}/#{}/{}", name, list(name)->indexOf(list(name)->childByTag(tag)).value(), part);
    }

    // Mission lists are read through their records, not through item tags as in tagsIn, so the ids
    // cover the whole list in its order.
    Ref<MissionScene::Cards> cards(std::string_view name) { return player.template find<MissionScene::Cards>(name); }
    std::vector<int> missionsIn(std::string_view name) {
        std::vector<int> ids;
        for (const auto& shown : cards(name)->records()) ids.push_back(shown.mission->mission_id());
        return ids;
    }
    // Looks the position up afresh on each call, so build the target again after cards have moved.
    // An id that is not listed gives the position one past the last card: with three cards that is
    // #3.
    std::string missionPart(std::string_view name, int id, std::string_view part) {
        const auto ids = missionsIn(name);
        return fmt::format("{}/#{}/{}", name, std::ranges::find(ids, id) - ids.begin(), part);
    }
    std::string achievement(int id, std::string_view part) { return missionPart("list_achieve_mission", id, part); }
    std::string daily(int id, std::string_view part) { return missionPart("list_daily_mission", id, part); }
};

using MissionJourney = VeteranJourney<Journey>;
using PurchaseJourney = VeteranJourney<Journey>;
using MissionPictures = VeteranJourney<BilingualJourney>;
// Each TEST_P of this fixture runs once for every entry of kBothLanguages, and languageName makes
// the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(, MissionPictures, support::kBothLanguages, support::languageName);

TEST_P(MissionPictures, CoinsAreBoughtForADailyMissionWhichIsThenClaimed) {
    enterCity();
    player.tap("img_mission");
    player.expectScene("MissionScene").wait(2);
    EXPECT_FALSE(player.sees("btn1/RedPoint"));

    // Counted before the window opens, so that closing it without a purchase can be shown to ask
    // for no new list.
    const auto lists_asked = sandbox.requests(MISSION_GET_LIST).size();
    player.tap(daily(kCoinsDaily, "btn_goto")).tap("AddCoin/btn_close");
    EXPECT_EQ(sandbox.requests(MISSION_GET_LIST).size(), lists_asked) << "nothing was bought";

    // A copy from before the purchase. Every later balance is measured against it, so the test
    // does not depend on how much the veteran starts with.
    const auto before = sandbox.account(kVeteran);
    // The shown amount rises by 1000 with the first purchase, from 132800 to 133800, and one of
    // the 25 purchases is used up.
    player.tap(daily(kCoinsDaily, "btn_goto")).expectText("text_coin", "132800").tap("btn_use");
    player.expectText("text_coin", "133800").expectTextContaining("text_times", "24/25");
    EXPECT_EQ(sandbox.account(kVeteran).point(), before.point() - 10);
    // The result row has to name what the account really gained, taken as the difference of the
    // two balances and not as a fixed number.
    player.expectTextContaining("list_result/#0", std::to_string(sandbox.account(kVeteran).money() - before.money()));
    // The finished mission shows after the purchase window is closed: the tab gets its red point
    // and the card moves to the front of the daily list.
    player.tap("AddCoin/btn_close").wait(2).expectShown("btn1/RedPoint");
    EXPECT_EQ(missionsIn("list_daily_mission").front(), kCoinsDaily);
    snapshot("missions-daily");

    player.tap(daily(kCoinsDaily, "btn_receive")).expectShown("ItemPop");
    snapshot("missions-reward");
    player.tap("ItemPop/btn_close").expectGone("panel_protect").expectGone("btn1/RedPoint");
    // The purchase cost 10 diamonds and the reward returned 5, so a start of 1000 would end at
    // 995.
    EXPECT_EQ(sandbox.account(kVeteran).point(), before.point() - 10 + 5);
    EXPECT_THAT(missionsIn("list_daily_mission"), testing::Not(testing::Contains(kCoinsDaily)));

    player.tap("btn2");
    snapshot("missions-achievements");
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(MissionPictures, PurchasesListTheirResultsAndShowTheirEvents) {
    enterCity();
    // Both activities are switched on in the client's own state before the windows open. The tip
    // checked further down must contain 2 and 3, the digits of the 23 set here.
    state::comm().setActiveButton(LogicMsg_pb::Activity_MultiCritiMoney, 2);
    state::comm().setActiveButton(LogicMsg_pb::Activity_MultiBuyEnergy, 23);

    player.tap("img_coin/btn_add").tap("btn_uses").wait(2);
    EXPECT_EQ(list("list_result")->itemCount(), 10);
    // The answer to a purchase that waits: the server may multiply what it gives.
    sandbox.disturb(POINT_TO_MONEY, {.silent = true});
    player.tap("btn_use");
    // The real answer is withheld, so this pushed one is what the waiting purchase receives, and
    // the crit comes from numbers fixed here. The order matters: disturb first, then tap, then
    // push.
    sandbox.push(POINT_TO_MONEY, PROTO<Base_pb::Int32IDValue>(5, 714'000));
    player.expectShown("crit").wait(1.5);
    snapshot("buy-coins");

    player.tap("AddCoin/btn_close").tap("img_energy/btn_add").tap("btn_use");
    EXPECT_THAT(player.text("_multi_drop_tip_"), testing::AllOf(testing::HasSubstr("2"), testing::HasSubstr("3")));
    snapshot("buy-energy");
    player.tap("AddEnergy/btn_close");

    const auto honor = sandbox.account(kVeteran).military_contribution();
    toHonorBuy();
    player.tap("btn_use").wait(1);
    // A lower bound, since a multiplied purchase may give more than 1000.
    EXPECT_GE(sandbox.account(kVeteran).military_contribution(), honor + 1000);
    // A disturbance is used up by one request, so the purchase above went through normally and
    // this one needs its own.
    sandbox.disturb(POINT_TO_PRESTIGE, {.silent = true});
    player.tap("btn_use");
    sandbox.push(POINT_TO_PRESTIGE, PROTO<Base_pb::Int32IDValue>(2, 2000));
    player.expectShown("crit");
    snapshot("buy-honor");
}

TEST_P(MissionPictures, AShortageOpensTheWaysToGetMoreWhichLeadOn) {
    enterCity();
    // A purchase of coins costs 10 diamonds here, so 9 is one too few and opens the ways instead.
    setDiamonds(9);
    player.tap("img_coin/btn_add").tap("btn_use").expectShown(ResourceWaysPopup::kOfShortage).wait(3);
    player.expectText("_resources_get_ways_/txt_title", LANG("RESOURCSE_POINT"));
    EXPECT_THAT(tagsIn("list_ways"), testing::ElementsAre(1200, 1201, 1501, 1300, 1604, 1802));
    snapshot("ways-diamonds");
    player.tap(partOf("list_ways", 1501, "txt_name"));
    player.expectScene("MissionScene").expectShown("list_achieve_mission");

    // Enough for the point purchase at 102, with 98 left over, but not enough to pay for it twice.
    setDiamonds(200);
    const auto gold = sandbox.amountOwned(kVeteran, sandbox::kOreGold);
    const auto ways = toGetResourceWays("no_factory", LANG("RESOURCSE_FACTORY")).as<ResourceWaysPopup>();
    bool called_while_open = false;
    // The three missing ores are priced together at 102 diamonds. The callback notes whether the
    // popup is still on stage when it runs, which is checked after the purchase; it captures
    // locals by reference, so it must not run after this test's body has ended.
    ways->addPointBuy({{sandbox::kOreGold, 17}, {sandbox::kOreCopper, 300}, {sandbox::kOreIron, 700}},
                      owned(applicationOwner(), [&] { called_while_open = ways->onStage(); }));
    player.expectTextContaining("panel_point_buy/txt_name", "102").wait(1);
    snapshot("ways-point-buy");
    // Only the first tap is refused. The second goes through, so 200 - 102 = 98 diamonds and 17
    // more gold show that the refused try cost and gave nothing.
    sandbox.disturb(ITEM_BUY_USE_POINT, {.refuse = ERROR_REQUEST_PARAM_ERROR});
    player.tap("panel_point_buy").tap("panel_point_buy").expectGone("list_ways");
    EXPECT_TRUE(called_while_open);
    EXPECT_EQ(sandbox.account(kVeteran).point(), 98);
    EXPECT_EQ(sandbox.amountOwned(kVeteran, sandbox::kOreGold), gold + 17);
}

TEST_F(MissionJourney, AClaimFindsItsCardWhereverThatHasMoved) {
    enterCity();
    openMissions(2);
    auto expected = missionsIn("list_achieve_mission");
    // The first mission is claimed and the last one dropped, so they must be two different
    // missions.
    ASSERT_GE(expected.size(), 2U);
    ASSERT_EQ(expected.front(), kFirstStageMission);
    const int coins = sandbox.account(kVeteran).money();
    // The delay keeps the claim open long enough for the removal below, which takes about 0.1
    // seconds, to arrive before the answer.
    sandbox.disturb(MISSION_COMPLETE, {.delay = 0.9});
    player.tap(achievement(kFirstStageMission, "btn_receive")).expectShown("panel_protect");

    // A mission dropped while the claim is on its way takes its card along, and the claimed card moves.
    const int dropped = expected.back();
    sandbox.push(MISSION_REMOVE_NOTIFY, PROTO<Base_pb::Int32Array>(std::vector{dropped}));
    player.wait(0.1);
    // While the claim is still waiting, only the dropped mission may be missing; the claimed card
    // stays listed and the others keep their order.
    std::erase(expected, dropped);
    EXPECT_EQ(missionsIn("list_achieve_mission"), expected);

    player.expectShown("ItemPop").tap("ItemPop/btn_close").expectGone("panel_protect");
    EXPECT_EQ(sandbox.account(kVeteran).money(), coins + 1200);
    EXPECT_TRUE(state::mission().finishedIds().contains(kFirstStageMission));
    auto shown = missionsIn("list_achieve_mission");
    // std::erase returns how many it removed, so this line checks that the successor is listed
    // exactly once and also takes it out before the rest is compared.
    EXPECT_EQ(std::erase(shown, kSecondStageMission), 1) << "the successor";
    std::erase(expected, kFirstStageMission);
    EXPECT_EQ(shown, expected);
}

// What the manager's missions say, a card shows at once, in its place: the progress, the reward once it is complete,
// and no card once the mission is dropped.
TEST_F(MissionJourney, TheCardsFollowTheManagersMissions) {
    enterCity();
    openMissions(2);
    // The mission needs at least one condition, because the steps below rewrite the progress of
    // condition 0.
    const auto unfinished = std::ranges::find_if(cards("list_achieve_mission")->records(), [](const auto& shown) {
        return !MissionManager::isComplete(*shown.mission) && shown.mission->complete_list().list_size() > 0;
    });
    ASSERT_NE(unfinished, cards("list_achieve_mission")->records().end());
    const int id = unfinished->mission->mission_id();
    // Brings the card into view before its buttons and texts are looked up. The order is read
    // after that, as the base for the comparison in each step.
    cards("list_achieve_mission")->scrollToPlace(unfinished - cards("list_achieve_mission")->records().begin());
    player.wait(0.1);
    const auto order = missionsIn("list_achieve_mission");
    // A copy, so changing its progress does not touch the manager's mission until updateMission
    // hands it over.
    auto mission = *unfinished->mission;
    const int needed = mission.complete_list().list(0).num();

    struct Step {
        int done;
        bool claimable;
    };
    // With 10 needed, the first step sets 9 and expects the text 9/10, and the second sets 10 and
    // expects the claim button in place of the link button.
    for (const auto& [done, claimable] : {Step{needed - 1, false}, Step{needed, true}}) {
        SCOPED_TRACE(done);
        mission.mutable_complete_list()->mutable_list(0)->set_current(done);
        state::mission().updateMission(mission);
        EXPECT_EQ(missionsIn("list_achieve_mission"), order) << "no card moves";
        if (claimable) {
            player.expectShown(achievement(id, "btn_receive")).expectGone(achievement(id, "btn_goto"));
        } else {
            player.expectTextContaining(achievement(id, "txt_status"), fmt::format("{}/{}", done, needed));
        }
    }

    state::mission().removeMissions(PROTO<Base_pb::Int32Array>(std::vector{id}));
    EXPECT_THAT(missionsIn("list_achieve_mission"), testing::Not(testing::Contains(id)));
}

TEST_F(MissionJourney, TheTouchGuardComesDownWhateverBecomesOfAClaim) {
    enterCity();
    openMissions(2);
    // Addresses the front card by position and not by id, because a successful claim below changes
    // which mission is in front.
    const auto claimFirst = [this] { player.tap("list_achieve_mission/#0/btn_receive"); };

    // Four endings of a claim follow: a refusal, no answer, a claim whose list refresh is refused,
    // and a list emptied under the claim. Each disturbance is set just before the claim that it is
    // meant for.
    sandbox.disturb(MISSION_COMPLETE, {.refuse = ERROR_MISSION_COMPLETE_NOT_YET});
    claimFirst();
    EXPECT_FALSE(player.sees("panel_protect"));

    sandbox.disturb(MISSION_COMPLETE, {.silent = true});
    claimFirst();
    // With no answer at all the guard stays up at first and has to come down by itself within five
    // seconds.
    player.expectShown("panel_protect").wait(5).expectGone("panel_protect");

    // Here the claim itself succeeds and shows its reward; it is the request for the new list that
    // fails.
    sandbox.disturb(MISSION_GET_LIST, {.refuse = ERROR_REQUEST_PARAM_ERROR});
    claimFirst();
    player.tap("ItemPop/btn_close");
    EXPECT_FALSE(player.sees("panel_protect"));

    sandbox.disturb(MISSION_COMPLETE, {.delay = 0.9});
    claimFirst();
    // Emptied while the answer is still 0.9 seconds away, so the claimed card no longer exists
    // when the reward arrives.
    cards("list_achieve_mission")->records({});
    player.tap("ItemPop/btn_close");
    EXPECT_FALSE(player.sees("panel_protect"));
}

TEST_F(MissionJourney, ALinkCountsOnceFollowedAndAGuestMustBindToClaim) {
    enterCity();
    openMissions(2);
    player.tap(achievement(kLinkMission, "btn_goto")).expectText(csv<MissionRow>(kLinkMission)->co_name_1());
    EXPECT_TRUE(MissionManager::isComplete(*state::mission().getMissionInfoById(kLinkMission)));

    app().is_guest = true;
    player.tap(achievement(kBindingMission, "btn_receive"));
    // No claim is made earlier in this test, so an empty record means that the guest's tap was
    // stopped before anything was sent.
    EXPECT_TRUE(sandbox.requests(MISSION_COMPLETE).empty());
}

TEST_F(MissionJourney, TheTutorialLeadsANewPlayerThroughTheFirstClaim) {
    sandbox.createRole("ann");
    // A name and a finished guide battle are set up front, and the score on stage 1001 gives the
    // new player a first mission to claim.
    sandbox.edit("ann", [](Role& role) {
        role.player().set_name("Ann");
        role.player().set_guide_battle_status(1);
        role.stage(1001).set_score(3);
    });
    player.logIn("ann").followTutorial("the reward", [this] { return player.sees("ItemPop"); });
    EXPECT_EQ(state::guide().curGuide(), 104);
    EXPECT_FALSE(player.sees("btn2")) << "no daily missions yet";
    player.tapSpotlit().expectShown(achievement(10002, "btn_goto/guide"));
    // The step lets the player tap its own row's button alone.
    for (const auto* other : {"btn_back", "btn_goto", "btn1"}) {
        player.accept("guide_layer", other, "the tutorial's step lets only its own row's button be tapped");
    }
    player.snapshot("missions-tutorial");
}

TEST_F(PurchaseJourney, ExactlyThePriceBuysEnergyAndCoins) {
    enterCity();
    const auto energy = sandbox.amountOwned(kVeteran, REWARD_TYPE_ENERGY);
    setDiamonds(49);
    // At 49 diamonds, one below the price of 50, the client refuses by itself, as the empty list
    // of requests shows. The window stays open, so the next try only taps its button again.
    player.tap("img_energy/btn_add").tap("btn_use").expectText(LANG("BUY_ENERGY_OUT_POINT"));
    EXPECT_TRUE(sandbox.requests(BUY_ENERGY).empty());
    setDiamonds(50);
    player.tap("btn_use");
    EXPECT_EQ(sandbox.amountOwned(kVeteran, REWARD_TYPE_ENERGY), energy + 100);
    EXPECT_EQ(sandbox.account(kVeteran).point(), 0);

    // The diamonds are at 0 by now as well, so the message about the count shows that the purchase
    // limit is checked ahead of the price.
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_buy_energy_times(role.flags().max_buy_energy_times()); });
    player.tap("btn_use").expectText(LANG("BUY_ENERGY_OUT_TIME")).tap("AddEnergy/btn_close");

    setDiamonds(10);
    player.tap("img_coin/btn_add").tap("btn_use").expectShown("list_result/#0");
    EXPECT_EQ(sandbox.account(kVeteran).point(), 0);
}

TEST_F(PurchaseJourney, TenInARowStopAtTheFirstRefusalAndQuoteWhatEachCost) {
    // With 22 of 25 purchases used, three are left. This is set before the login, so the client
    // starts with that count.
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_point_to_money_times(22); });
    enterCity();
    player.tap("img_coin/btn_add").tap("btn_uses").wait(2).expectTextContaining("text_times", "0/25");
    EXPECT_EQ(list("list_result")->itemCount(), 3);
    player.expectTextContaining("list_result/#1", "Spent 120").expectTextContaining("list_result/#2", "Spent 130");
    player.tap("btn_use");
    // The run sends three purchases that succeed and a fourth that is refused, then stops; the
    // single tap adds the fifth. A run that went on after the refusal would have sent more.
    EXPECT_EQ(sandbox.requests(POINT_TO_MONEY).size(), 5);
}

TEST_F(PurchaseJourney, ARunWhoseAnswerIsLostGivesTheButtonsBack) {
    enterCity();
    player.tap("img_coin/btn_add");
    sandbox.disturb(POINT_TO_MONEY, {.silent = true});
    player.tap("btn_uses").wait(1);
    // During a run the single purchase is locked too, so the two cannot overlap.
    EXPECT_FALSE(player.find<Button>("btn_use")->touchable());
    // Ten seconds outlast the wait for the lost answer. The one row afterwards belongs to the new
    // purchase, as the lost one leaves none.
    player.wait(10).tap("btn_use").expectShown("list_result/#0");
    EXPECT_EQ(list("list_result")->itemCount(), 1);
}

TEST_F(PurchaseJourney, TermsBeyondReasonLeaveNoPurchases) {
    enterCity();
    LogicMsg_pb::PlayerFlag flags;
    flags.set_point_to_money_times(1);
    // Subtracting the one used purchase from INT32_MIN does not fit an int, so the count of
    // purchases left has to be held at 0 and not computed by a plain int subtraction.
    flags.set_max_point_to_money_times(INT32_MIN);
    sandbox.push(PLAYER_FLAG_GET_RESP, flags);
    player.wait(0.1).tap("img_coin/btn_add").expectTextContaining("text_times", "0/-2147483648");
}

TEST_F(PurchaseJourney, AWayNeedsItsItemInTheBagAndItsLevel) {
    constexpr int kRations = 4020;
    enterCity();
    toGetResourceWays("no_energy", "Energy");
    EXPECT_THAT(tagsIn("list_ways"), testing::ElementsAre(1202, 10002));
    player.tap("GetResourcseWays/btn_close");

    sandbox.edit(kVeteran, [](Role& role) {
        // Takes away the whole stock, whatever its size, so that the way 10002 drops out of the
        // list while 1202 stays.
        pay(role, kRations, amountOwned(role, kRations));
        role.player().set_level(30);
    });
    player.wait(1);
    toGetResourceWays("no_energy", "Energy");
    EXPECT_THAT(tagsIn("list_ways"), testing::ElementsAre(1202));
    player.tap("panel_way").tap("AddEnergy/btn_close").tap("GetResourcseWays/btn_close");

    toGetResourceWays("no_watch", "Watches");
    // At level 30 this way is still shut: the tap names level 32 and leaves the list of ways open.
    player.tap("list_ways/#0").expectText("32").expectShown("list_ways");
}

}  // namespace
}  // namespace korvane
