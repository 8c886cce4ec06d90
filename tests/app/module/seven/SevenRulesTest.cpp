/*
 * Checks how seven-day rewards are read from text and from messages, and how a mission's id gives
 * its day, by calling the rules directly.
 */
#include <gtest/gtest.h>

#include "app/module/seven/SevenRules.h"
#include "app/net/MsgHelper.h"

namespace korvane {
namespace {

TEST(SevenRulesTest, RewardTextsAreReadInPairsUpToTheFirstFault) {
    struct Case {
        std::string_view text;
        std::vector<SevenReward> rewards;
    };
    // A pair counts once both its numbers are read: "2,100,1" keeps 2,100 and drops the lone 1.
    // Reading ends at the first fault, so "2,x,1,5" gives nothing although 1,5 would be a good
    // pair.
    const Case cases[] = {
        {"5615,20,1,50000", {{5615, 20}, {1, 50000}}},
        {" 2, 100 ,1,5", {{2, 100}, {1, 5}}},
        {"2,100,1", {{2, 100}}},
        {"2,x,1,5", {}},
        {"2,100,,5", {{2, 100}}},
        {"", {}},
    };
    for (const auto& each : cases) EXPECT_EQ(sevenRewardPairs(each.text), each.rewards) << each.text;
}

TEST(SevenRulesTest, EmptySlotsOfARewardListAreLeftOut) {
    const auto list =
        RESP<ConfigMsg_pb::MissionRewardList>(PROTO<ConfigMsg_pb::MissionRewardList>().SerializeAsString());
    ConfigMsg_pb::MissionRewardList rewards;
    // The middle entry has a count but the type id 0, and it is the id that makes a slot empty.
    for (const auto& [id, num] : {std::pair{1, 500}, {0, 3}, {4001, 2}}) {
        auto& entry = *rewards.add_list();
        entry.set_type_id(id);
        entry.set_num(num);
    }
    EXPECT_EQ(sevenRewards(rewards), (std::vector<SevenReward>{{1, 500}, {4001, 2}}));
    EXPECT_TRUE(sevenRewards(list).empty());
}

TEST(SevenRulesTest, AMissionsDayIsTheHundredsDigitOfItsId) {
    // 10305 / 100 is 103, whose last digit is 3; the digits above the hundreds play no part.
    EXPECT_EQ(sevenMissionDay(10305), 3);
    EXPECT_EQ(sevenMissionDay(70701), 7);
    EXPECT_EQ(sevenMissionDay(80101), 1);
}

}  // namespace
}  // namespace korvane
