/*
 * Plays the board game through its requests: throwing, fighting the boss, turning the cards of a
 * lucky box and buying throws. As a throw's length can't be chosen, the helpers put the figure
 * back and throw until it lands where a test needs it. The tests then check the reply, the pushed
 * player data and the amounts owned.
 */
#include "app/comm/Fees.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kGrids = 26;
// Counted from 1, as `MONOPOLY_INFO` reports it, while positions count from 0: the figure meets
// this boss at position 9.
constexpr int kBossGrid = 10;
constexpr int kLuckCoin = 999;

class RichmanTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn(kVeteran); }

    // Refills the throws along with the position, so a long run of attempts never ends for want of
    // throws, and one throw later 9 remain.
    void standAt(int position) {
        edit([&](Role& role) {
            role.player().set_monopoly_position(position);
            role.player().set_monopoly_remain_times(10);
        });
    }

    /// Throws from `from` until the figure lands on `to`, and gives that throw's reply.
    MissionRewardList throwUntil(int from, int to) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            standAt(from);
            // Taken anew for each attempt, because throws that miss the target may pay diamonds
            // too and nothing takes those back.
            diamonds_before = owned(REWARD_TYPE_POINT);
            const auto reply = ask<MissionRewardList>(MONOPOLY_START);
            // The reply lists only rewards; where the figure stands now comes with the player data
            // pushed beside it.
            if (pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).monopoly_position() == to) return reply;
        }
        engine::fail("the figure never reached {}", to);
    }

    /// Before the last throw of `throwUntil`.
    std::int64_t diamonds_before = 0;

    // `diamonds` is a choice of payment, not an amount: 1 pays with diamonds, 0 uses the free card
    // or a luck coin. Slot 0 turns no card and gives up the pick.
    Reply select(int slot, int diamonds) {
        return request(MONOPOLY_TREASURE_SELECT, PROTO<Int32IDValue>(slot, diamonds));
    }
};

TEST_F(RichmanTest, PassingTheStartPaysItsRewardAndTheThrowIsCounted) {
    // On 26 grids counted from 0, going from 24 to 2 is a throw of 4 that passes the start.
    const auto reply = throwUntil(24, 2);
    const auto player = pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY);
    EXPECT_EQ(player.monopoly_remain_times(), 9);
    const auto commands = heardCommands();
    // The player data must come before the reply. A missing push would be found at the end of the
    // list, behind the reply, and so fail here as well.
    EXPECT_LT(std::ranges::find(commands, PLAYER_INFO_CHANGE_NOTIFY) - commands.begin(),
              std::ranges::find(commands, korvane::replyCommand(MONOPOLY_START)) - commands.begin());
    std::int64_t start_diamonds = 0;
    int start_entries = 0;
    std::int64_t other_diamonds = 0;
    // Rate 1 marks what passing the start pays; other entries come from the landing. Both sums are
    // needed, since the grid may pay diamonds of its own and the balance moves by the total.
    for (const auto& entry : reply.list()) {
        (entry.rate() == 1 ? start_diamonds : other_diamonds) += entry.type_id() == REWARD_TYPE_POINT ? entry.num() : 0;
        start_entries += entry.rate() == 1;
    }
    EXPECT_EQ(start_entries, 2) << "diamonds and coins";
    EXPECT_EQ(start_diamonds, 20);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds_before + start_diamonds + other_diamonds);

    edit([](Role& role) { role.player().set_monopoly_remain_times(0); });
    EXPECT_EQ(request(MONOPOLY_START).error, ERROR_MONOPOLY_TIMES_NOT_ENOUGH);
}

TEST_F(RichmanTest, TheBossFallsAtItsLastHeartAndStandsAgainWhole) {
    EXPECT_EQ(ask<Int32IDValueArray>(MONOPOLY_INFO).array_size(), 0) << "every boss whole";
    // The boss has three hearts. Two landings leave 2 and then 1 and pay nothing; the third fells
    // it, pays, and takes it off the list, which names only wounded bosses. Throws that land
    // elsewhere must not cost it a heart.
    for (const int left : {2, 1}) {
        EXPECT_EQ(throwUntil(kBossGrid - 2, kBossGrid - 1).list_size(), 0);
        const auto hearts = ask<Int32IDValueArray>(MONOPOLY_INFO);
        ASSERT_EQ(hearts.array_size(), 1);
        EXPECT_EQ(std::tuple(hearts.array(0).id(), hearts.array(0).value()), std::tuple(kBossGrid, left));
    }
    EXPECT_EQ(throwUntil(kBossGrid - 2, kBossGrid - 1).list_size(), 3) << "coins, merit and an item";
    EXPECT_EQ(ask<Int32IDValueArray>(MONOPOLY_INFO).array_size(), 0);
}

TEST_F(RichmanTest, ALuckyBoxsPickIsKeptPaidByItsOrderAndCanBeGivenUp) {
    EXPECT_EQ(ask<MissionRewardList>(MONOPOLY_TREASURE_INFO).list_size(), 0);
    const auto cards = throwUntil(17, 18);
    ASSERT_EQ(cards.list_size(), 9);
    ASSERT_EQ(ask<MissionRewardList>(MONOPOLY_TREASURE_INFO).list_size(), 9);

    // With no luck coins left, the first card can only succeed by being free, and the next one
    // must be refused.
    edit([](Role& role) { pay(role, kLuckCoin, amountOwned(role, kLuckCoin)); });
    const auto first = RESP<MissionReward>(select(5, 0).body);
    // `send` is the slot that was turned and `is_double` its turn in the order: 1 here, 3 for the
    // third card below.
    EXPECT_EQ(std::tuple(first.send(), first.is_double()), std::tuple(5, 1)) << "the first card is free";
    EXPECT_GE(first.is_delete(), 1);
    EXPECT_EQ(select(5, 0).error, ERROR_REQUEST_PARAM_ERROR) << "turned already";
    EXPECT_EQ(select(3, 0).error, ERROR_MONOPOLY_LUCK_COIN);

    edit([](Role& role) { grant(role, kLuckCoin, 1); });
    ASSERT_EQ(select(3, 0).error, 0);
    // The single coin is spent, but the card may itself hold a luck coin, which is then taken off
    // the count. The last packet heard is the reply with that card.
    EXPECT_EQ(owned(kLuckCoin) - (RESP<MissionReward>(heard.back().body).type_id() == kLuckCoin ? 1 : 0), 0);

    const auto diamonds = owned(REWARD_TYPE_POINT);
    const auto third = select(1, 1);
    ASSERT_EQ(third.error, 0);
    const auto drawn = RESP<MissionReward>(third.body);
    EXPECT_EQ(drawn.is_double(), 3);
    // Three cards are turned by now, but only the one paid for with diamonds is counted.
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).monopoly_point_select_times(), 1);
    // The card costs 40 and may pay diamonds back: drawing 50, for instance, would leave the
    // balance 10 higher.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 40 + (drawn.type_id() == REWARD_TYPE_POINT ? drawn.num() : 0));

    // Coming back, the pick stands as it was left.
    const auto kept = ask<MissionRewardList>(MONOPOLY_TREASURE_INFO);
    std::vector<int> slots;
    for (const auto& card : kept.list()) {
        // An unturned card has 0 in `send`.
        if (card.send() > 0) slots.push_back(card.send());
    }
    std::ranges::sort(slots);
    EXPECT_EQ(slots, (std::vector{1, 3, 5}));

    // Giving up clears the cards, so a later choice finds no pick open.
    ASSERT_EQ(select(0, 0).error, 0);
    EXPECT_EQ(ask<MissionRewardList>(MONOPOLY_TREASURE_INFO).list_size(), 0);
    EXPECT_EQ(select(2, 0).error, ERROR_MONOPOLY_NOT_OPEN);
}

TEST_F(RichmanTest, BoughtThrowsCostMoreEachTimeWithinTheVipLimit) {
    // With two throws bought, the third costs 100 + 2 * 30 = 160.
    edit([](Role& role) {
        role.player().set_monopoly_buy_times(2);
        role.player().set_monopoly_remain_times(0);
    });
    const auto diamonds = owned(REWARD_TYPE_POINT);
    ASSERT_EQ(request(MONOPOLY_BUY).error, 0);
    EXPECT_EQ(pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).monopoly_remain_times(), 1);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 160);

    // The fourth costs 100 + 3 * 30 = 190, and 189 is one short of it.
    edit([](Role& role) { role.player().set_point(100 + 3 * 30 - 1); });
    EXPECT_EQ(request(MONOPOLY_BUY).error, ERROR_MONOPOLY_POINT_NOT_ENOUGH);
    // The limit depends on the role's VIP level, so the count is set from the same rule instead of
    // a fixed number.
    edit([](Role& role) { role.player().set_monopoly_buy_times(korvane::Comm_MonopolyMaxBuy(role.player().vip())); });
    EXPECT_EQ(request(MONOPOLY_BUY).error, ERROR_TODAY_TIMES_MAX);

    logIn("ann");
    EXPECT_EQ(request(MONOPOLY_START).error, ERROR_MONOPOLY_NOT_OPEN) << "below the board's level";
}

}  // namespace
}  // namespace sandbox
