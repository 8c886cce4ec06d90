/*
 * Checks how guns, carriers and pets grow: what a step costs, what it is refused for and what
 * state it leads to. Most tests put small configuration tables into a TableFixture, load them,
 * then pass rows or ids to the growth functions. These functions return the outcome as a value,
 * which lets the tests compare whole results at once. The last test covers pet adventures, whose
 * states and rewards come from messages and times.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/comm/CarrierGrowth.h"
#include "app/comm/GunGrowth.h"
#include "app/comm/PetGrowth.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using testing::ElementsAre;

TEST(GunGrowth, PiecesGoInOwnFirstUpToTheStarAndReachSegmentsOnTheWay) {
    support::TableFixture tables;
    // 50 pieces in 3 segments of 16: the last one ends at 50.
    tables.add("gun", {{"id", 7}, {"star", 3}, {"need_exp", 50}, {"segments", 3}});
    tables.load();
    const auto next = csv<GunRow>(7, 3);
    EXPECT_EQ(GunGrowth::segmentSize(next), 16);
    // A segment is the pieces divided by 16, held to the last one: 49 / 16 is 3, yet the segment
    // stays 2.
    for (const auto& [star_exp, segment] : {std::pair{0, 0}, {15, 0}, {16, 1}, {47, 2}, {49, 2}})
        EXPECT_EQ(GunGrowth::segmentOf(star_exp, next), segment) << star_exp;

    using P = GunGrowth::Progress;
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        P now;
        std::int64_t own, common;
        GunGrowth::Deposit deposit;
    };
    // The player's own pieces go first, then common ones fill up to the 50. From 30, own 5 and
    // common 15 reach the star, which starts again at 0 with 84 common pieces kept. A negative
    // stock counts as none. In the last row 50 - kLeast is 2147483698, so the own pieces give the
    // largest int and common ones the other 51.
    for (const auto& [now, own, common, deposit] : {
             Case{{2, 0, 0}, 30, 0, {30, 0, {2, 30, 1}}},
             Case{{2, 30, 1}, 5, 99, {5, 15, {3, 0, 0}}},
             Case{{2, 10, 0}, 0, 40, {0, 40, {3, 0, 0}}},
             Case{{2, 10, 0}, 0, 0, {0, 0, {2, 10, 0}}},
             Case{{2, 0, 0}, -3, 2, {0, 2, {2, 2, 0}}},
             // The smallest progress and more pieces than an int holds: what is put in stops at the largest int.
             Case{{2, kLeast, 0}, 1'000'000'000'000, 1'000'000'000'000, {kMost, 51, {3, 0, 0}}},
         }) {
        EXPECT_EQ(GunGrowth::starUp(now, next, own, common), deposit) << now.star_exp << " " << own << " " << common;
    }
}

TEST(GunGrowth, AnEnhancementIsRefusedByThePlayersLevelTheTopAndEachKindOfShortage) {
    using V = GunGrowth::EnhanceVerdict;
    const GunUtil::CostItem held{12000, 2, false, 5};
    // Two are needed and one is held, so one is lacking, as shortOf reports further down.
    const GunUtil::CostItem lacking{12001, 2, true, 1};
    struct Case {
        int enhance, player_level;
        GunUtil::Expend price;
        V verdict;
    };
    // A gun may not pass its player's level, so 80 at player level 80 is refused though everything
    // is held. The Top row has a player level above the gun's, so that rule cannot be what refuses
    // it. Missing coins are told before missing items, and one lacking item out of two is still
    // ItemShort.
    for (const auto& [enhance, player_level, price, verdict] : {
             Case{9, 80, {10, 10000, {held}}, V::Ready},
             Case{80, 80, {81, 10000, {held}}, V::PlayerLevel},
             Case{89, 90, {89, 0, {}}, V::Top},
             Case{9, 80, {10, 10000, {lacking}, true, true}, V::CoinsShort},
             Case{9, 80, {10, 10000, {held, lacking}, false, true}, V::ItemShort},
             Case{9, 80, {10, 10000, {lacking, {12002, 2, true, 0}}, false, true}, V::ItemsShort},
         }) {
        EXPECT_EQ(GunGrowth::checkEnhance(enhance, player_level, price), verdict) << enhance;
    }
    EXPECT_EQ(GunGrowth::shortOf({10, 0, {held, lacking}}), std::pair(12001, std::int64_t{1}));
    // An id of 0 says that nothing is lacking.
    EXPECT_EQ(GunGrowth::shortOf({10, 0, {held}}).first, 0);
}

TEST(GunGrowth, ARemodelPositionOffersRemodelsThenCapRaisesUntilItsCountAndItsCapsGrow) {
    support::TableFixture tables;
    // The two attributes start with caps of 100 and 40. Each entry of add_percent is the whole
    // rise over that start, not a further step: after three raises the first cap is 100 + 150% =
    // 250.
    tables.add("gun_remodel", {{"gun_id", 5000},
                               {"position", 1},
                               {"attr_type", "18;6"},
                               {"limit_init", "100;40"},
                               {"stuff_id", 5701},
                               {"stuff_count", "2;4;6;6;8"},
                               {"count", "0;0;1;2;3"},
                               {"add_percent", "50;100;150"},
                               {"item", "5801;5801;5801"},
                               {"item_count", "30;90;0"}});
    tables.load();
    const auto row = csv<GunRemodelRow>(5000, 1);
    struct Case {
        std::vector<int> values;
        int raises;
        GunGrowth::Position position;
    };
    // The first flag says that all values have reached their caps, and the second that no raise is
    // left. The number of raises picks the entry of each price list, so one raise costs 4 of 5701
    // to remodel and 90 of 5801 to raise. After the third raise there is no further entry, and the
    // price of a raise falls back to item 1 with a count of 0.
    for (const auto& [values, raises, position] : {
             Case{{10, 40}, 0, {false, false, 5701, 2, 5801, 30}},
             Case{{100, 40}, 0, {true, false, 5701, 2, 5801, 30}},
             Case{{150, 60}, 1, {true, false, 5701, 4, 5801, 90}},
             Case{{200, 80}, 2, {true, false, 5701, 6, 5801, 0}},
             Case{{250, 99}, 3, {false, true, 5701, 6, 1, 0}},
             Case{{250, 100}, 3, {true, true, 5701, 6, 1, 0}},
         }) {
        const std::vector<int> caps{GunGrowth::capAfter(row, 0, raises), GunGrowth::capAfter(row, 1, raises)};
        EXPECT_EQ(GunGrowth::positionOf(row, values, caps, raises), position) << raises;
    }
    EXPECT_EQ(GunGrowth::capAfter(row, 0, 3), 250);
    EXPECT_EQ(GunGrowth::capAfter(row, 2, 1), 0) << "no such attribute";
    EXPECT_TRUE(GunGrowth::positionOf(row, {250, 100, 0}, {250, 100}, 3).complete()) << "a third is not held to a cap";
}

TEST(GunGrowth, ActivationBonusesAddUpByAttribute) {
    support::TableFixture tables;
    tables.add("gun_activation", {{"gun_id", 1}, {"activation_type", 6}, {"activation_value", 75}});
    tables.add("gun_activation", {{"gun_id", 2}, {"activation_type", 1}, {"activation_value", 150}});
    tables.add("gun_activation", {{"gun_id", 3}, {"activation_type", 6}, {"activation_value", 300}});
    tables.load();
    // Guns 1 and 3 share attribute 6: 75 + 300 = 375. Gun 9 has no row and adds nothing, and the
    // result is in order of attribute, not of the guns given.
    EXPECT_THAT(GunGrowth::activationTotals({3, 1, 2, 9}), ElementsAre(std::pair(1, 150), std::pair(6, 375)));
}

TEST(CarrierGrowth, TheQualityWaitsForItsLevelAndEnhancementsCostAndMultiply) {
    // The ratio runs over the 25 levels before the threshold: level 30 at quality 20 is (30 - 25)
    // / 25 = 0.2. A level below that stretch gives 0, not a negative ratio.
    for (const auto& [level, quality, threshold, ratio] :
         {std::tuple{24, 10, 25, 0.96}, {25, 10, 25, 1.0}, {30, 20, 50, 0.2}, {80, 40, 100, 0.2}, {3, 20, 50, 0.0}}) {
        EXPECT_EQ(CarrierGrowth::qualityThreshold(quality), threshold);
        EXPECT_DOUBLE_EQ(CarrierGrowth::qualityRatio(level, quality), ratio) << level << " at " << quality;
    }
    // The weights add up to 4400, 7900, 9400, 9400, 9900 and 10000, and a roll takes the first sum
    // that it does not exceed. The entry with weight 0 is therefore never taken: 9400 gives 4 and
    // 9401 gives 8.
    const std::vector<int> weights{4400, 3500, 1500, 0, 500, 100};
    for (const auto& [roll, multiplier] :
         {std::pair{1, 1}, {4400, 1}, {4401, 2}, {9400, 4}, {9401, 8}, {9900, 8}, {9901, 10}, {10000, 10}})
        EXPECT_EQ(CarrierGrowth::multiplierOf(weights, roll), multiplier) << roll;
    // Without weights the multiplier is 1, so an enhancement still counts once.
    EXPECT_EQ(CarrierGrowth::multiplierOf({}, 0), 1);

    support::TableFixture tables;
    tables.add("carrier_exp", {{"lv", 1}, {"exp", 20}, {"exp_add", 20}, {"gold", 20}, {"diamond", 10}});
    tables.add("carrier_exp", {{"lv", 2}, {"exp", 35}, {"exp_add", 23}, {"gold", 23}, {"diamond", 12}});
    tables.add("carrier_exp", {{"lv", 3}, {"exp", 50}, {"exp_add", 26}, {"gold", 26}, {"diamond", 13}});
    tables.load();
    using Mode = CarrierGrowth::Mode;
    EXPECT_EQ(CarrierGrowth::priceOf(2, Mode::Normal),
              (CarrierGrowth::Price{ConfigMsg_pb::REWARD_TYPE_CARRIER_ENERGY, 23, 23}));
    EXPECT_EQ(CarrierGrowth::priceOf(2, Mode::Advanced),
              (CarrierGrowth::Price{ConfigMsg_pb::REWARD_TYPE_POINT, 12, 23}));
    // A level without a row gives the default price.
    EXPECT_EQ(CarrierGrowth::priceOf(9, Mode::Normal), CarrierGrowth::Price{});
    using L = CarrierGrowth::Level;
    // From 10, a gain of 60 makes 70: 20 lead to level 2, 35 more to level 3, and 15 remain. With
    // a cap of 2 the experience stops at the full 35 and the rest is lost.
    for (const auto& [now, gain, cap, after] : {std::tuple{L{1, 0}, 19, 25, L{1, 19}},
                                                {L{1, 10}, 60, 25, L{3, 15}},
                                                {L{1, 10}, 60, 2, L{2, 35}},
                                                {L{2, 0}, 5, 2, L{2, 5}}}) {
        EXPECT_EQ(CarrierGrowth::addExp(now, gain, cap), after) << now.level << "+" << gain << " to " << cap;
    }
}

TEST(PetGrowth, StepsArePricedByThePresentRowAndStopWhereTheTableEnds) {
    support::TableFixture tables;
    tables.add("monster", {{"id", 1501}});
    tables.add("pet", {{"id", 1501},
                       {"star", 1},
                       {"quality", 10},
                       {"piece_id", 1702},
                       {"need_exp", 30},
                       {"update_money", 500000},
                       {"up_quality_id", 1751},
                       {"up_quality_exp", 30},
                       {"up_quality_money", 600000},
                       {"wash_item_num", 20}});
    // The rows of the next quality and the next star have no prices, so the figures expected below
    // can only come from the present row.
    tables.add("pet", {{"id", 1501}, {"star", 1}, {"quality", 20}});
    tables.add("pet", {{"id", 1501}, {"star", 2}, {"quality", 10}});
    tables.load();
    const auto quality = PetGrowth::qualityStep(csv<PetRow>(1501, 1, 10));
    EXPECT_EQ(std::tuple(quality.next->quality(), quality.item_id, quality.count, quality.money),
              std::tuple(20, 1751, 30, 600000));
    const auto star = PetGrowth::starStep(csv<PetRow>(1501, 1, 10));
    EXPECT_EQ(std::tuple(star.next->star(), star.item_id, star.count, star.money), std::tuple(2, 1702, 30, 500000));
    // No row has quality 30 or star 3, so there is no next step.
    EXPECT_FALSE(PetGrowth::qualityStep(csv<PetRow>(1501, 1, 20)).next);
    EXPECT_FALSE(PetGrowth::starStep(csv<PetRow>(1501, 2, 10)).next);

    // Each locked talent adds the base price once more: two locked cost 20 * 3 = 60.
    for (const auto& [locked, price] : {std::pair{0, 20}, {2, 60}, {4, 100}})
        EXPECT_EQ(PetGrowth::washPrice(csv<PetRow>(1501, 1, 10), locked), price);
    // The count is the quality code divided by 10, plus one, kept between 0 and 5. Code 50 would
    // make 6 and gives 5.
    for (const auto& [quality_code, working] :
         {std::pair{10, 2}, {20, 3}, {30, 4}, {40, 5}, {50, 5}, {0, 1}, {-2147483648, 0}, {2147483647, 5}})
        EXPECT_EQ(PetGrowth::workingTalents(quality_code), working);

    Base_pb::Int64Array two;
    two.add_array(7);
    two.add_array(0);
    EXPECT_THAT(PetGrowth::fightSlots(two), ElementsAre(7, 0, 0)) << "a short list has empty slots";
}

TEST(PetGrowth, SpotsOpenByLevelRunToTheirEndAndCollectEverythingMerged) {
    using S = PetGrowth::SpotState;
    LogicMsg_pb::AdventureInfo away;
    away.set_end_time(1000);
    // An adventure decides the state before the level does: level 1 still shows it Running. It
    // runs through its end time of 1000 and is Ended from 1001. The first nullptr is cast because
    // the tuple type of the whole list is taken from that row.
    for (const auto& [spot, level, adventure, now, state] :
         {std::tuple{1, 42, (const LogicMsg_pb::AdventureInfo*)nullptr, 0, S::Open},
          {2, 49, nullptr, 0, S::Locked},
          {3, 60, nullptr, 0, S::Open},
          {7, 59, nullptr, 0, S::Locked},
          {1, 1, &away, 1000, S::Running},
          {1, 80, &away, 1001, S::Ended}}) {
        EXPECT_EQ(PetGrowth::stateOf(PetGrowth::spotOf(spot), level, adventure, now), state) << spot << " " << now;
    }
    // A spot past the last one counts as the third, so spot 7 above is locked at 59 like spot 3.
    EXPECT_EQ(PetGrowth::spotOf(7), 3);
    const int hour = 3600;
    // One event falls due every 900 seconds, and none after the hour is over, so ten hours still
    // give 4.
    for (const auto& [now, due] : {std::pair{0, 0}, {899, 0}, {900, 1}, {1799, 1}, {hour, 4}, {10 * hour, 4}})
        EXPECT_EQ(PetGrowth::eventsDue(0, hour, now), due) << now;

    const auto entry = [](int id, int value) {
        Base_pb::Int32IDValue reward;
        reward.set_id(id);
        reward.set_value(value);
        return reward;
    };
    LogicMsg_pb::AdventureInfoEvent adventure;
    auto& first = *adventure.add_events();
    *first.add_rewards() = entry(1, 100);
    *first.add_rewards() = entry(1802, 2);
    *first.add_ext_rewards() = entry(1801, 1);
    auto& second = *adventure.add_events();
    *second.add_rewards() = entry(1, 50);
    *second.add_rewards() = entry(1801, 3);
    adventure.mutable_info()->set_base_money(200);
    using R = PetGrowth::Reward;
    // Coins are the base 200 plus 100 and 50. Item 1801 came once as an extra and three times as a
    // plain reward, so its 4 are marked as extra. Rewards stand in the order in which they were
    // first met.
    EXPECT_THAT(PetGrowth::rewardsOf(adventure), ElementsAre(R{1, 350}, R{1802, 2}, R{1801, 4, true}))
        << "a reward of an item that came extra joins it";
}

}  // namespace
}  // namespace korvane
