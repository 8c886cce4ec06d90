#include <gmock/gmock.h>

#include "app/comm/ArenaRules.h"
#include "sandbox/rules/Units.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using korvane::kArenaLadderSize;

class LadderTest : public support::SandboxTest {
protected:
    LadderTest() {
        logIn("ann");
        sandbox.edit("ann", [](Role& role) { role.player().set_point(1000); });
    }

    NPCAndPlayerSimpleInfoList opponents() { return ask<NPCAndPlayerSimpleInfoList>(ARENA_BATTLE_REFRESH); }

    static ArenaBattleChallenge against(const NPCAndPlayerSimpleInfo& opponent) {
        ArenaBattleChallenge request;
        request.set_is_npc(opponent.is_npc());
        request.set_target_id(opponent.is_npc() ? 0 : opponent.player_simple_info().account_id());
        request.set_npc_rank(opponent.is_npc() ? opponent.npc_info().rank() : opponent.player_simple_info().rank());
        return request;
    }

    /// The first opponent of that kind.
    NPCAndPlayerSimpleInfo first(bool npc) {
        for (int tries = 0; tries < 20; ++tries) {
            const auto list = opponents();
            for (const auto& opponent : list.list()) {
                if ((opponent.is_npc() != 0) == npc) return opponent;
            }
        }
        engine::fail("no such opponent");
    }

    Reply finish(const LocalBattleStart& start, bool win) {
        BattleSingleFinish report;
        report.set_key(start.key_id());
        report.set_win(win ? 1 : 0);
        return request(TABLE_SINGLE_RESULT, report);
    }

    PlayerFlag flags() {
        PlayerFlag flags;
        sandbox.edit("ann", [&](Role& role) { flags = role.flags(); });
        return flags;
    }
};

TEST_F(LadderTest, ANewcomerEntersAtTheFootAndMeetsPlayersAndComputersAbove) {
    const auto list = opponents();
    const auto ann = sandbox.account("ann");
    EXPECT_EQ(ann.rank(), kArenaLadderSize);
    EXPECT_EQ(ann.best_rank(), kArenaLadderSize);
    EXPECT_GT(ann.arena_protect_num(), 0);
    ASSERT_EQ(list.list_size(), 4);
    int players = 0;
    int last = 0;
    for (const auto& opponent : list.list()) {
        const int rank = opponent.is_npc() ? opponent.npc_info().rank() : opponent.player_simple_info().rank();
        EXPECT_GT(rank, last) << "best first, each once";
        EXPECT_LT(rank, ann.rank());
        last = rank;
        if (!opponent.is_npc()) {
            ++players;
            continue;
        }
        const auto& npc = opponent.npc_info();
        EXPECT_GT(npc.mercenary_id(), 0);
        EXPECT_GE(npc.units().list_size(), 2);
        EXPECT_EQ(npc.units().list(0).stand_type(), 1);
        EXPECT_GT(npc.power(), 0);
    }
    EXPECT_GE(players, 1);
    EXPECT_LT(players, 4);
    EXPECT_EQ(opponents().list_size(), 4);
    EXPECT_EQ(sandbox.account("ann").rank(), kArenaLadderSize) << "a seat is taken once";
}

TEST_F(LadderTest, AChallengeWaitsForTheCooldownUsesTheDaysCountAndBuysMoreUpToTheCap) {
    const auto npc = against(first(true));
    EXPECT_EQ(flags().remain_challenges(), 10);
    const auto start = ask<LocalBattleStart>(ARENA_BATTLE_CHALLENGE, npc);
    EXPECT_EQ(start.players().list_size(), 2);
    EXPECT_EQ(start.players().list(1).info().group(), 2);
    EXPECT_GT(start.players().list(1).info().mercenary_list().mercenary_info_size(), 0);
    EXPECT_EQ(start.target_rank(), npc.npc_rank());
    finish(start, false);
    EXPECT_EQ(sandbox.account("ann").rank(), kArenaLadderSize) << "a loss moves nothing";
    EXPECT_EQ(request(ARENA_BATTLE_CHALLENGE, npc).error, ERROR_CHALLENGES_IN_CD);

    const auto diamonds = sandbox.account("ann").point();
    ASSERT_EQ(request(ARENA_BATTLE_CLEAR_CD).error, 0);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).arena_challenge_cd(), 0) << "pushed before the reply";
    EXPECT_EQ(sandbox.account("ann").point(), diamonds - 10);
    EXPECT_EQ(request(ARENA_BATTLE_CLEAR_CD).error, ERROR_NOT_IN_CD);

    sandbox.edit("ann", [](Role& role) { role.flags().set_remain_challenges(0); });
    EXPECT_EQ(request(ARENA_BATTLE_CHALLENGE, npc).error, ERROR_CHALLENGES_TIMES);
    int paid = 0;
    for (int bought = 0; bought < 5; ++bought) {
        const auto before = sandbox.account("ann").point();
        EXPECT_EQ(flags().arena_challenge_buy_fee(), korvane::Comm_ArenaChallengeFee(bought));
        const auto reply = ask<PlayerFlag>(ARENA_BATTLE_CHALLENGE_TIMES_BUY);
        EXPECT_EQ(reply.remain_challenges(), 5 * (bought + 1));
        paid += before - sandbox.account("ann").point();
    }
    EXPECT_EQ(paid, 20 + 40 + 60 + 80 + 100);
    EXPECT_EQ(request(ARENA_BATTLE_CHALLENGE_TIMES_BUY).error, ERROR_BUY_CHALLENGE_FULL);
    sandbox.edit("ann", [](Role& role) { role.player().set_point(0); });
    EXPECT_EQ(request(ARENA_BATTLE_CLEAR_CD).error, ERROR_NOT_IN_CD);
}

TEST_F(LadderTest, AWinOverABetterPlayerSwapsRanksAndBothKeepARecord) {
    const auto opponent = first(false);
    const auto& rival = opponent.player_simple_info();
    auto stale = against(opponent);
    stale.set_npc_rank(rival.rank() + 1);
    EXPECT_EQ(request(ARENA_BATTLE_CHALLENGE, stale).error, ERROR_CHALLENGE_RANK_CHANGED);
    auto self = against(opponent);
    self.set_target_id(sandbox.account("ann").account_id());
    EXPECT_EQ(request(ARENA_BATTLE_CHALLENGE, self).error, ERROR_CHALLENGE_SELF);

    const auto start = ask<LocalBattleStart>(ARENA_BATTLE_CHALLENGE, against(opponent));
    EXPECT_EQ(start.target_id(), rival.account_id());
    EXPECT_EQ(start.players().list(0).info().account_id(), sandbox.account("ann").account_id());
    const auto coins = sandbox.account("ann").money();
    const auto result = RESP<BattleResult>(finish(start, true).body);
    EXPECT_TRUE(result.result_rows(0).is_win());
    EXPECT_EQ(result.result_rows(0).exp(), 0) << "the ground pays nothing of its own";

    const auto ann = sandbox.account("ann");
    EXPECT_EQ(ann.rank(), rival.rank());
    EXPECT_EQ(ann.best_rank(), rival.rank());
    EXPECT_EQ(ann.rank_change(), kArenaLadderSize - rival.rank());
    EXPECT_EQ(ann.arena_score(), 2);
    if (rival.arena_protect_id() == 1) {
        EXPECT_EQ(ann.money(), coins + rival.arena_protect_num()) << "the guard reward";
    }
    const auto records = ask<ArenaRecordList>(ARENA_BATTLE_MESSAGE_GET);
    ASSERT_EQ(records.list_size(), 1);
    EXPECT_EQ(records.list(0).win(), 1);
    EXPECT_EQ(records.list(0).vs_name(), rival.name());
    EXPECT_EQ(records.list(0).rank_change(), kArenaLadderSize - rival.rank());

    PlayerInfo loser;
    sandbox.edit("ann", [&](Role& role) { loser = role.world.role(rival.account_id()).player(); });
    EXPECT_EQ(loser.rank(), kArenaLadderSize);
    EXPECT_EQ(finish(start, true).error, 0);
    EXPECT_EQ(sandbox.account("ann").rank(), rival.rank()) << "a report sent twice counts once";
    EXPECT_EQ(ask<ArenaRecordList>(ARENA_BATTLE_MESSAGE_GET).list_size(), 1);
}

TEST_F(LadderTest, EachMilestonePaysOnceWhenReached) {
    sandbox.edit("ann", [](Role& role) {
        role.player().set_best_rank(45);
        role.player().set_arena_score(9);
    });
    EXPECT_EQ(request(ARENA_BEST_REWARD_GET, PROTO<Int32ID>(30)).error, ERROR_REWARD_CANNOT_GET);
    EXPECT_EQ(request(ARENA_BEST_REWARD_GET, PROTO<Int32ID>(7)).error, ERROR_REQUEST_PARAM_ERROR) << "by rank, not id";
    const auto diamonds = sandbox.account("ann").point();
    const auto paid = ask<MissionRewardList>(ARENA_BEST_REWARD_GET, PROTO<Int32ID>(50));
    EXPECT_EQ(paid.list(0).ShortDebugString(), "type_id: 2 num: 100");
    EXPECT_EQ(sandbox.account("ann").point(), diamonds + 100);
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).arena_best_rewards(), 1 << 6);
    EXPECT_EQ(request(ARENA_BEST_REWARD_GET, PROTO<Int32ID>(50)).error, ERROR_REWARD_GOT);

    EXPECT_EQ(request(ARENA_SCORE_REWARD_GET, PROTO<Int32ID>(10)).error, ERROR_REWARD_CANNOT_GET);
    EXPECT_EQ(request(ARENA_SCORE_REWARD_GET, PROTO<Int32ID>(5)).error, ERROR_REQUEST_PARAM_ERROR);
    ASSERT_EQ(request(ARENA_SCORE_REWARD_GET, PROTO<Int32ID>(8)).error, 0);
    EXPECT_EQ(sandbox.account("ann").arena_score_rewards(), 1 << 3);
    EXPECT_EQ(request(ARENA_SCORE_REWARD_GET, PROTO<Int32ID>(8)).error, ERROR_REWARD_GOT);

    const auto bands = ask<RewardQueryList>(ARENA_BATTLE_ALL_REWARD_QUERY);
    ASSERT_GT(bands.list_size(), 0);
    EXPECT_EQ(bands.list(0).type(), 1);
    EXPECT_EQ(bands.list(bands.list_size() - 1).temp_item_type(), kArenaLadderSize);
}

TEST_F(LadderTest, TheDefenceLineUpIsSetWholeAndIsWhatOpponentsSee) {
    std::int64_t first = 0;
    std::int64_t second = 0;
    sandbox.edit("ann", [&](Role& role) {
        first = role.heroes()[0].id();
        second = addHero(role, 1101).id();
    });
    HeroToBattleRequest line_up;
    line_up.set_battle_list_type(BATTLE_LIST_TYPE_ARENA_DEF);
    line_up.set_id_hero_1(second);
    line_up.set_id_hero_3(second);
    EXPECT_EQ(request(HERO_TO_BATTLE, line_up).error, ERROR_REQUEST_PARAM_ERROR) << "a hero stands once";
    line_up.set_id_hero_3(first);
    ASSERT_EQ(request(HERO_TO_BATTLE, line_up).error, 0);
    const auto lists = pushed<BattleHerosList>(HERO_BATTLE_LIST);
    EXPECT_EQ(lists.list_size(), BattleListTypes_MAX - BattleListTypes_MIN + 1) << "every kind";

    Int64IDValue asked;
    asked.set_id(sandbox.account("ann").account_id());
    asked.set_value(BATTLE_LIST_TYPE_ARENA_DEF);
    const auto seen = ask<PlayerBattleInfo>(GET_PLAYER_BATTLE_INFO, asked);
    ASSERT_EQ(seen.mercenary_list().list_size(), 2);
    EXPECT_EQ(seen.mercenary_list().list(0).id(), second);
    EXPECT_THAT(seen.mercenary_indexs().array(), testing::ElementsAre(1, 0, 2));
    EXPECT_EQ(seen.power(), sandbox.account("ann").arena_power());
    EXPECT_GT(seen.power(), 0);
    asked.set_id(12345);
    EXPECT_NE(request(GET_PLAYER_BATTLE_INFO, asked).error, 0);
}

TEST_F(LadderTest, EachRankIsPaidItsBandByMailOnceAt2100) {
    int day = 0;
    sandbox.edit("ann", [&](Role& role) {
        day = role.world.dayStart();
        role.player().set_rank(2);
    });
    const auto mails = [&] { return ask<RewardQueryList>(REWARDS_QUERY).list_size(); };
    sandbox.setTime(day + 20 * 3600);
    const int before = mails();
    sandbox.setTime(day + 21 * 3600 - 1);
    EXPECT_EQ(mails(), before) << "not before 21:00";

    sandbox.setTime(day + 21 * 3600);
    const auto box = ask<RewardQueryList>(REWARDS_QUERY);
    ASSERT_EQ(box.list_size(), before + 1);
    const auto& paid = *std::ranges::max_element(box.list(), {}, &MissionRewardList::id);
    EXPECT_THAT(paid.description(), testing::HasSubstr("<y>2<w>"));
    EXPECT_EQ(paid.list(0).type_id(), REWARD_TYPE_POINT);
    EXPECT_EQ(paid.list(0).num(), 400) << "the band of ranks 2 to 3";
    sandbox.setTime(day + 23 * 3600);
    EXPECT_EQ(mails(), before + 1) << "once a day";
    sandbox.setTime(day + 3 * 24 * 3600 + 22 * 3600);
    EXPECT_EQ(mails(), before + 2) << "days missed pay once";
}

}  // namespace
}  // namespace sandbox
