/*
 * Checks the social rules by value: gift buttons, friend order, chat waits and text cuts, and gift
 * rank rewards. The rules are free functions fed from tables of cases, so a failing row prints its
 * input. Only the reward test needs configuration rows, which it adds to a fixture and loads
 * before asking for a rank.
 */
#include <gmock/gmock.h>

#include "app/comm/SocialRules.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using namespace LogicMsg_pb;

TEST(SocialRulesTest, EnergyButtonsFollowBothStates) {
    // Each row holds two independent checks: the first pair is for giving and the second for
    // taking. The same count gives different states, as 0 is Active to give but Hidden to take.
    const std::tuple<int, ButtonState, int, ButtonState> cases[] = {
        {0, ButtonState::Active, 0, ButtonState::Hidden},
        {1, ButtonState::Grey, 1, ButtonState::Active},
        {2, ButtonState::Grey, 2, ButtonState::Grey},
    };
    for (const auto& [given, give, waiting, take] : cases) {
        EXPECT_EQ(giveButton(given), give) << given;
        EXPECT_EQ(takeButton(waiting), take) << waiting;
    }
    EXPECT_EQ(std::tuple(canSendGift(2), canSendGift(kGiftSendsPerDay)), std::tuple(true, false));
}

TEST(SocialRulesTest, FriendsRankOnlineThenVipPowerAndLevel) {
    const auto card = [](int online, int vip, int power, int level) {
        PlayerSimpleInfo info;
        info.set_is_online(online);
        info.set_vip(vip);
        info.set_power(power);
        info.set_level(level);
        return info;
    };
    // Each key decides only when the ones before it tie: online beats VIP 10, and power 900 beats
    // level 9. Two equal cards give false, as a sort's comparison must.
    const std::tuple<PlayerSimpleInfo, PlayerSimpleInfo, bool> cases[] = {
        {card(1, 0, 1, 1), card(0, 10, 9, 9), true},    {card(1, 5, 900, 1), card(1, 5, 800, 9), true},
        {card(1, 5, 800, 9), card(1, 5, 800, 8), true}, {card(1, 5, 800, 8), card(1, 5, 800, 8), false},
        {card(0, 3, 1, 1), card(0, 4, 1, 1), false},
    };
    for (const auto& [first, second, before] : cases) {
        EXPECT_EQ(listsBefore(first, second), before) << first.ShortDebugString() << " / " << second.ShortDebugString();
    }
}

TEST(SocialRulesTest, OnlyTheOpenChannelsMakeASpeakerWait) {
    const std::tuple<int, int, int, int> cases[] = {
        {CHAT_CHANNEL_WORLD, 0, 100, 0},
        {CHAT_CHANNEL_WORLD, 100, 102, kChatInterval - 2},
        {CHAT_CHANNEL_WORLD, 100, 100 + kChatInterval, 0},
        {CHAT_CHANNEL_SERVER, 100, 101, kChatInterval - 1},
        {CHAT_CHANNEL_PRIVATE, 100, 100, 0},
        {CHAT_CHANNEL_GUILD, 100, 100, 0},
    };
    // What is left is last + kChatInterval - now, so speaking at 100 and asking at 102 leaves the
    // interval less 2.
    for (const auto& [channel, last, now, wait] : cases) {
        EXPECT_EQ(chatWaitLeft(channel, last, now), wait) << channel << " " << last << " " << now;
    }
}

TEST(SocialRulesTest, AChatLineIsCutBetweenCharacters) {
    std::string wide;
    // The character takes three bytes in UTF-8. After a leading "a" the last one that would cross
    // the limit is dropped whole, which leaves two bytes unused.
    for (int i = 0; i < 300; ++i) wide += "中";
    const std::pair<std::string, std::size_t> cases[] = {
        {"short", 5}, {wide, kChatLongestText}, {"a" + wide, kChatLongestText - 2}, {std::string(5000, 'x'), 600}};
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(chatTextShown(text).size(), kept);
        EXPECT_TRUE(text.starts_with(chatTextShown(text)));
    }
}

TEST(SocialRulesTest, ARankFindsTheRewardsOfItsBand) {
    support::TableFixture tables;
    for (const auto& [type, low, high, rewards] :
         {std::tuple{1, 1, 1, "1;100"}, {1, 2, 10, "1;50"}, {2, 1, 10, "2;5"}}) {
        tables.add("friend_gift_rewards",
                   {{"type", type}, {"rank_min", low}, {"rank_max", high}, {"reward_text", rewards}});
    }
    tables.load();
    // Both ends of a band belong to it, so rank 10 still earns 1;50. Rank 0, rank 11 and the
    // unknown type 3 give an empty list.
    const std::tuple<int, int, std::vector<cells::Reward>> cases[] = {
        {1, 1, {{1, 100}}}, {1, 10, {{1, 50}}}, {2, 3, {{2, 5}}}, {1, 0, {}}, {1, 11, {}}, {3, 1, {}},
    };
    for (const auto& [type, rank, rewards] : cases) EXPECT_EQ(giftBandRewards(type, rank), rewards) << type << rank;
    EXPECT_EQ(std::tuple(rankNumberScale(kLongRank), rankNumberScale(kLongRank + 21)), std::tuple(1.0, 0.4));
}

}  // namespace
}  // namespace korvane
