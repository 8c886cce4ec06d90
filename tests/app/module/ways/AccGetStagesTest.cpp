/*
 * Checks how the stages that drop an item are picked, ordered and joined, and how the price of
 * buying the missing pieces is shown. Table rows and score records are built by hand, and the
 * candidates that come back are reduced to their ids, so one comparison covers both choice and
 * order. The price test needs its tables loaded and the ways installed before it opens the link,
 * because it reads the finished screen.
 */
#include <gmock/gmock.h>

#include "app/helper/ui/LogicHelper.h"
#include "app/module/ways/AccGetStages.h"
#include "app/module/ways/Install.h"
#include "app/system/Screens.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/player/Screen.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using testing::ElementsAre;

constexpr int kPiece = 7000;

Record<ways::Score> score(int stage, int stars, int map_id) {
    ways::Score made;
    made.set_enemy_team_id(stage);
    made.set_score(stars);
    made.set_map_id(map_id);
    return Record(made);
}

std::vector<int> ids(const std::vector<ways::Candidate>& candidates) {
    std::vector<int> found;
    for (const auto& candidate : candidates) found.push_back(candidate.id);
    return found;
}

class AccGetStagesTest : public testing::Test {
protected:
    void SetUp() override {
        for (const int stage : {1001, 1002, 1003, 2001})
            tables.add("enemyteam",
                       {{"team_id", stage}, {"type", 11}, {"reward_list_text", fmt::format("{},1,5000", kPiece)}});
        // Stage 1004 rewards item 1 instead of the piece. With its three stars it would lead the
        // first test's list if the filter by item let it through.
        tables.add("enemyteam", {{"team_id", 1004}, {"type", 11}, {"reward_list_text", "1,1,5000"}});
        tables.load();
    }

    support::TableFixture tables;
};

TEST_F(AccGetStagesTest, StoryStagesComeByStarsThenChapterThenStage) {
    const auto drops = [](int item_id) { return item_id == kPiece; };
    const auto found = ways::storyCandidates(
        {score(1001, 1, 101), score(1002, 3, 101), score(2001, 1, 102), score(1003, 1, 101), score(1004, 3, 101)},
        drops);
    // Three stars put 1002 first. The others tie at one star, so chapter 102 comes next, and
    // within chapter 101 the higher stage 1003 precedes 1001.
    EXPECT_THAT(ids(found), ElementsAre(1002, 2001, 1003, 1001)) << "1004 drops something else";
}

TEST_F(AccGetStagesTest, ARecordWithoutAStageRowIsPassedOverAndTheScanGoesOn) {
    // The unknown stage comes first, so a scan that stopped at it would find nothing.
    const auto found = ways::storyCandidates({score(9999, 3, 105), score(1002, 2, 101)},
                                             [](int item_id) { return item_id == kPiece; });
    EXPECT_THAT(ids(found), ElementsAre(1002));
}

TEST(AccGetJoin, LockedStagesFollowTheOpenOnesByStageId) {
    // Without stars the record is empty, which differs from a record holding zero stars.
    const auto candidate = [](int id, std::optional<int> stars, int type) {
        return ways::Candidate{id, stars ? score(id, *stars, 101) : Record<ways::Score>(), type};
    };
    const auto joined =
        ways::sort_pass_last({candidate(30, 2, 1), candidate(20, -2, 1)},
                             {candidate(10, -2, 2), candidate(40, -1, 2), candidate(5, {}, 2)}, {candidate(50, 0, 3)});
    // A score of -2 or an empty record counts as locked, while -1 and 0 are open. The locked 5, 10
    // and 20 are gathered across the lists and sorted.
    EXPECT_THAT(ids(joined), ElementsAre(30, 40, 50, 5, 10, 20));
}

TEST(AccGetJoin, OnlyStoryEliteAndNightmareStagesHaveAKind) {
    for (const auto& [type, kind] : std::initializer_list<std::pair<int, std::optional<int>>>{
             {11, 1}, {13, 1}, {21, 2}, {23, 2}, {35, 3}, {14, std::nullopt}, {31, std::nullopt}})
        EXPECT_EQ(ways::stageKind(type), kind) << type;
}

class AccGetPriceTest : public support::KitTest {
protected:
    void SetUp() override {
        tables.add("item", {{"item_id", kPiece}, {"name", "Piece"}, {"quality", 20}, {"buy_point", 1.1}});
        tables.load();
        logIn();
        installWays(screens());
    }

    support::TableFixture tables;
};

// Fifty at 1.1 come to a hair above 55 in binary, which is 55 diamonds, as the purchase is priced.
TEST_F(AccGetPriceTest, TheDiamondPurchaseOfWhatIsMissingIsPricedInWholeDiamondsAsItIsCharged) {
    helper::logic::showItemLink(kPiece, {.needed = 50});
    const auto shown = support::screen::textOf(player.find("AccGet/list_top/#0/txt_name"));
    EXPECT_EQ(support::screen::withoutBlanks(shown), "Buyfor55");
}

}  // namespace
}  // namespace korvane
