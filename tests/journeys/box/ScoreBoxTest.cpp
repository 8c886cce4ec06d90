// The score box from the city: a ten-draw raises the score and the rank, a chest is claimed once, and the bots'
// names stand as they are.

#include <gmock/gmock.h>

#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/bag/BagDetail.h"
#include "app/module/box/SpecailBoxScene.h"
#include "app/module/treasure/DrawResult.h"
#include "engine/widget/Bar.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;

constexpr int kFirstChest = 100;

/// On the narrowest screen, where the box has the least room.
class ScoreBoxPictures : public BilingualJourney {
protected:
    ScoreBoxPictures() : BilingualJourney({.size = {960, 640}, .check_layouts = true}) {}

    // Both lookups search the scene again on each call, so a wait that polls through them reads
    // the box or the result layer that stands now, not one kept from an earlier draw.
    Ref<SpecailBoxScene> screen() { return player.find<SpecailBoxScene>("SpecailBoxScene"); }
    Ref<DrawResult> result() { return player.find<DrawResult>("TreasureLayer"); }

    // Taps the ten-draw button, waits for the result layer to appear, then polls until the layer
    // reports its reveal complete. The second wait has a much longer limit because the reveal may
    // stop for taps on its way.
    void drawTen() {
        player.tap("btn_ten");
        player.waitFor(
            "the result", [&] { return player.sees("TreasureLayer"); }, 5);
        player.waitFor(
            "the reveal",
            [&] {
                // This condition also acts: while the reveal is unfinished and Text_16 shows, each
                // poll taps the middle of the 960 wide screen and asks again. The finished state
                // is tested first, so no tap falls on a completed result.
                if (result()->revealed()) return true;
                if (player.sees("TreasureLayer/panel_bg/Text_16")) player.tapAt({480, 300});
                return false;
            },
            60);
        player.wait(0.5);
    }
};
// Each TEST_P of this fixture runs once for each entry of kBothLanguages; the TEST_F cases below
// use the plain Journey and are not repeated this way.
INSTANTIATE_TEST_SUITE_P(, ScoreBoxPictures, support::kBothLanguages, support::languageName);

TEST_P(ScoreBoxPictures, TenDrawsRaiseTheScoreAndAChestIsClaimedOnce) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_time_box");
    player.expectScene("SpecailBoxScene").wait(1.5);
    // The score starts from zero, so the exact 100 awaited after the first ten-draw is the gain of
    // that draw alone.
    EXPECT_EQ(screen()->score(), 0);
    EXPECT_FALSE(player.sees("img_rank2/item_infor_1/item/particle")) << "no chest is reached";
    snapshot("score-box");
    // The featured box, the ranking and the chests' bar stand whole on the screen.
    const Rect screen_box(engine::director().screen);
    for (const auto* panel : {"img_infor", "img_rank1", "img_rank2"}) {
        const auto box = player.find(panel)->worldBox();
        // A box equals its intersection with the screen just when it lies wholly inside. On a 960
        // wide screen a panel from x 900 with width 100 would be cut to width 60, and the
        // comparison would fail.
        EXPECT_EQ(box.intersection(screen_box), box) << panel << " runs off the screen";
    }

    // A chest that the score has not reached answers with a word.
    player.tap("img_rank2/item_infor_1").expectShown("BoxRewardSub").tap("BoxRewardSub/btn_ok");
    // The refusal leaves the pop-up open, so it has to be closed by its own button; a successful
    // claim further down closes it from btn_ok.
    player.expectText(LANG("SPECIALBOX_GOOD")).tap("BoxRewardSub/btn_close").expectGone("BoxRewardSub");

    drawTen();
    EXPECT_EQ(result()->shown().size(), 10u);
    snapshot("score-box-draws");
    player.tap("TreasureLayer/bt_sure").expectGone("TreasureLayer");
    player.waitFor("the score", [&] { return screen()->score() == 100; });

    // Ten more are the first chest's score.
    drawTen();
    player.tap("TreasureLayer/bt_sure").expectGone("TreasureLayer");
    player.waitFor("the score", [&] { return screen()->score() >= kFirstChest; }).wait(0.5);
    EXPECT_GT(player.find<Bar>("img_rank2/loading")->percent(), 0);
    snapshot("score-box-reached");
    player.tap("img_rank2/item_infor_1").expectShown("BoxRewardSub");
    snapshot("score-box-chest");
    player.tap("BoxRewardSub/btn_ok").expectShown("ItemPop").expectGone("BoxRewardSub");
    player.tap("ItemPop/btn_close").wait(1);
    // The count is taken after the successful claim, so it is the baseline that a further tap on
    // the same chest must leave unchanged.
    const auto claims = sandbox.requests(PRO_SCORE_TREASURE_REWARD_GET).size();
    // The pause gives a pop-up or a request time to turn up; without it the two checks for their
    // absence could pass too early.
    player.tap("img_rank2/item_infor_1").wait(0.5);
    EXPECT_FALSE(player.sees("BoxRewardSub")) << "a claimed chest takes no tap";
    EXPECT_EQ(sandbox.requests(PRO_SCORE_TREASURE_REWARD_GET).size(), claims);
    // Both sides are read anew on each poll, so the wait ends when the client's balance has caught
    // up with the sandbox's account.
    player.waitFor("the diamonds", [&] { return state::player().point() == sandbox.account(kVeteran).point(); });
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_F(Journey, AgainAfterASingleDrawBuysOneAtThePriceShown) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_time_box");
    player.expectScene("SpecailBoxScene").wait(1.5);
    // The first single is free, the second paid; each gives the draw and the reward of every draw.
    for (int round = 0; round < 2; ++round) {
        if (round == 0) {
            player.tap("btn_one");
        } else {
            // The second draw starts from the result layer still open from the first, by calling
            // the handler directly rather than tapping a button.
            player.find<DrawResult>("TreasureLayer")->onBtnMoreOnce();
        }
        player.waitFor(
            "the reveal",
            [&] {
                const auto result = player.find<DrawResult>("TreasureLayer");
                // The layer must be seen before its state is asked for; the short circuit keeps
                // revealed() from being called while it is not on screen.
                if (!player.sees("TreasureLayer") || !result->revealed()) {
                    if (player.sees("TreasureLayer/panel_bg/Text_16")) player.tapAt({480, 300});
                    return false;
                }
                // A reveal left over from the first round could satisfy revealed() in the second.
                // Requiring one open request in round 0 and two in round 1 ties the wait to the
                // current draw.
                return sandbox.requests(PRO_SCORE_TREASURE_OPEN).size() == std::size_t(round) + 1 &&
                       result->shown().size() == 2;
            },
            30);
    }
    for (const auto& request : sandbox.requests(PRO_SCORE_TREASURE_OPEN)) {
        EXPECT_EQ(RESP<Base_pb::Int32ID>(request.body).id(), 1);
    }
    EXPECT_EQ(sandbox.requests(PRO_SCORE_TREASURE_OPEN).size(), 2u);
}

TEST_F(Journey, ARefusedAgainFromTheResultStillAsksForTheRankingAndTheTerms) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_time_box");
    player.expectScene("SpecailBoxScene").wait(1.5);
    player.tap("btn_one");
    player.waitFor(
        "the reveal",
        [&] {
            if (!player.sees("TreasureLayer")) return false;
            if (player.find<DrawResult>("TreasureLayer")->revealed()) return true;
            if (player.sees("TreasureLayer/panel_bg/Text_16")) player.tapAt({480, 300});
            return false;
        },
        30);
    // Returns how often the ranking and the terms have been requested so far, in that order, so
    // that a pass can compare the counts before and after.
    const auto asked = [&] {
        return std::pair(sandbox.requests(PRO_SCORE_TREASURE_TOPTEN).size(),
                         sandbox.requests(PRO_SCORE_TREASURE_QUERY).size());
    };
    for (const bool refused : {true, false}) {
        const auto before = asked();
        if (refused) sandbox.disturb(PRO_SCORE_TREASURE_OPEN, {.refuse = GameError_pb::ERROR_REQUEST_PARAM_ERROR});
        player.find<DrawResult>("TreasureLayer")->onBtnMoreOnce();
        // A fixed wait is used because the checks demand exactly one more request of each kind.
        // Polling until the count rose would stop at the first and miss a second one.
        player.wait(3);
        EXPECT_EQ(asked().first, before.first + 1) << (refused ? "refused" : "drawn");
        EXPECT_EQ(asked().second, before.second + 1) << (refused ? "refused" : "drawn");
        player.expectShown("TreasureLayer");
    }
}

TEST_F(Journey, AScoreBoxRankShowsAPlayersNameAsItIs) {
    // The name is set before the login, and its leading characters look like the text markup used
    // elsewhere. The row must show them literally instead of reading them as formatting.
    sandbox.edit(kVeteran, [](sandbox::Role& role) { sandbox::bot(role.world, 1).player().set_name("<r>Raven"); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_time_box");
    player.expectScene("SpecailBoxScene").wait(1.5);
    player.expectText("img_rank1/list_2/#0/panel_2/num_1", "<r>Raven");
}

TEST_P(ScoreBoxPictures, ARewardNameInTheRankingOpensItsDetailWithThePiecesHeldAndItsPrice) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_time_box");
    player.expectScene("SpecailBoxScene").wait(1.5);
    player.tap("img_rank1/list_1/#0/name").expectShown("ItemDetail").wait(0.5);
    snapshot("score-box-reward-detail");
    const auto& shown = player.find<BagDetail>("ItemDetail/BagDetail")->shown();
    ASSERT_TRUE(shown);
    const auto row = csv<ItemRow>(shown->item_id());
    ASSERT_TRUE(row) << "the first line's reward is a known item";
    // The detail's number is what the player holds of the item, not the amount that the ranking
    // gives.
    EXPECT_EQ(shown->item_num(), state::item().getItemNum(shown->item_id()));
    EXPECT_EQ(shown->price(), row->price());
    // A unit given as a reward lies in no tab of the bag; the stand-alone view shows it all the same, with its OK.
    EXPECT_TRUE(player.find<Node>("toasts")->children().empty()) << "no message over the panel";
    player.tap("ItemDetail/panel_ok/btn_ok").expectGone("ItemDetail");
    EXPECT_TRUE(player.sees("SpecailBoxScene")) << "the box stays";
}

TEST(ScoreBoxRules, ChestsSortByThresholdAndTheBarEndsAtTheLastReached) {
    ConfigMsg_pb::MissionRewardList chest;
    std::vector<ConfigMsg_pb::MissionRewardList> chests;
    for (const int threshold : {100, 300, 600}) {
        chest.set_reward_time(threshold);
        chests.push_back(chest);
    }
    EXPECT_DOUBLE_EQ(SpecailBoxScene::barPercent(chests, 0), 0);
    // Chests share the bar equally, whatever the gaps between their thresholds. A score of 300
    // reaches two chests of three, which gives 200 / 3, about 66.7, where a plain ratio of 300 to
    // 600 would give 50.
    EXPECT_NEAR(SpecailBoxScene::barPercent(chests, 300), 200.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(SpecailBoxScene::barPercent(chests, 600), 100);
    EXPECT_DOUBLE_EQ(SpecailBoxScene::barPercent({}, 600), 0) << "no chests, an empty bar";

    LogicMsg_pb::RewardQueryList terms;
    // The arguments land in the fields that sortTerms reads: the ends of a rank band go into type
    // and temp_item_type, a chest's score into reward_time.
    const auto add = [&](int id, int first, int last, int threshold) {
        auto& group = *terms.add_list();
        group.set_id(id);
        group.set_type(first);
        group.set_temp_item_type(last);
        group.set_reward_time(threshold);
    };
    add(3, 0, 0, 600);
    add(1, 0, 0, 0);
    add(4, 4, 10, 0);
    add(3, 0, 0, 100);
    add(4, 1, 1, 0);
    add(2, 0, 0, 0);
    // The groups were added out of order on purpose of the check: the chest at 600 precedes the
    // one at 100, and the band from 4 precedes the band from 1. Both lists must come back
    // ascending, while ids 1 and 2 fill the two single entries.
    const auto sorted = SpecailBoxScene::sortTerms(terms);
    ASSERT_TRUE(sorted.core && sorted.each_draw);
    ASSERT_EQ(sorted.chests.size(), 2u);
    EXPECT_EQ(sorted.chests[0].reward_time(), 100);
    ASSERT_EQ(sorted.bands.size(), 2u);
    EXPECT_EQ(sorted.bands[0].type(), 1);
}

TEST(ScoreBoxRules, ThePlayersFirstRowByRankIsTheirOwnAndALaterOneStaysInTheList) {
    constexpr std::int64_t kOwn = 7;
    LogicMsg_pb::PromotionTopTenList ranking;
    // The account ids are spelled as std::int64_t because the tuples in the braced list must all
    // have one type for the loop to deduce it.
    for (const auto& [rank, account, score] : {std::tuple{5, kOwn, 40}, std::tuple{2, std::int64_t{31}, 90},
                                               std::tuple{3, kOwn, 70}, std::tuple{1, std::int64_t{30}, 99}}) {
        auto& row = *ranking.add_list();
        row.set_rank(rank);
        row.set_account_id(account);
        row.set_score(score);
    }
    const auto ranks = [](const std::vector<LogicMsg_pb::PromotionTopTen>& rows) {
        std::vector<int> shown;
        for (const auto& row : rows) shown.push_back(row.rank());
        return shown;
    };
    // Account 7 holds ranks 5 and 3, with 5 added first. The better rank, 3, is taken out as the
    // player's own, and the remaining rows come back sorted as 1, 2, 5.
    const auto split = SpecailBoxScene::splitRanking(ranking, kOwn);
    ASSERT_TRUE(split.own);
    EXPECT_EQ(split.own->rank(), 3);
    EXPECT_EQ(split.own->score(), 70);
    EXPECT_THAT(ranks(split.rows), testing::ElementsAre(1, 2, 5)) << "the second row of the account stays a row";

    // No row belongs to account 99, so there is no own row and all four rows stay in the list,
    // both of account 7's among them.
    const auto without = SpecailBoxScene::splitRanking(ranking, 99);
    EXPECT_FALSE(without.own);
    EXPECT_THAT(ranks(without.rows), testing::ElementsAre(1, 2, 3, 5));
}

}  // namespace
}  // namespace korvane
