#include <gmock/gmock.h>

#include "app/module/charge/ChargeRules.h"
#include "app/protobuf/config/Shop.pb.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using charge::Storefront;
using charge::vipProgress;
using testing::ElementsAre;

class ChargeRulesTest : public testing::Test {
protected:
    void SetUp() override {
        // A product of the channel's store, one of each platform, one of none, and a server's own order.
        tables.add("recharge", {{"recharge_id", 1}, {"channel_000016", "101"}});
        tables.add("recharge", {{"recharge_id", 2}, {"andriod", 1}});
        tables.add("recharge", {{"recharge_id", 3}, {"ios", 1}});
        tables.add("recharge", {{"recharge_id", 4}});
        tables.add("recharge", {{"recharge_id", 10000}, {"andriod", 1}, {"ios", 1}});
        tables.add("vip", {{"vip", 0}, {"fee", 0}});
        tables.add("vip", {{"vip", 1}, {"fee", 100}});
        tables.add("vip", {{"vip", 2}, {"fee", 400}});
        tables.load();
    }

    static std::vector<int> sold(const Storefront& storefront) {
        ConfigMsg_pb::ConfigRechargeList list;
        // 5 has no row.
        for (const int id : {1, 2, 3, 4, 5, 10000}) list.add_list()->set_recharge_id(id);
        std::vector<int> ids;
        for (const auto& product : charge::soldHere(list, storefront)) ids.push_back(product.recharge_id());
        return ids;
    }

    support::TableFixture tables;
};

TEST_F(ChargeRulesTest, AProductIsSoldWhereItsChannelOrItsPlatformSellsIt) {
    EXPECT_THAT(sold({Platform::Desktop, "QAR9"}), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(sold({Platform::Android, "QAR9"}), ElementsAre(2));
    EXPECT_THAT(sold({Platform::Android, "000016"}), ElementsAre(1, 2));
    EXPECT_THAT(sold({Platform::Ios, "AppStore"}), ElementsAre(3));
}

TEST_F(ChargeRulesTest, TheHeaderCountsFromTheLevelsFeeToTheNextsAndIsFullAtTheTop) {
    const auto middle = vipProgress(1, 250, 400);
    EXPECT_EQ(std::tuple(middle.level, middle.next_level, middle.progress, middle.diamonds_needed, middle.at_top),
              std::tuple(1, 2, std::string("150/300"), 150, false));
    EXPECT_DOUBLE_EQ(middle.percent, 50);

    const auto top = vipProgress(2, 900, 0);
    EXPECT_EQ(std::tuple(top.level, top.next_level, top.progress, top.at_top), std::tuple(2, 2, std::string(), true));
    EXPECT_DOUBLE_EQ(top.percent, 100);
    // A score that the server has not yet raised to the level stays an empty bar.
    EXPECT_DOUBLE_EQ(vipProgress(1, 50, 400).percent, 0);
}

}  // namespace
}  // namespace korvane
