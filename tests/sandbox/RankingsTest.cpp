/*
 * Checks the ranking screen: which boards it offers, how the ladder and the guilds are ordered,
 * and how liking a player pays the liker. Tests fetch a board by type and compare its rows with
 * the account's own data, sending an arena refresh before they look at the ladder. The clock is
 * moved a day on to show which part of a like lasts.
 */
#include "app/comm/ArenaRules.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class RankingsTest : public support::SandboxTest {
protected:
    RankingsTest() { logIn("ann"); }

    TopTenMsg board(TopTenTypes type) { return ask<TopTenMsg>(TOPTEN_GET_LIST, PROTO<Int32ID>(type)); }
    Reply like(std::int64_t account_id) { return request(TOPTEN_VOTE, PROTO<Int64ID>(account_id)); }
};

TEST_F(RankingsTest, TheScreenOffersFourBoardsAndTheLadderRanksFromTheTop) {
    const auto types = ask<TopTenTypeList>(TOPTEN_GET_TYPES);
    std::vector<int> offered;
    for (const auto& type : types.list()) offered.push_back(type.type());
    EXPECT_THAT(offered, testing::ElementsAre(1, 2, 4, 11));
    EXPECT_EQ(types.list(2).name(), "Rank");

    request(ARENA_BATTLE_REFRESH);
    const auto ladder = board(TopTenType_Rank);
    ASSERT_GT(ladder.list_size(), 2);
    EXPECT_EQ(ladder.type(), TopTenType_Rank);
    // `value_1` is the place on the ladder, so it must rise strictly: two rows never share a
    // place.
    for (int i = 1; i < ladder.list_size(); ++i) EXPECT_LT(ladder.list(i - 1).value_1(), ladder.list(i).value_1());
    // `my_index` counts from 1, hence the step back; 0 stands for a role that isn't on the board,
    // as the guild test shows.
    EXPECT_EQ(ladder.list(ladder.my_index() - 1).account_id(), sandbox.account("ann").account_id());
    EXPECT_EQ(ladder.my_info().value_1(), sandbox.account("ann").rank());
}

TEST_F(RankingsTest, TheLadderBoardStartsAtTheFirstPlaceAndTheVeteranSitsWhereHisMailSays) {
    request(ARENA_BATTLE_REFRESH);
    EXPECT_EQ(board(TopTenType_Rank).list(0).value_1(), 1);
    EXPECT_EQ(sandbox.account("ann").rank(), korvane::kArenaLadderSize) << "a newcomer still starts at the foot";
    logIn(kVeteran);
    request(ARENA_BATTLE_REFRESH);
    EXPECT_EQ(sandbox.account(kVeteran).rank(), kVeteranLadderRank);
}

TEST_F(RankingsTest, APlayerIsLikedOnceADayAndTheLikerIsPaid) {
    request(ARENA_BATTLE_REFRESH);
    const auto top = board(TopTenType_Rank).list(0);
    const auto coins = sandbox.account("ann").money();
    const auto paid = RESP<MissionRewardList>(like(top.account_id()).body);
    // The like pays 1000 coins, and the account's balance below must rise by the same amount.
    EXPECT_EQ(paid.list(0).ShortDebugString(), "type_id: 1 num: 1000");
    EXPECT_EQ(sandbox.account("ann").money(), coins + 1000);
    EXPECT_EQ(like(top.account_id()).error, ERROR_TARGET_VOTED);
    EXPECT_EQ(like(sandbox.account("ann").account_id()).error, ERROR_REQUEST_PARAM_ERROR);
    // No player has the id 1, which gives a different error from liking oneself.
    EXPECT_EQ(like(1).error, ERROR_PLAYER_NOT_EXIST);
    const auto liked = board(TopTenType_Rank).list(0);
    // `voted` is the player's total of likes, `voted_i` tells whether this role has liked them
    // today.
    EXPECT_EQ(std::pair(liked.voted(), liked.voted_i()), std::pair(top.voted() + 1, 1));

    int now = 0;
    sandbox.edit("ann", [&](Role& role) { now = role.world.now(); });
    sandbox.setTime(now + 24 * 60 * 60);
    request(GET_SERVER_TIME);
    const auto next_day = board(TopTenType_Rank).list(0);
    // A day later the total stands and only the role's own mark is back to 0, so the same player
    // can be liked again.
    EXPECT_EQ(std::pair(next_day.voted(), next_day.voted_i()), std::pair(top.voted() + 1, 0));
    EXPECT_EQ(like(top.account_id()).error, 0);
}

TEST_F(RankingsTest, GuildsAreRankedByLevelWithIdsBeyondADoublesReach) {
    const auto guilds = board(TopTenType_League);
    ASSERT_EQ(guilds.list_size(), 3);
    EXPECT_FALSE(guilds.has_my_info()) << "ann has no guild";
    EXPECT_EQ(guilds.my_index(), 0);
    const auto& first = guilds.list(0);
    // A double holds every whole number only up to 2^53. Beyond that an id sent through one could
    // come back changed, and the lookup by id further down would miss the guild.
    EXPECT_GT(first.account_id(), std::int64_t{1} << 53);
    EXPECT_EQ(guilds.list(1).account_id(), first.account_id() + 2);
    EXPECT_EQ(first.league_name(), "Iron Brotherhood");
    EXPECT_EQ(first.player_name(), "Anvil");
    // Equal levels are allowed, so neighbours needn't differ.
    EXPECT_GE(first.value_1(), guilds.list(1).value_1());
    EXPECT_EQ(ask<LeagueInfo>(LEAGUE_INFO, PROTO<Int64ID>(first.account_id())).name(), "Iron Brotherhood");
    EXPECT_EQ(request(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_PLAYER_MAX)).error, ERROR_REQUEST_PARAM_ERROR);
}

}  // namespace
}  // namespace sandbox
