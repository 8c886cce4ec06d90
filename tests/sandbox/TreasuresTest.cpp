/*
 * Plays the treasure chests as a client would: it sends an open request, then reads the reply, the
 * pushed flags and the role's stored state. The clock is fixed and the veteran logged in before
 * every test, so the times of free draws compare exactly with kNow. A test first edits the role
 * into the state it needs, then draws and checks what was taken and which counters moved. Later
 * steps build on the purse and counters that earlier ones left, so the order within a test
 * matters.
 */
#include "app/comm/TreasureRules.h"
#include "app/csv/rows/GunRow.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using namespace korvane;

constexpr int kNow = 1'000'000;
/// The first draw of the diamond chest gives this gun, whose pieces are 5612.
constexpr int kWelcomeGun = 5003;
constexpr int kWelcomePieces = 5612;

class TreasuresTest : public support::SandboxTest {
protected:
    void SetUp() override {
        sandbox.setTime(kNow);
        logIn(kVeteran);
    }

    Reply draw(int type, int count) { return request(ITEM_OPEN_TREASURE, PROTO<Int32IDValue>(type, count)); }

    // Returns a copy made inside edit. It shows the moment of the call and does not follow later
    // draws, so ask again after each one.
    PlayerFlag flags() {
        PlayerFlag copy;
        edit([&](Role& role) { copy = role.flags(); });
        return copy;
    }
};

TEST_F(TreasuresTest, TheCoinChestGivesFiveFreeDrawsADayAtItsIntervalsAndThenCostsCoins) {
    const auto coins = owned(REWARD_TYPE_MONEY);
    const auto reply = draw(kCoinChest, 1);
    ASSERT_EQ(reply.error, 0);
    EXPECT_EQ(RESP<Int32IDValueArray>(reply.body).array_size(), 1);
    auto pushed_flags = pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP);
    EXPECT_EQ(pushed_flags.treasure_free_time_1(), kNow + treasureFreeInterval(kCoinChest));
    EXPECT_EQ(pushed_flags.treasure_times_1(), 1);
    EXPECT_EQ(pushed_flags.treasure_index_1(), 1);

    // Whatever the draw gave, no coins went: a coin chest's goods hold no coins.
    const auto after_free = owned(REWARD_TYPE_MONEY);
    EXPECT_GE(after_free, coins);
    // The clock has not moved, while the free draw set the next one to kNow plus the interval.
    // This draw is therefore paid for and leaves the free count at 1.
    ASSERT_EQ(draw(kCoinChest, 1).error, 0);
    EXPECT_EQ(flags().treasure_times_1(), 1) << "paid, before the next free one is due";

    // A free time of 0 is long past, so the daily count alone stands against another free draw.
    // The purse holds exactly the price of one draw: it ends at 0, and ten more then lack money.
    edit([](Role& role) {
        role.flags().set_treasure_times_1(kFreeCoinDraws);
        role.flags().set_treasure_free_time_1(0);
        role.player().set_money(10'000);
    });
    ASSERT_EQ(draw(kCoinChest, 1).error, 0);
    EXPECT_EQ(flags().treasure_times_1(), kFreeCoinDraws) << "the day's free draws are used up";
    EXPECT_EQ(owned(REWARD_TYPE_MONEY), 0);
    EXPECT_EQ(draw(kCoinChest, 10).error, ERROR_MONEY_NOT_ENOUGH);
}

TEST_F(TreasuresTest, TheDiamondChestTakesTicketsBeforeDiamondsWithinTheDaysLimits) {
    edit([](Role& role) { role.flags().set_treasure_free_time_2(kNow + 1); });
    const auto diamonds = owned(REWARD_TYPE_POINT);
    // Pays away every ten-draw ticket but one: of 7 owned, 6 go. The first ten draws then use up
    // the ticket, and the second ten have to take diamonds.
    edit([](Role& role) { pay(role, kTenDrawTicket, amountOwned(role, kTenDrawTicket) - 1); });

    const auto ten = draw(kDiamondChest, 10);
    ASSERT_EQ(ten.error, 0);
    EXPECT_EQ(RESP<Int32IDValueArray>(ten.body).array_size(), 10);
    EXPECT_EQ(owned(kTenDrawTicket), 0);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds);
    ASSERT_EQ(draw(kDiamondChest, 10).error, 0);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 2280);
    EXPECT_EQ(flags().point_treasure_ten_times(), 2);

    edit([](Role& role) { role.flags().set_point_treasure_times(role.flags().point_treasure_max()); });
    EXPECT_EQ(draw(kDiamondChest, 1).error, ERROR_TODAY_TIMES_MAX);
    // A free time equal to the present already counts as due; one second later, as set at the
    // start, does not.
    edit([](Role& role) { role.flags().set_treasure_free_time_2(kNow); });
    EXPECT_EQ(draw(kDiamondChest, 1).error, 0) << "a free draw is beyond the limit";
    EXPECT_EQ(flags().treasure_free_time_2(), kNow + treasureFreeInterval(kDiamondChest));

    for (const auto& [type, count] : {std::pair(4, 1), std::pair(kEquipChest, 5), std::pair(kCoinChest, 0)}) {
        EXPECT_EQ(draw(type, count).error, ERROR_REQUEST_PARAM_ERROR) << type << " " << count;
    }
}

TEST_F(TreasuresTest, EveryTenthDrawGivesAGunAndTheFirstDiamondDrawAKnownOneThatAnOwnerGetsAsPieces) {
    const auto pieces = owned(kWelcomePieces);
    edit([](Role& role) { role.flags().set_first_record(0); });
    const auto first = RESP<Int32IDValueArray>(draw(kDiamondChest, 1).body);
    ASSERT_EQ(first.array_size(), 1);
    EXPECT_EQ(first.array(0).id(), kWelcomeGun);
    EXPECT_GT(owned(kWelcomePieces), pieces) << "the veteran has that gun";
    EXPECT_NE(flags().first_record() & kDiamondChestDrawn, 0);

    for (int round = 0; round < 5; ++round) {
        // One short of the tenth, and free again. The draw must bring the index back to 0 instead
        // of to kDrawsToTenth. A single gun could be luck, hence the five rounds.
        edit([](Role& role) {
            role.flags().set_treasure_index_2(kDrawsToTenth - 1);
            role.flags().set_treasure_free_time_2(0);
        });
        const auto tenth = RESP<Int32IDValueArray>(draw(kDiamondChest, 1).body);
        bool gun = false;
        edit([&](Role&) { gun = static_cast<bool>(csv<GunRow>(tenth.array(0).id(), 1)); });
        EXPECT_TRUE(gun) << tenth.array(0).id();
        EXPECT_EQ(flags().treasure_index_2(), 0);
    }

    // A new role gets the gun itself.
    logIn("ann");
    sandbox.edit("ann", [](Role& role) { role.player().set_point(240); });
    ASSERT_EQ(request(ITEM_OPEN_TREASURE, PROTO<Int32IDValue>(kDiamondChest, 1)).error, 0);
    bool has_gun = false;
    sandbox.edit("ann", [&](Role& role) { has_gun = findBy(role.guns(), &GunInfo::gun_id, kWelcomeGun) != nullptr; });
    EXPECT_TRUE(has_gun);
}

}  // namespace
}  // namespace sandbox
