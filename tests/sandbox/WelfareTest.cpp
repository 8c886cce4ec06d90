#include "sandbox/features/welfare/Welfare.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kHour = 60 * 60;

class WelfareTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn("ann"); }

    /// Moves the clock on to that hour, counted from the first midnight; it starts at noon.
    void atHour(int hour) {
        clock.advance((hour - std::exchange(this->hour, hour)) * kHour);
        request(GET_SERVER_TIME);
    }

    int hour = 12;
};

TEST_F(WelfareTest, FreeEnergyIsGivenOnceInEachWindowAndAgainTheNextDay) {
    const auto energy = owned(REWARD_TYPE_ENERGY);
    EXPECT_EQ(ask<Int32Value>(ENERGY_FREE_GET).value(), 50);
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy + 50);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).energy_free_status(), 2) << "bit 1, the first window";
    EXPECT_EQ(request(ENERGY_FREE_GET).error, ERROR_REWARD_GOT);

    atHour(14);
    EXPECT_EQ(request(ENERGY_FREE_GET).error, ERROR_ENERGY_FREE_TIME);
    atHour(18);
    ask<Int32Value>(ENERGY_FREE_GET);
    atHour(22);
    ask<Int32Value>(ENERGY_FREE_GET);
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).energy_free_status(), 2 | 4 | 8);
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy + 150);

    atHour(24 + 11);
    EXPECT_EQ(ask<Int32Value>(ENERGY_FREE_GET).value(), 50) << "a new day";
}

TEST_F(WelfareTest, FreeEnergyIsGivenInTheEventsHubsHoursToo) {
    // The hub offers it until 14:00 and from 19:00 to 22:00, in windows marked by the first two bits.
    atHour(13);
    EXPECT_EQ(ask<Int32Value>(ENERGY_FREE_GET).value(), 50);
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).energy_free_status(), 2);
    atHour(19);
    ask<Int32Value>(ENERGY_FREE_GET);
    EXPECT_EQ(request(ENERGY_FREE_GET).error, ERROR_REWARD_GOT);
    atHour(21);
    ask<Int32Value>(ENERGY_FREE_GET);
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).energy_free_status(), 2 | 4 | 8) << "the welfare's third window";
    EXPECT_EQ(request(ENERGY_FREE_GET).error, ERROR_REWARD_GOT);
}

TEST_F(WelfareTest, ASignInPaysTheDaysEntryOnceAndADoubleOneTwiceFromItsVipLevel) {
    auto list = ask<SignRewardList>(SIGN_REWARD_QUERY);
    EXPECT_EQ(list.list_size(), 30) << "June";
    // The third day's entry is double from VIP 1, which "ann" has not.
    ASSERT_TRUE(list.list(2).is_double());
    const auto third = list.list(2);
    edit([](Role& role) { role.player().set_sign_days_of_month(2); });
    const auto before = owned(third.type_id());
    ask<Int32ID>(SIGN_IN);
    EXPECT_EQ(owned(third.type_id()), before + third.num());
    EXPECT_EQ(sandbox.account("ann").sign_days_of_month(), 3);
    EXPECT_EQ(request(SIGN_IN).error, ERROR_REWARD_GOT);

    edit([](Role& role) { role.player().set_vip(1); });
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).extra_login_reward(), 1);
    ask<Int32ID>(SIGN_IN);
    EXPECT_EQ(owned(third.type_id()), before + 2 * third.num());
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).extra_login_reward(), 0);
    EXPECT_EQ(request(SIGN_IN).error, ERROR_REWARD_GOT);

    atHour(24 + 12);
    EXPECT_EQ(sandbox.account("ann").is_sign_today(), 0);
    ask<Int32ID>(SIGN_IN);
    EXPECT_EQ(sandbox.account("ann").sign_days_of_month(), 4);
}

TEST_F(WelfareTest, EachDrawOfTheMonthOpensAtItsSignInCountAndIsMadeOnce) {
    auto list = ask<SignRewardList>(SIGN_REWARD_QUERY);
    EXPECT_EQ(std::tuple(list.next_treasure_day(), list.treasure().list_size()), std::tuple(2, 12));
    EXPECT_EQ(request(SIGN_IN_TREASURE_OPEN).error, ERROR_REWARD_CANNOT_GET);

    edit([](Role& role) { role.player().set_sign_days_of_month(5); });
    for (const int next : {5, 8}) {
        const auto won = ask<MissionReward>(SIGN_IN_TREASURE_OPEN);
        EXPECT_TRUE(std::ranges::any_of(list.treasure().list(), [&](const auto& prize) {
            return prize.type_id() == won.type_id() && prize.num() == won.num();
        })) << won.ShortDebugString();
        list = ask<SignRewardList>(SIGN_REWARD_QUERY);
        EXPECT_EQ(list.next_treasure_day(), next);
    }
    EXPECT_EQ(request(SIGN_IN_TREASURE_OPEN).error, ERROR_REWARD_CANNOT_GET);
}

TEST_F(WelfareTest, OnlineRewardsWaitForTheMinutesOnlineAndAreClaimedOnce) {
    // A heartbeat every few seconds keeps the session counting.
    const auto stayOnline = [&](int minutes) {
        for (int beat = 0; beat < minutes * 10; ++beat) {
            clock.advance(6);
            request(GET_SERVER_TIME);
        }
    };
    EXPECT_EQ(request(ONLINE_REWARD_GET, PROTO<Int32ID>(1)).error, ERROR_REWARD_CANNOT_GET);
    stayOnline(3);
    const auto player = sandbox.account("ann");
    EXPECT_EQ((player.online_seconds() + clock.wallSeconds() - player.last_login()) / 60, 3);
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).online_reward_red(), 1);
    const auto rewards = ask<MissionRewardList>(ONLINE_REWARD_GET, PROTO<Int32ID>(1));
    EXPECT_EQ(rewards.id(), 1);
    EXPECT_EQ(request(ONLINE_REWARD_GET, PROTO<Int32ID>(1)).error, ERROR_REWARD_GOT);
    EXPECT_EQ(request(ONLINE_REWARD_GET, PROTO<Int32ID>(99)).error, ERROR_TARGET_NOT_EXIST);

    // Time away is not online, and the minutes before it still count.
    clock.advance(60 * 60);
    request(GET_SERVER_TIME);
    stayOnline(3);
    const auto list = ask<OnlineRewardsList>(ONLINE_REWARD_QUERY);
    EXPECT_EQ(std::tuple(list.list(0).has_got(), list.list(1).can_get(), list.list(2).can_get()), std::tuple(1, 1, 0));
}

TEST_F(WelfareTest, AVipGiftIsOpenUpToTheVipLevelAndClaimedOnceAWeek) {
    edit([](Role& role) { role.player().set_vip(2); });
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).vip_reward_flag_1(), 0b111);
    EXPECT_EQ(request(VIP_DAILY_REWARD_GET, PROTO<Int32ID>(3)).error, ERROR_VIP_NOT_ENOUGH);
    const auto coins = owned(REWARD_TYPE_MONEY);
    ask<MissionRewardList>(VIP_DAILY_REWARD_GET, PROTO<Int32ID>(2));
    EXPECT_EQ(owned(REWARD_TYPE_MONEY), coins + 50000);
    EXPECT_EQ(request(VIP_DAILY_REWARD_GET, PROTO<Int32ID>(2)).error, ERROR_REWARD_GOT);
    // The clock starts on a Wednesday.
    atHour(4 * 24 + 12);
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).vip_reward_flag_2(), 0b100) << "Sunday";
    atHour(5 * 24 + 12);
    ask<MissionRewardList>(VIP_DAILY_REWARD_GET, PROTO<Int32ID>(2));
}

TEST_F(WelfareTest, ALevelRewardIsNamedByItsLevelAndClaimedOnce) {
    edit([](Role& role) { role.player().set_level(27); });
    EXPECT_EQ(request(LEVEL_REWARD_GET, PROTO<Int32ID>(30)).error, ERROR_PLAYER_LEVEL_LESS);
    EXPECT_EQ(request(LEVEL_REWARD_GET, PROTO<Int32ID>(3)).error, ERROR_TARGET_NOT_EXIST) << "a row id, no level";
    ask<MissionRewardList>(LEVEL_REWARD_GET, PROTO<Int32ID>(25));
    EXPECT_EQ(ask<PlayerFlag>(PLAYER_FLAG_GET).level_rewards(), 0b100);
    EXPECT_EQ(request(LEVEL_REWARD_GET, PROTO<Int32ID>(25)).error, ERROR_REWARD_GOT);
}

TEST_F(WelfareTest, AGiftCodeMailsItsGiftOnceAndOthersAreRefused) {
    const auto use = [&](std::string_view code) {
        return request(CARD_REARD_GET, PROTO<StringKey>(std::string(code))).error;
    };
    EXPECT_EQ(use("nonsense"), ERROR_REWARD_CARD_NO);
    EXPECT_EQ(use(kSpentGiftCode), ERROR_REWARD_CARD_STATUS);
    EXPECT_EQ(use(kGiftCode), 0);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).temp_item_red(), 1) << "the gift waits in the mail";
    EXPECT_EQ(use(kGiftCode), ERROR_REWARD_CARD_ONCE);
}

}  // namespace
}  // namespace sandbox
