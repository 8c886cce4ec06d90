/*
 * Checks the seven-day event of a new role: which day it is on, what the lists show and which
 * rewards, guns and sales it may take. The fixture places a role by writing its creation time and
 * then setting the clock, both relative to a fixed midnight. Tests then send the event's commands
 * and read the role's flags, where each claim leaves a bit at the number of its day. The read()
 * helper carries values out of a role, and the smaller getters are built on it.
 */
#include "sandbox/features/seven/SevenDays.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using namespace korvane;

constexpr int kDay = 24 * 60 * 60;
/// A midnight of the sandbox's zone.
constexpr int kMidnight = 100 * kDay;

class SevenDaysTest : public support::SandboxTest {
protected:
    /// A new role made `made_at` seconds after a midnight, seen `days` midnights later, `after` seconds on.
    void logInOnDay(int days) {
        sandbox.setTime(kMidnight);
        logIn("ann");
        // The role is made at noon and seen one minute past a midnight, so logInOnDay(days) lands
        // on day days + 1: 0 is the first day, 2 the third.
        age(12 * 60 * 60, days, 60);
    }

    // Both times are set from kMidnight and not from the current clock, so calls do not build on
    // each other. A negative after means just before the midnight.
    void age(int made_at, int days, int after) {
        edit([&](Role& role) { role.player().set_create_time(kMidnight + made_at); });
        sandbox.setTime(kMidnight + days * kDay + after);
    }

    // Kinds 1 and 2 are a day's login and top-up rewards; on day 8 the kind picks a gun, such as
    // 11 or 12.
    Reply claim(int day, int kind) { return request(PLAYER_7_DAY_REWARD_GET, PROTO<Int32IDValue>(day, kind)); }
    PlayerFlag flags() {
        return read([](Role& role) { return role.flags(); });
    }
    int day() { return read(sevenDayOf); }
    bool ownsGun(int gun_id) {
        return read([&](Role& role) { return std::ranges::count(role.guns(), gun_id, &GunInfo::gun_id) > 0; });
    }

    template <class Function>
    std::invoke_result_t<Function, Role&> read(Function function) {
        // The result is made empty first and assigned inside edit(), so the function must return a
        // value type that can be default-constructed. A lambda without a declared return type
        // fits, as it returns a copy even of a reference.
        std::invoke_result_t<Function, Role&> result{};
        edit([&](Role& role) { result = function(role); });
        return result;
    }
};

TEST_F(SevenDaysTest, TheDayCountsFromTheMidnightBeforeTheRoleWasMade) {
    struct Case {
        int made_at, days, after, day;
    };
    // The fourth case is one second short of the second midnight and so still day 2. The last
    // shows that the count runs on past the event's eight days.
    const Case cases[] = {
        {12 * 60 * 60, 0, 60, 1},
        {23 * 60 * 60 + 50 * 60, 0, 11 * 60 * 60, 1},  // made at 23:50, still the first day at 11:00 after it
        {23 * 60 * 60 + 50 * 60, 1, 0, 2},             // and the second from midnight on
        {0, 2, -1, 2},
        {0, 9, 0, 10},
    };
    logInOnDay(0);
    for (const auto& each : cases) {
        age(each.made_at, each.days, each.after);
        EXPECT_EQ(day(), each.day) << each.made_at << " " << each.days << " " << each.after;
    }
}

TEST_F(SevenDaysTest, ListsHoldEveryDayAndMission) {
    logInOnDay(2);
    const auto rewards = ask<Config7DayRewardList>(PLAYER_7_DAY_REWARD);
    ASSERT_EQ(rewards.list_size(), 8);
    // The reward list has eight entries, the eighth day being the gun's, while the sales below
    // have seven.
    const auto day_one = *std::ranges::find(rewards.list(), 1, &Config7DayReward::day);
    EXPECT_EQ(day_one.pay_reward_text(), "5615,20,1,50000");
    EXPECT_EQ(day_one.pay_point(), 100);
    ASSERT_GT(day_one.login_rewards().list_size(), 0);
    EXPECT_EQ(day_one.login_rewards().list(0).type_id(), REWARD_TYPE_POINT);

    const auto sales = ask<Config7DaySaleList>(PLAYER_7_DAY_SALE);
    ASSERT_EQ(sales.list_size(), 7);
    // Nothing has been bought yet, so the quota left equals the full one.
    for (const auto& sale : sales.list()) EXPECT_EQ(sale.cur_max_buy(), sale.max_buy()) << sale.day();

    const auto missions = ask<ConfigMissionList>(PLAYER_7_DAY_MISSION);
    ASSERT_EQ(missions.list_size(), 42);
    for (const auto& mission : missions.list()) {
        EXPECT_TRUE(mission.mission_type() == 7 || mission.mission_type() == 8);
        EXPECT_FALSE(mission.notice().empty());
        EXPECT_GT(mission.reward_list().list_size(), 0);
    }
}

TEST_F(SevenDaysTest, LoginAndTopUpRewardsAreClaimedOnceFromTheirDayOn) {
    logInOnDay(2);
    const auto diamonds = owned(REWARD_TYPE_POINT);
    const auto login = claim(3, 1);
    ASSERT_FALSE(login.failed());
    const auto rewards = RESP<MissionRewardList>(login.body);
    EXPECT_EQ(std::tuple(rewards.id(), rewards.type()), std::tuple(3, 1));
    // The bit's position is the day's number itself: day 3 sets bit 3, which is 8.
    EXPECT_EQ(flags().seven_day_reward_login(), 1 << 3);
    EXPECT_GT(owned(REWARD_TYPE_MONEY), 0);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds);
    EXPECT_EQ(claim(3, 1).error, ERROR_REWARD_GOT);
    EXPECT_EQ(claim(4, 1).error, ERROR_REWARD_CANNOT_GET) << "the fourth day has not come";

    // The top-up reward has a flag of its own, so it is still open after the login claim, but it
    // asks for a VIP level that a score of 500 reaches.
    EXPECT_EQ(claim(3, 2).error, ERROR_VIP_NOT_ENOUGH);
    edit([](Role& role) { role.player().set_vip_score(500); });
    ASSERT_FALSE(claim(3, 2).failed());
    EXPECT_EQ(flags().seven_day_reward_pay(), 1 << 3);
    EXPECT_EQ(claim(3, 2).error, ERROR_REWARD_GOT);
    EXPECT_EQ(claim(3, 7).error, ERROR_REQUEST_PARAM_ERROR);
}

TEST_F(SevenDaysTest, TheGunIsPickedOnceFromTheEighthDay) {
    logInOnDay(6);
    EXPECT_EQ(claim(8, 12).error, ERROR_REWARD_CANNOT_GET) << "the eighth day has not come";
    // Seven midnights after the first is the very start of day 8, and that is early enough.
    sandbox.setTime(kMidnight + 7 * kDay);
    // A choice out of range is refused without using up the pick, so the claim for 12 still works.
    EXPECT_EQ(claim(8, 14).error, ERROR_REQUEST_PARAM_ERROR) << "there are three choices";
    const auto picked = claim(8, 12);
    ASSERT_FALSE(picked.failed());
    const auto rewards = RESP<MissionRewardList>(picked.body);
    EXPECT_EQ(std::tuple(rewards.id(), rewards.type()), std::tuple(8, 12));
    EXPECT_TRUE(ownsGun(5003));
    // The pick is kept in the login flags as bit 8, whichever gun was taken, so asking for another
    // one answers that the reward was got.
    EXPECT_EQ(flags().seven_day_reward_login(), 1 << 8);
    EXPECT_EQ(claim(8, 11).error, ERROR_REWARD_GOT);
}

TEST_F(SevenDaysTest, EachSaleIsBoughtOnceFromItsDayOnAndCountsAgainstTheQuota) {
    logInOnDay(1);
    keep(REWARD_TYPE_POINT, 1000);
    // It is day 2, so the third sale has not come; here that is a parameter error, not the
    // ERROR_REWARD_CANNOT_GET of the rewards.
    EXPECT_EQ(request(PLAYER_7_DAY_SALE_BUY, PROTO<Int32ID>(3)).error, ERROR_REQUEST_PARAM_ERROR);
    EXPECT_EQ(ask<Int32ID>(PLAYER_7_DAY_SALE_BUY, PROTO<Int32ID>(1)).id(), 1);
    // The first day's sale costs 20 of the 1000 diamonds kept.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 980);
    EXPECT_EQ(owned(4020), 1);
    EXPECT_EQ(flags().seven_day_sale(), 1 << 1);
    EXPECT_EQ(request(PLAYER_7_DAY_SALE_BUY, PROTO<Int32ID>(1)).error, ERROR_SHOP_MAX_BUY);
    const auto sales = ask<Config7DaySaleList>(PLAYER_7_DAY_SALE);
    const auto first = *std::ranges::find(sales.list(), 1, &Config7DaySale::day);
    EXPECT_EQ(first.cur_max_buy(), first.max_buy() - 1);

    // Sale 2 is open today, so with 10 diamonds the price is the one thing in the way, and the
    // failed purchase must not set bit 2.
    keep(REWARD_TYPE_POINT, 10);
    EXPECT_EQ(request(PLAYER_7_DAY_SALE_BUY, PROTO<Int32ID>(2)).error, ERROR_POINT_NOT_ENOUGH);
    EXPECT_EQ(flags().seven_day_sale(), 1 << 1);
}

}  // namespace
}  // namespace sandbox
