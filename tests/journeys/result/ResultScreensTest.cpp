/*
 * Battles are started and lost for real, and a hand-written result then takes the place of the
 * real one, so that result screens can be checked without playing for them. A table pairs such
 * results with the screen, texts and nodes they must produce, and one test walks it within a
 * single login. The other journeys look closer at picking cards, the experience bar, long lists,
 * shortcuts, friend requests and sharing. Results are put together from text fragments that end in
 * a space, so that they can be joined in sequence. An ending is set up while the battle scene
 * stands, and leaving by a button must take that scene away.
 */
#include "app/config/Lang.h"
#include "app/face/MyApp.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/system/Screens.h"
#include "engine/widget/Bar.h"
#include "engine/widget/ListView.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/state/FromText.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using testing::ElementsAre;

/// How a battle ends. `row` and `rest` are in text form: the player's row, and what follows it in the result.
struct Ending {
    // The cases fill these fields by position, so a new field belongs at the end, with a default,
    // or the existing rows shift their meaning.
    int pass_type = 0;
    int stage = 0;
    std::string row;
    std::string rest;
    // Stays 0 except in the two remote cases, which have the pass type and stage of the arena and
    // differ from it by this value.
    int table_type = 0;
};

// One row of the table, filled by position: a list left out at the end is empty, while one skipped
// in the middle needs its own empty braces.
struct Case {
    // Names both the snapshot and the trace of a failure, so it has to be unique in the table.
    std::string picture;
    // Compared with the end of the class name, so a prefix before it does no harm.
    std::string screen;
    Ending ending;
    // Pairs of a node's path and the exact text it must show. A number after # in a path counts
    // list entries from 0.
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

// Three entries, of which only the second has a rate. The story screen lists all three, up to
// lv_item/#2, while the elite screen lists only the one with a rate: its first row shows 2 and
// there is no lv_item/#1.
const std::string kLoot =
    "rewards { list { type_id: 5304 num: 1 } list { type_id: 7012 num: 2 rate: 1 } list { type_id: 30003 num: 15 } } ";
const std::string kFirstLoot = "first_rewards { list { type_id: 2 num: 50 } list { type_id: 7129 num: 5 } } ";
// The time is in milliseconds and is shown in whole seconds, cut rather than rounded up: 95400
// reads 95s. The combo appears as a percentage beside the money, 120+10%.
const std::string kWon = "is_win: true exp: 60 money: 120 combo_up: 10 cost_time: 95400 ";
// Each resource screen adds its own selection to the 1000 of id 1. Kills give 1000 + 200 + 50 + 30
// = 1280, hostages 1000 + 70 + 30 = 1100, and time 1000 + 400 + 30 = 1430. The repeated id 1 with
// 9 at the end must not count: only the first entry of an id enters a sum.
const std::string kBonuses =
    "reward_ups { array { id: 1 value: 1000 } array { id: 2 value: 200 } array { id: 6 value: 50 } "
    "array { id: 7 value: 70 } array { id: 8 value: 30 } array { id: 10 value: 400 } array { id: 1 value: 9 } } ";
// Stands inside a result row, the player's or another's. The team screen shows the level after the
// battle, lv2, and the gain as EXP+40.
const std::string kUnit =
    "hero_id: 1001 unit_infos { list { quality: 20 add_exp: 40 lv_before: 1 lv_after: 2 exp_after: 20 } } ";
/// A name that would turn red and break its line if it were read as markup.
const std::string kSlyName = "<r>Fox<|>";

/// Players of the other side, after two of the player's own.
std::string others(int count, bool player_won) {
    // Bounds the count: there are six names, so callers may ask for six players at most.
    const std::string names[] = {kSlyName, "Badger", "Viper", "Heron", "Lynx", "Spare"};
    std::string rows;
    for (int i = 0; i < count; ++i) {
        // The first two rows join the player in group 1 and the rest form group 2. Their is_win
        // compares this flag with the outcome: in a lost battle allies get false and enemies true.
        // Scores grow by 15 a row from 0, so a case can tell 0 from +15, and the second row alone
        // has no reward box, which leaves its icon out of the group ranking.
        const bool ally = i < 2;
        rows += fmt::format(
            "result_rows {{ account_id: {} name: '{}' league_name: '{}' group: {} is_win: {} kill_player: {} "
            "bullet_shell: 20 score: {} reward_box_id: {} {} }} ",
            900 + i, names[i], ally ? "Night Watch" : "Iron Wolves", ally ? 1 : 2, ally == player_won, i, 15 * i,
            i == 1 ? 0 : 4208, kUnit);
    }
    return rows;
}

// Builds a boss result whose ranking is already in falling order, from 990000 down by 71300 an
// entry; the twelfth still has 205700. More than fourteen entries would bring negative damage. The
// self_rank id carries the player's total damage, chosen above the 32-bit range, and its value
// carries the place.
std::string bossRanking(int entries) {
    std::string list;
    for (int i = 0; i < entries; ++i) {
        list += fmt::format("list {{ name: '{}' num: {} }} ", i == 0 ? kSlyName : fmt::format("Gunner {}", i),
                            990'000 - 71'300 * i);
    }
    return "boss_damage: 48200 boss_money: 5000 boss_rank { self_rank { id: 5000000000 value: 7 } damage_list { " +
           list + "} } ";
}

// Called from the test body rather than kept as a constant, so that the LANG texts are looked up
// during the run whose language they have to match.
std::vector<Case> everyScreen() {
    const int remote = LogicMsg_pb::TABLE_TYPE_REMOTE_CHALLENGE;
    return {
        {"story",
         "BattleWinComm",
         {PASS_TYPE_NORMAL_BOSS, 1003,
          kWon + kLoot + "star_lv: 3 star_status: 7 team_exp: 45 is_first_pass: true exp_after: 30 next_exp_after: 50"},
         {{"txt_coin", "120+10%"}, {"txt_cost", "95s"}, {"txt_exp", "+60"}, {"txt_team_exp", "+45"}},
         {"xingxing2", "first_pass_bg", "lv_item/#2"},
         {"rst1"}},
        {"elite-few-rewards",
         "BattleWinComm",
         {PASS_TYPE_HERO_BOSS, 2006, kWon + kLoot + "star_lv: 1 star_status: 1"},
         {{"lv_item/#0/label_num", "2"}},
         {"xingxing0"},
         {"rst1", "xingxing1", "first_pass_bg", "lv_item/#1"}},
        {"nightmare",
         "BattleWinDream",
         {PASS_TYPE_NIGHTMARE_NORMAL, 21011,
          kWon + kLoot + kFirstLoot + "star_lv: 2 star_status: 3 three_star_reward: -1"},
         {},
         {"icon_pannel1/get_rewards", "icon_pannel2/not_get", "first_pass_item/#1"},
         {"sport_get"}},
        {"resource-kills",
         "BattleWinTeYan",
         {PASS_TYPE_MONEY_1, 3011, kWon + kBonuses + "star_lv: 3 star_status: 7 kill_enemy: 42"},
         {{"txt_zongji", "1280"}, {"txt_yueka", "30(+20%)"}, {"txt_keji", "0"}},
         {},
         {"pn_meigui", "pn_qianghuashi"}},
        {"resource-hostages",
         "BattleWinTeYan",
         {PASS_TYPE_MONEY_2, 3031, kWon + kBonuses + "star_lv: 1 star_status: 1"},
         {{"pn_qianghuashi/txt_zongji", "1100"}}},
        {"resource-time",
         "BattleWinTeYan",
         {PASS_TYPE_MONEY_3, 3021, kWon + kBonuses},
         {{"pn_meigui/txt_zongji", "1430"}},
         {},
         {"xingxing0"}},
        {"team",
         "BattleWinTeam",
         {PASS_TYPE_NIGHTMARE, 4001, kWon + kLoot + kUnit + "is_double_reward: true", others(1, true)},
         {{"panel_hero1/txt_name", kSlyName},
          {"panel_hero0/txt_exp", "EXP+40"},
          {"panel_hero0/txt_lv", "lv2"},
          {"panel_hero2/txt_name", LANG("BATTLE_FAILED_ZANWUDUIYUAN")}},
         {"double", "panel_hero1/btn_friend"},
         {"panel_hero0/btn_friend", "panel_hero2/btn_friend"}},
        {"tower",
         "BattleWinBaiCengTa",
         {PASS_TYPE_TOWER, 2501, kWon + kLoot + "military_contribution: 35"},
         {{"txt_jinbi", "120"}, {"txt_gongxun", "35"}},
         {"lv_item/#3"},
         {"lv_item/#4"}},
        {"arena",
         "BattleWinBaiCengTa",
         {PASS_TYPE_ARENA, 8001, kWon + "point: 20"},
         {{"lv_item/#1/label_num", "120"}, {"lv_item/#2/label_num", "20"}}},
        {"raid",
         "BattleWinBaiCengTa",
         {PASS_TYPE_PLUNDER, 8002, "is_win: true " + kLoot},
         {},
         {},
         {"txt_huodejiangli", "zhangong"}},
        {"remote",
         "BattleWinRemoteArena",
         {PASS_TYPE_ARENA, 8001, kWon, "", remote},
         {{"txt_gongxun", "60"}},
         {"lv_item/#1"},
         {"txt_jinbi"}},
        {"intelligence",
         "BattleIntelligence",
         {PASS_TYPE_INTELLIGENCE, 30001, kLoot + "score: 800"},
         {},
         {},
         {"panel_first_rewards"}},
        {"intelligence-first",
         "BattleIntelligence",
         {PASS_TYPE_INTELLIGENCE, 30001, kWon + kLoot + kFirstLoot + "score: 3000"},
         {{"panel_first_rewards/title", LANG("INTELLIGENCE_RWD_TITLE")}},
         {"panel_rewards/lv_item/#3"},
         {"panel_first_rewards/lv_item/#2"}},
        {"feast",
         "BattleWinJTSY",
         {PASS_TYPE_EAT_COIN, 9000, kLoot + "pick_money: 2350"},
         {{"txt_jifen", "2350"}},
         {"lv_item/#0"},
         {"label_no_rewards"}},
        // A feast that was lost gives nothing, and its box of rewards says so rather than stand empty.
        {"feast-lost",
         "BattleWinJTSY",
         {PASS_TYPE_EAT_COIN, 9000, "pick_money: 40"},
         {{"txt_jifen", "40"}},
         {"label_no_rewards"}},
        {"boss-slain",
         "BattleWinBoss",
         {PASS_TYPE_GLOBAL_BOSS, 8101, "", bossRanking(12) + "finish_boss_account_id: $own"},
         {{"txt_money", "5000"}, {"win1/name", kSlyName}, {"txt_title", LANG("BATTLE_RES_SHIJIEBOSS")}},
         {"layer_uwin", "win10"},
         {"panel_info", "layer_cplt"}},
        {"boss",
         "BattleWinBoss",
         {PASS_TYPE_LEAGUE_BOSS, 12001, "", bossRanking(4) + "finish_boss_account_id: 900"},
         {{"txt_title", LANG("BATTLE_RES_JUNTUAN")}, {"txt_leiji", "5000000000"}, {"txt_paiming", "7"}},
         {},
         {"panel_uwin", "win5"}},
        // Unranked after a battle that did no damage: the place is left out.
        {"boss-unranked",
         "BattleWinBoss",
         {PASS_TYPE_GLOBAL_BOSS, 8101, "",
          "boss_rank { self_rank { id: 0 value: 0 } damage_list { list { name: 'Gunner 1' num: 900 } } }"},
         {{"txt_benci", "0"}, {"txt_leiji", "0"}, {"win1/name", "Gunner 1"}},
         {"panel_info"},
         {"txt_paiming", "win2"}},
        {"honour",
         "BattleDuiKangSai",
         {PASS_TYPE_HONOR_BATTLE, 8003, "is_win: true score: 25", others(5, true)},
         {{"win1/name", kSlyName}},
         {},
         {"label_no_enemies"}},
        {"honour-lost",
         "BattleDuiKangSai",
         {PASS_TYPE_KILL_WARFARE, 8006, "score: -12", others(6, false)},
         {{"win0/jifenbianhua", "-12"},
          {"win1/jifenbianhua", "0"},
          {"win2/jifenbianhua", "+15"},
          {"failed2/name", "Lynx"}}},
        // A deathmatch whose result lists no enemy: their box says so rather than stand empty.
        {"deathmatch-no-enemies",
         "BattleDuiKangSai",
         {PASS_TYPE_KILL_WARFARE, 8006, "is_win: true score: 8", others(2, true)},
         {{"win1/name", kSlyName}},
         {"label_no_enemies"}},
        {"versus-unknown-stage",
         "BattleDuiKangSai",
         {PASS_TYPE_MINE_FLAG, 99999, "score: -3", others(2, false)},
         {{"txt_title", LANG("BATTLE_FAILED_DUIKANGSAI")}, {"win0/jifenbianhua", "-3"}}},
        {"guild-war",
         "BattleJunTuanZhan",
         {PASS_TYPE_LEGION_WAR, 8005, "is_win: true league_name: '<g>Owls'", others(5, true) + "league_score: 350"},
         {{"win0/league_name", "<g>Owls"}, {"failed0/result", LANG("BATTLE_RES_SHIBAI")}}},
        {"guild-war-lost",
         "BattleJunTuanZhan",
         {PASS_TYPE_LEGION_WAR, 8005, "league_name: 'Night Watch'", others(4, false)}},
        {"group",
         "BattleDuoBao",
         {PASS_TYPE_APART_GROUP, 4501,
          kWon + kLoot +
              "save_hostages_num: 3 save_hostages_score: 300 left_time: 61900 left_time_score: 122 "
              "kill_enemy: 42 kill_enemy_score: 420 score: 842 reward_box_id: 4208",
          others(3, true)},
         {{"txt_save_count", "x3"}, {"txt_left_time", "61s"}, {"lv_rank/#1/name", kSlyName}},
         {"win", "lv_rank/#3/rank4", "lv_rank/#1/icon"},
         {"failed", "lv_rank/#2/icon", "lv_rank/#4"}},
        {"lost",
         "BattleFaildComm",
         {PASS_TYPE_NORMAL_BOSS, 1003},
         {{"txt_recommend", "500"}},
         {"btn_rechanllenge"},
         {"txt_recommend_zjzl"}},
        {"lost-team",
         "BattleFaildComm",
         {PASS_TYPE_NIGHTMARE, 4001},
         {{"txt_recommend", "5000"}},
         {},
         {"btn_rechanllenge"}},
        {"lost-resource",
         "BattleFaildComm",
         {PASS_TYPE_MONEY_1, 3011},
         {},
         {"txt_recommend_zjzl"},
         {"btn_rechanllenge", "txt_recommend"}},
        {"lost-tower",
         "BattleFaildLeiTaiSai",
         {PASS_TYPE_TOWER, 2501, "money: 80"},
         {{"txt_tips", LANG("BATTLE_FAILED_BAICENGTA")}, {"txt_jinbi", "80"}},
         {},
         {"txt_curzhanli", "zhangong"}},
        {"lost-arena",
         "BattleFaildLeiTaiSai",
         {PASS_TYPE_ARENA, 8001},
         {{"txt_tips", LANG("BATTLE_FAILED_JINGJICHANG")}},
         {},
         {"txt_recommend1"}},
        {"lost-outgunned",
         "BattleFaildLeiTaiSai",
         {PASS_TYPE_CONTEST, 1003, "money: 80 military_contribution: 12"},
         {{"txt_tuijianzhanli", "500"}},
         {"txt_curzhanli"},
         {"txt_tips"}},
        {"lost-remote",
         "BattleFaildRemoteArena",
         {PASS_TYPE_ARENA, 8001, "money: 80", "remote_me_array { array { id: $own value: 18 } }", remote},
         {{"txt_gongxun", "18"}},
         {},
         {"btn_rechanllenge", "txt_recommend1"}},
    };
}

/// Loses a battle, which costs nothing, and puts any result in the place of its own.
void endBattle(support::Game& game, const Ending& ending) {
    // Doubled braces are literal ones to fmt, while row and rest go in as arguments and keep their
    // single braces. The player's row comes first, so the rows in rest follow from index 1. $own
    // is replaced after the joining and therefore works in row and rest too, as in
    // finish_boss_account_id.
    const auto text = fillPlaceholders(
        fmt::format("result_rows {{ account_id: $own name: 'Falcon' group: 1 {} }} {}", ending.row, ending.rest),
        {{"own", state::player().account_id()}});
    // The declared type decides which message the text is read as.
    const LogicMsg_pb::BattleResult result = support::msg(text);
    // The same stage is played whatever the ending says; the stage on the result screen is the one
    // handed over below.
    helper::links::toBattleCallBack(1001);
    // The screen of the real defeat is taken off first, or it would stay beneath the new one and
    // its nodes could answer to the same names.
    game.player.expectScene("BattleScene").tap("btn_lose").find("faild_comm")->removeFromParent();
    // The result goes in as serialized bytes together with table type, pass type and stage, and
    // the battle scene is still standing at this point.
    game.bridge().CppGameResult(ending.table_type, ending.pass_type, ending.stage, result.SerializeAsString());
}

// Needs a battle in progress with its result on screen. The flag is checked on both sides of the
// tap, so a button that changes the scene but leaves the battle marked as running fails here.
void leaveBy(support::Game& game, std::string_view button) {
    EXPECT_TRUE(game.bridge().CppGetIsInBattle());
    game.player.tap(button).expectGone("BattleScene").wait(1);
    EXPECT_FALSE(game.bridge().CppGetIsInBattle());
}

struct ResultScreens : BilingualJourney {
    ResultScreens() : BilingualJourney({.check_layouts = true}) {}
};
// The empty prefix is allowed and keeps the test names short; each test of the suite runs once per
// language.
INSTANTIATE_TEST_SUITE_P(, ResultScreens, support::kBothLanguages, support::languageName);

TEST_P(ResultScreens, EachShowsItsResultAndLeadsOutOfTheBattle) {
    // Both names contain characters that look like markup and must come through as written.
    player.logIn("veteran").accept(kSlyName).accept("<g>Owls");
    for (const auto& test : everyScreen()) {
        SCOPED_TRACE(test.picture);
        endBattle(*this, test.ending);
        // The result screen is the newest child of the scene, hence the last one.
        EXPECT_THAT(director().scene()->children().back()->className(), testing::EndsWith(test.screen));
        // The button's appearance is followed by a pause, so that the snapshot and the texts are
        // taken after the screen's movements.
        player.expectShown("btn_ok").wait(3.5);
        snapshot("result-" + test.picture);
        // These are expectations, not assertions: one wrong node does not hide the others, and the
        // next case still runs.
        for (const auto& [target, text] : test.texts) EXPECT_EQ(player.text(target), text);
        for (const auto& target : test.shown) EXPECT_TRUE(player.sees(target)) << target;
        for (const auto& target : test.hidden) EXPECT_FALSE(player.sees(target)) << target;
        // The next case starts a new battle, so this one has to end first.
        leaveBy(*this, "btn_ok");
    }
}

/// Five cards, each known by its count, from 1.
Ending eliteWin(std::vector<int> won) {
    // Indexed by the count less one, which pairs each card's item with its number.
    const int items[] = {5304, 7012, 30003, 7129, 2};
    std::string cards;
    for (int count = 1; count <= 5; ++count) {
        // The rate is how often the count occurs in won. For {2, 4} the cards with 2 and 4 get
        // rate 1 and the others 0; an empty list leaves nothing to win, and a number outside 1 to
        // 5 has no effect.
        cards += fmt::format("list {{ type_id: {} num: {} rate: {} }} ", items[count - 1], count,
                             std::ranges::count(won, count));
    }
    return {PASS_TYPE_HERO_BOSS, 2006, kWon + "star_lv: 3 star_status: 7 rewards { " + cards + "}"};
}

TEST_P(ResultScreens, WhicheverCardsArePickedTheyRevealWhatWasWon) {
    player.logIn("veteran");
    endBattle(*this, eliteWin({2, 4}));
    // Early enough to catch the cards while they are being dealt; the longer wait below lets them
    // settle before any tap.
    player.wait(0.6);
    snapshot("result-cards-dealt");
    player.wait(4).expectTextContaining("txt_times", "2");

    // A card that has been picked takes no second pick.
    player.tap("card5").tapAt(player.find("card5")->toWorld({10, 10})).expectTextContaining("txt_times", "1");
    snapshot("result-cards");
    // card1 uses up the second and last pick, so card2 must stay closed and get no item.
    player.tap("card1").tap("card2");
    EXPECT_FALSE(player.sees("card2/item"));
    // Which prize lies under which card is left open; only the pair of prizes together is fixed by
    // the result.
    EXPECT_THAT((std::vector{player.text("card5/label_num"), player.text("card1/label_num")}),
                testing::UnorderedElementsAre("2", "4"));
    // Right after the last pick the way out is not there yet, although the list already holds both
    // prizes.
    EXPECT_FALSE(player.sees("btn_ok"));
    EXPECT_EQ(player.find<ListView>("rst2/lv_item")->itemCount(), 2);
    leaveBy(*this, "btn_ok");

    // With nothing won there is no pick to make: the cards and the list appear without a tap, and
    // the player can leave.
    endBattle(*this, eliteWin({}));
    player.expectShown("card1").expectShown("rst2");
    leaveBy(*this, "btn_ok");
}

// Here the result is the sandbox's own, so the number of picks is not known beforehand. All five
// cards are tapped, and those that reveal an item are counted and compared with the list.
TEST_F(Journey, AnEliteWinDealsTheServersCardsAndListsOnlyThosePicked) {
    player.logIn("veteran");
    helper::links::toBattleCallBack(2006);
    player.winBattle().expectShown("card5").wait(4.5);
    int picks = 0;
    for (int card = 1; card <= 5; ++card) {
        const auto picked = player.find(fmt::format("card{}", card));
        player.tapAt(picked->worldBox().center());
        if (picked->child("item")) ++picks;
    }
    // Without this, no picks and an empty list would agree and the test would prove nothing.
    EXPECT_GT(picks, 0);
    EXPECT_EQ(player.find<ListView>("rst2/lv_item")->itemCount(), picks);
    leaveBy(*this, "btn_ok");
}

TEST_F(Journey, AWinListsMetConditionsFirstAndFillsTheBarForEachLevel) {
    player.logIn("veteran");
    // Status 6 is binary 110: the second and third conditions are met and the first is not, which
    // agrees with two stars. Going from level 3 to 5 fills the bar twice, and it then stops at 10
    // of 40, which is 25 percent.
    endBattle(*this,
              {PASS_TYPE_NORMAL_BOSS, 1003,
               kWon + kLoot + "star_lv: 2 star_status: 6 lv_before: 3 lv_after: 5 exp_after: 10 next_exp_after: 40"});
    const auto bar = player.find<Bar>("spr_exp_bar");
    std::vector<int> peaks;
    double last = 0;
    player.waitFor("the way out", [&] {
        // A drop between two samples means that the bar has started again for a new level.
        // Sampling can miss the exact top, so anything above 95 counts as 100; a lower peak is
        // kept as it is and fails the comparison.
        if (bar->percent() < last) peaks.push_back(last > 95 ? 100 : static_cast<int>(last));
        last = bar->percent();
        // Sampling ends when the button appears; the pause after it lets the last stretch of the
        // bar finish before its value is compared.
        return player.sees("btn_ok");
    });
    player.wait(1);
    EXPECT_THAT(peaks, ElementsAre(100, 100));
    EXPECT_DOUBLE_EQ(bar->percent(), 25);

    const auto conditions = PassManager::getStarConditions(1003);
    // Met conditions keep their order among themselves, and the unmet one moves to the end, where
    // only it has the grey-orange colour.
    EXPECT_THAT(
        (std::vector{player.text("txt_condition1"), player.text("txt_condition2"), player.text("txt_condition3")}),
        ElementsAre(conditions[1], conditions[2], conditions[0]));
    EXPECT_NE(player.find("txt_condition2")->color(), COLOR_GRAY_ORANGE);
    EXPECT_EQ(player.find("txt_condition3")->color(), COLOR_GRAY_ORANGE);
}

TEST_F(Journey, ALongListOfLootKeepsTheWayOutNoLongerThanAShortOne) {
    player.logIn("veteran");
    std::string loot;
    // Were the entries shown one after another at 0.1 s each, 200 of them would hold the button
    // back for 20 s. The count below makes sure that the list is not shortened instead.
    for (int entry = 0; entry < 200; ++entry) loot += "list { type_id: 5304 num: 1 } ";
    endBattle(*this, {PASS_TYPE_NORMAL_BOSS, 1003, kWon + "star_lv: 1 star_status: 1 rewards { " + loot + "}"});
    player.wait(7).expectShown("btn_ok");
    EXPECT_EQ(player.find<ListView>("rst2/lv_item")->itemCount(), 200);
    leaveBy(*this, "btn_ok");
}

TEST_F(Journey, ShortcutsToAnotherSceneLeaveTheBattleUnlessTheirFeatureIsClosed) {
    player.logIn("veteran");
    std::vector<std::string> asked;
    // Names are gathered from two signals, as a shortcut may end in a missed screen or in a scene
    // being entered; either proves what was asked for.
    screens().missed.connect(&app(), [&](std::string_view name) { asked.emplace_back(name); });
    app().entering_scene.connect(&app(), [&](const Router::NamedScene& scene) { asked.push_back(scene.name); });
    for (const auto& [button, scene] :
         {std::pair{"btn_zhuangbei", "HeroScene"}, {"btn_qianneng", "HeroScene"}, {"btn_qiangxie", "GunScene"}}) {
        endBattle(*this, {PASS_TYPE_NORMAL_BOSS, 1003});
        // Cleared only now, because entering the battle scene itself may have added names.
        asked.clear();
        leaveBy(*this, button);
        EXPECT_THAT(asked, testing::Contains(scene)) << button;
    }

    endBattle(*this, {PASS_TYPE_NORMAL_BOSS, 1003});
    // Lowered once the result is on screen, so the features are closed at the moment of the tap.
    // The two shortcuts must then ask for nothing, while the retry button still works and keeps
    // the player in the battle.
    state::player().editPlayerInfo([&](auto& info) { info.set_level(1); });
    asked.clear();
    player.tap("btn_qiangxie").tap("btn_zaiju").wait(1);
    EXPECT_THAT(asked, testing::IsEmpty());
    player.tap("btn_rechanllenge").expectGone("faild_comm").expectShown("panel_orders");
    EXPECT_TRUE(bridge().CppGetIsInBattle());
}

TEST_F(Journey, ATeamMateCanBeBefriendedAndTheTenthFloorShared) {
    player.logIn("veteran");
    // The rows after the player's are Fox with id 900 and Badger with id 901, so Badger stands in
    // panel_hero2.
    endBattle(*this, {PASS_TYPE_NIGHTMARE, 4001, kWon + kUnit, others(2, true)});
    // A refusal must still have sent the request, but must not show the success tip.
    sandbox.disturb(GameCmd_pb::FRIEND_APPLY, {.refuse = GameError_pb::ERROR_FRIEND_APPLY_EXISTS});
    player.tap("panel_hero2/btn_friend").wait(1);
    EXPECT_FALSE(player.sees(LANG("FRIEND_TIPS_APPLY"))) << "the server did not take it";
    const auto requests = sandbox.requests(GameCmd_pb::FRIEND_APPLY);
    // An assertion, since the next lines read the first element.
    ASSERT_EQ(requests.size(), 1);
    const LogicMsg_pb::FriendAdd expected = support::msg("type: 1 name: 'Badger' id: 901");
    EXPECT_EQ(requests[0].body, expected.SerializeAsString());
    // With the server silent, the tip must wait for the reply that is pushed by hand below. This
    // second tap also shows that a refusal leaves the button usable.
    sandbox.disturb(GameCmd_pb::FRIEND_APPLY, {.silent = true});
    player.tap("panel_hero2/btn_friend").wait(1);
    EXPECT_FALSE(player.sees(LANG("FRIEND_TIPS_APPLY"))) << "before the reply";
    sandbox.push(GameCmd_pb::FRIEND_APPLY, Base_pb::Int32ID());
    player.expectText(LANG("FRIEND_TIPS_APPLY"));
    leaveBy(*this, "btn_ok");

    // The occasion pays nothing, but once shared it is not offered again.
    for (const auto& [stage, offered] : {std::pair{2527, false}, {2529, true}, {2529, false}}) {
        // Stage 2527 offers no sharing, 2529 does, and 2529 again does not, because the share in
        // the second round has been recorded. The order of the rounds therefore matters.
        endBattle(*this, {PASS_TYPE_TOWER, stage, kWon});
        // Set after the result has arrived but before the wait, in which the box would open. It is
        // set in every round, so a missing box cannot be put down to sharing being closed.
        state::player().editPlayerFlag([&](auto& flags) { flags.set_is_share_open(1); });
        ASSERT_EQ(player.wait(1.2).sees("ShareBox"), offered) << stage;
        if (offered) player.tap("ShareBox/btn_share").expectGone("ShareBox");
    }
    EXPECT_TRUE(state::player().isShared(ShareType::TOWER10));
}

}  // namespace
}  // namespace korvane
