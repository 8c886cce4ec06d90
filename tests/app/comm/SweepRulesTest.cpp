/*
 * Checks how many runs of a resource stage are left and how a run is counted, with figures at both
 * ends of an int.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/comm/SweepRules.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {
namespace {

TEST(SweepRules, AResourceStagesRunsLeftAreCountedFromTheServersFiguresWithinAnInt) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    const auto kind = moneyKindOf(ConfigMsg_pb::PASS_TYPE_MONEY_3);
    ASSERT_EQ(kind, 3);
    struct Case {
        int most, used, left;
    };
    // The result is most - used and may be negative, as 2 - 5 = -3. A difference beyond an int
    // stops at its nearest bound instead of overflowing.
    for (const auto& [most, used, left] :
         {Case{5, 2, 3}, {2, 5, -3}, {kHighest, kLowest, kHighest}, {kLowest, kHighest, kLowest}}) {
        LogicMsg_pb::PlayerFlag flags;
        flags.set_pass_money_max(most);
        flags.set_pass_money_3(used);
        EXPECT_EQ(moneyRunsLeft(flags, *kind), left) << most << " " << used;
    }

    LogicMsg_pb::PlayerFlag flags;
    flags.set_pass_money_3(kHighest);
    // A count already at the largest int stays there, since adding one would overflow.
    countMoneyRun(flags, *kind);
    EXPECT_EQ(flags.pass_money_3(), kHighest);
    EXPECT_EQ(flags.pass_money(), 0) << "another kind's count";
}

}  // namespace
}  // namespace korvane
