#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ResultArgs.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "bench/screens/Samples.h"
#include "tests/support/journey/Game.h"
#include "tests/support/state/FromText.h"

namespace bench {

using namespace korvane;
using support::msg;

namespace {

const std::string kLoot =
    "rewards { list { type_id: 5304 num: 1 } list { type_id: 7012 num: 2 rate: 1 } list { type_id: 30003 num: 15 } "
    "list { type_id: 2 num: 50 } list { type_id: 7129 num: 5 } } ";
const std::string kWon = "is_win: true exp: 60 money: 120 combo_up: 10 cost_time: 95400 ";
const std::string kStars = "star_lv: 3 star_status: 7 ";
const std::string kUnit =
    "hero_id: 1001 unit_infos { list { quality: 20 add_exp: 40 lv_before: 1 lv_after: 2 exp_after: 20 } } ";

std::string gunner(int number) {
    return fmt::format("{}{}", inLanguage("枪手", "Gunner "), number);
}

/// Six players of two sides, the first the player's own, each with a reward box, who fill a scoreboard or a ranking;
/// or the first `players` of them; the player's side wins unless `lost`.
std::string sixPlayers(int players = 6, bool lost = false) {
    std::string rows;
    for (int i = 0; i < players; ++i) {
        const auto& own = state::player();
        rows += fmt::format(
            "result_rows {{ account_id: {} name: '{}' league_name: '{}' group: {} "
            "is_win: {} kill_player: {} bullet_shell: 20 score: {} reward_box_id: 4208 }} ",
            i == 0 ? own.account_id() : 900 + i, i == 0 ? own.name() : gunner(i),
            i < 3 ? inLanguage("钢铁兄弟会", "Iron Brotherhood") : inLanguage("北风", "North Wind"), i < 3 ? 1 : 2,
            (i < 3) != lost, i + 2, 15 * i + 30);
    }
    return rows;
}

std::string bossRanking() {
    std::string list;
    for (int i = 0; i < 10; ++i) list += fmt::format("list {{ name: '{}' num: {} }} ", gunner(i), 990'000 - 71'300 * i);
    return "boss_damage: 48200 boss_money: 5000 boss_rank { self_rank { id: 50000 value: 7 } damage_list { " + list +
           "} } ";
}

}  // namespace

/// The victories and defeats of the campaign and the contests, each with some loot or a full board.
void addResultSamples(ScreenSamples& samples) {
    using namespace ConfigMsg_pb;
    samples.popup<BattleWinCommArgs>([] {
        return BattleWinCommArgs{.row = msg(kWon + kLoot + kStars + "team_exp: 45 exp_after: 30 next_exp_after: 50"),
                                 .pass_id = 1003};
    });
    samples.popup<BattleWinDreamArgs>([] {
        return BattleWinDreamArgs{.row = msg(kWon + kLoot + kStars + "first_rewards { list { type_id: 2 num: 50 } }"),
                                  .pass_id = 21011};
    });
    samples.popup<BattleWinTeYanArgs>([] {
        BattleWinTeYanArgs args;
        args.row = msg(kWon + kStars + "kill_enemy: 42 reward_ups { array { id: 1 value: 1000 } }");
        args.pass_type = PASS_TYPE_MONEY_1;
        args.pass_id = 3011;
        return args;
    });
    samples.popup<BattleWinBaiCengTaArgs>([] {
        BattleWinBaiCengTaArgs args;
        args.row = msg(kWon + kLoot + "military_contribution: 30");
        args.pass_type = PASS_TYPE_TOWER;
        args.pass_id = 2501;
        return args;
    });
    samples.popup<BattleWinTeamArgs>([] {
        return BattleWinTeamArgs{.result =
                                     msg(fmt::format("result_rows {{ account_id: 900 name: '{}' {} }} "
                                                     "result_rows {{ account_id: {} name: '{}' {} }}",
                                                     inLanguage("獾", "Badger"), kUnit, state::player().account_id(),
                                                     state::player().name(), kWon + kLoot + kUnit))};
    });
    samples.popup<BattleWinBossArgs>(
        [] { return BattleWinBossArgs{.result = msg(bossRanking()), .pass_type = PASS_TYPE_GLOBAL_BOSS}; });
    samples.popup<BattleDuiKangSaiArgs>([] {
        BattleDuiKangSaiArgs args;
        args.result = msg(sixPlayers());
        args.is_win = true;
        args.group = 1;
        args.pass_id = 8003;
        return args;
    });
    samples.popup<BattleJunTuanZhanArgs>([] {
        BattleJunTuanZhanArgs args;
        args.result = msg(sixPlayers() + "league_score: 36");
        args.is_win = true;
        args.group = 1;
        args.pass_id = 8003;
        return args;
    });
    samples.popup<BattleDuoBaoArgs>([] {
        return BattleDuoBaoArgs{.result = msg(sixPlayers()),
                                .row = msg(kWon + kLoot + "save_hostages_num: 3 score: 842 reward_box_id: 4208"),
                                .is_win = true};
    });
    samples.popup<BattleIntelligenceArgs>([] {
        return BattleIntelligenceArgs{
            .row = msg(kWon + kLoot + "score: 842 first_rewards { list { type_id: 2 num: 50 } }"), .pass_id = 30001};
    });
    // A feast that was lost: its score, and no rewards.
    samples.popup<BattleWinJTSYArgs>([] { return BattleWinJTSYArgs{.row = msg("pick_money: 40")}; });
    samples.popup<BattleWinRemoteArenaArgs>([] {
        BattleWinRemoteArenaArgs args;
        args.row = msg(kWon);
        args.military = 250;
        return args;
    });
    // The stars light up one by one before the loot and the buttons come.
    for (const auto screen : {BattleWinCommArgs::kScreen, BattleWinDreamArgs::kScreen, BattleWinTeYanArgs::kScreen}) {
        samples.unfolding(screen, 5);
    }
    // The team's loot slides in piece by piece.
    samples.unfolding(BattleWinTeamArgs::kScreen, 3);
    // The fireworks that go off a second after these open, each burst at a spot of chance, have passed by the fifth:
    // the screen at rest is what a player reads.
    for (const auto screen : {BattleWinJTSYArgs::kScreen, BattleWinRemoteArenaArgs::kScreen}) {
        samples.unfolding(screen, 5);
    }
    // The same boards lost, and a deathmatch won against a side that nobody held.
    const auto board = [](auto args, std::string name, int players, bool won) {
        return ScreenState{
            .screen = decltype(args)::kScreen, .name = std::move(name), .play = [players, won](support::Game&) {
                auto shown = decltype(args){};
                shown.result = msg(sixPlayers(players, !won));
                shown.is_win = won;
                shown.group = 1;
                shown.pass_id = 8003;
                Router::openPopup(shown);
            }};
    };
    samples.state(board(BattleDuiKangSaiArgs{}, "lost", 6, false));
    samples.state(board(BattleDuiKangSaiArgs{}, "no-enemies", 3, true));
    samples.state(board(BattleJunTuanZhanArgs{}, "lost", 6, false));
    samples.popup<BattleFaildCommArgs>([] { return BattleFaildCommArgs{.pass_id = 1003}; });
    samples.popup<BattleFaildLeiTaiSaiArgs>([] {
        BattleFaildLeiTaiSaiArgs args;
        args.row = msg("money: 60 military_contribution: 10");
        args.pass_type = PASS_TYPE_ARENA;
        return args;
    });
}

}  // namespace bench
