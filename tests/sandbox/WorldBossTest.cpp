#include "app/csv/rows/EnemyTeamRow.h"
#include "sandbox/features/worldboss/WorldBoss.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

/// Ten minutes into a boss's half hour: its five minutes of preparing are over.
constexpr std::int64_t kFightOpen = 1'800'000 + 600;
constexpr std::int64_t kHalfHour = 1800;
/// What a battle won without inspiring takes.
constexpr std::int64_t kWonBlow = 800'000;
constexpr int kFinalBlowCoins = 50'000;

class WorldBossTest : public support::SandboxTest {
protected:
    BattleResult fight() {
        EXPECT_EQ(request(WORLD_BOSS_ENTER_BATTLE).error, 0);
        const auto table = pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD);
        // The client picks the result's screen by the ground's kind.
        int kind = 0;
        edit([&](Role&) {
            if (const auto ground = csv<EnemyTeamRow>(table.enemy_team_id())) kind = ground->type();
        });
        EXPECT_EQ(kind, PASS_TYPE_GLOBAL_BOSS) << table.enemy_team_id();
        BattleSingleFinish report;
        report.set_key(table.key());
        report.set_win(1);
        return korvane::RESP<BattleResult>(request(TABLE_SINGLE_RESULT, report).body);
    }
};

TEST_F(WorldBossTest, ABattleTellsItsDamageAndTheDaysPlaceAndTheBlowThatSlaysTheBossItsCoins) {
    struct Case {
        const char* name;
        std::int64_t health_left;  // before the battle; 0 for a boss at full health
        bool slays;
    };
    const Case cases[] = {
        {"a blow among many", 0, false},
        {"the last blow", kWonBlow - 1, true},
        {"a blow that leaves it a point", kWonBlow + 1, false},
    };
    logIn(kVeteran);
    for (int at = 0; const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox.setTime(kFightOpen + kHalfHour * at++);
        const auto full = ask<Int64ID>(WORLD_BOSS_HP).id();
        if (c.health_left > 0) edit([&](Role& role) { woundWorldBoss(role.world, full - c.health_left); });
        const auto coins = owned(REWARD_TYPE_MONEY);

        const auto result = fight();
        EXPECT_EQ(result.boss_damage(), kWonBlow);
        const auto& ranking = result.boss_rank();
        std::int64_t own_total = 0;
        edit([&](Role& role) { own_total = role.flags().boss_damage_1(); });
        EXPECT_EQ(ranking.self_rank().id(), own_total);
        const int place = static_cast<int>(ranking.self_rank().value());
        ASSERT_GE(place, 1);
        ASSERT_LE(place, ranking.damage_list().list_size());
        EXPECT_EQ(ranking.damage_list().list(place - 1).account_id(), sandbox.account(kVeteran).account_id());

        EXPECT_EQ(result.finish_boss_account_id(), c.slays ? sandbox.account(kVeteran).account_id() : 0);
        EXPECT_EQ(result.boss_money(), c.slays ? kFinalBlowCoins : 0);
        EXPECT_EQ(owned(REWARD_TYPE_MONEY) - coins, result.boss_money());
        EXPECT_EQ(ask<Int64ID>(WORLD_BOSS_HP).id(),
                  c.slays ? 0 : (c.health_left > 0 ? c.health_left : full) - kWonBlow);
    }
}

}  // namespace
}  // namespace sandbox
