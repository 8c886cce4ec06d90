/*
 * Tests three selection rules of the ladder without opening a screen: which heroes and carrier an
 * automatic line-up sends, which score row is the current one, and which reward brackets are shown
 * and in what order. The inputs are small hand-made lists or messages, and the expected results
 * follow from them alone.
 */
#include <gmock/gmock.h>

#include "app/helper/ui/LineUpRules.h"
#include "app/module/sport/SportRankRewardLayer.h"
#include "app/module/sport/SportRankScore.h"

namespace korvane {
namespace {

using testing::ElementsAre;

TEST(AutoLineUp, TakesTheStrongestUnlockedHeroesAndCarrier) {
    struct Case {
        // A candidate is its id and power; a third value of 0 marks it as locked, and without that
        // value it counts as unlocked.
        std::vector<FillCandidate> heroes;
        std::vector<FillCandidate> carriers;
        bool carriers_open;
        std::vector<std::int64_t> expected;  // three heroes, then the carrier
    };
    const Case cases[] = {
        // Two locked heroes of the highest power never go in.
        {{{1, 100}, {2, 900, 0}, {3, 300}, {4, 800, 0}, {5, 200}}, {{7, 10}, {8, 50}}, true, {3, 5, 1, 8}},
        // Two unlocked heroes: the third slot stays empty.
        {{{1, 100}, {2, 900, 0}, {3, 300}}, {}, true, {3, 1, 0, 0}},
        // A closed carrier gate sends none, though carriers are owned.
        {{{1, 100}}, {{7, 10}}, false, {1, 0, 0, 0}},
        {{}, {}, true, {0, 0, 0, 0}},
    };
    for (const auto& [heroes, carriers, open, expected] : cases) {
        // In the first case 3, 5 and 1 go in by falling power of 300, 200 and 100, and carrier 8
        // beats 7 by 50 to 10. Places that nobody fills are sent as 0.
        const auto request = autoLineUp(LogicMsg_pb::BATTLE_LIST_TYPE_HONOR_BATTLE, heroes, carriers, open);
        EXPECT_EQ(request.battle_list_type(), LogicMsg_pb::BATTLE_LIST_TYPE_HONOR_BATTLE);
        EXPECT_THAT(
            (std::vector{request.id_hero_1(), request.id_hero_2(), request.id_hero_3(), request.id_carrier_1()}),
            testing::ElementsAreArray(expected));
    }
}

TEST(ScoreLadder, TheCurrentRowIsTheLastReached) {
    // The second number is the score a row asks for, and rows count from 1. A score of 9 has
    // reached 8 but not 10, which makes it the fifth row; 25 stays on the last.
    const std::vector<SportRankScore::Step> steps{{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}};
    EXPECT_EQ(SportRankScore::currentRow(steps, 0), 1);
    EXPECT_EQ(SportRankScore::currentRow(steps, 9), 5);
    EXPECT_EQ(SportRankScore::currentRow(steps, 10), 6);
    EXPECT_EQ(SportRankScore::currentRow(steps, 25), 6);
}

TEST(RankBrackets, UnrankedRowsShowOnlyForAPlacedPlayerAndAllGoByFirstRank) {
    LogicMsg_pb::RewardQueryList reply;
    // The brackets arrive out of order, so the sorted results below show that the function orders
    // them itself.
    for (const int first : {4, -1, 1}) reply.add_list()->set_type(first);
    const auto types = [](const std::vector<ConfigMsg_pb::MissionRewardList>& shown) {
        std::vector<int> firsts;
        for (const auto& bracket : shown) firsts.push_back(bracket.type());
        return firsts;
    };
    EXPECT_THAT(types(SportRankRewardLayer::shownBrackets(reply)), ElementsAre(1, 4));
    // With p1 unset the bracket of type -1 is dropped; a value of 12 lets it in, and sorting puts
    // it first.
    reply.set_p1(12);
    EXPECT_THAT(types(SportRankRewardLayer::shownBrackets(reply)), ElementsAre(-1, 1, 4));
}

}  // namespace
}  // namespace korvane
