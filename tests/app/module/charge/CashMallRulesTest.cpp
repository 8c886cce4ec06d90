#include <limits>

#include <gmock/gmock.h>

#include "app/module/charge/CashMallRules.h"
#include "app/protobuf/logic/Promotion.pb.h"

namespace korvane {
namespace {

using cashmall::kSingleOrder;
using cashmall::kSubscription;
using cashmall::ShopRow;

LogicMsg_pb::SubInfoList running(int sub_id, int days, int day_index) {
    LogicMsg_pb::SubInfoList list;
    auto& entry = *list.add_list();
    entry.set_sub_id(sub_id);
    entry.set_days(days);
    entry.set_day_index(day_index);
    return list;
}

TEST(CashMallRulesTest, ServicesAreGroupedByServiceThenPeriodThenPrice) {
    const std::vector<ShopRow> rows{
        // Out of order, a package, a row of no service, an unknown price kind and a second copy of one price.
        {.recharge_id = 14, .sub_id = 1, .days = 30, .sub_type = kSingleOrder, .price = 1.49},
        {.recharge_id = 9000, .sub_id = 90000, .days = 0, .price = 1},
        {.recharge_id = 3, .sub_id = 0, .days = 30, .sub_type = kSubscription, .price = 30},
        {.recharge_id = 21, .sub_id = 2, .days = 7, .sub_type = kSubscription, .price = 0.3},
        {.recharge_id = 11, .sub_id = 1, .days = 7, .sub_type = kSubscription, .price = 0.3},
        {.recharge_id = 15, .sub_id = 1, .days = 7, .sub_type = 3, .price = 9},
        {.recharge_id = 16, .sub_id = 1, .days = 30, .sub_type = kSingleOrder, .price = 9},
    };
    const auto services = cashmall::services(rows, {});
    ASSERT_EQ(services.size(), 2U);
    const auto& first = services[0];
    EXPECT_EQ(first.sub_id, 1);
    EXPECT_EQ(first.first_row, 14);
    EXPECT_FALSE(first.days_left);
    ASSERT_EQ(first.periods.size(), 2U);
    EXPECT_EQ(first.periods[0].days, 7);
    EXPECT_EQ(first.periods[0].subscription->recharge_id, 11);
    EXPECT_FALSE(first.periods[0].single);
    EXPECT_EQ(first.periods[1].days, 30);
    EXPECT_FALSE(first.periods[1].subscription);
    EXPECT_EQ(first.periods[1].single->recharge_id, 14);
    EXPECT_DOUBLE_EQ(first.periods[1].single->price, 1.49);
    EXPECT_EQ(services[1].sub_id, 2);
}

TEST(CashMallRulesTest, ARunningServiceShowsTheDaysItHasLeftAndNeverFewerThanNone) {
    const std::vector<ShopRow> rows{{.recharge_id = 11, .sub_id = 1, .days = 7, .sub_type = kSubscription}};
    // The server's counts at their extremes, which passed the bounds of an int.
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        int days;
        int used;
        int left;
    };
    for (const auto& [days, used, left] : {Case{30, 0, 30}, Case{30, 12, 18}, Case{7, 7, 0}, Case{7, 9, 0},
                                           Case{kMost, kLeast, kMost}, Case{kLeast, kMost, 0}}) {
        EXPECT_EQ(cashmall::services(rows, running(1, days, used))[0].days_left, left) << days << " " << used;
    }
    EXPECT_FALSE(cashmall::services(rows, running(2, 30, 0))[0].days_left);
}

}  // namespace
}  // namespace korvane
