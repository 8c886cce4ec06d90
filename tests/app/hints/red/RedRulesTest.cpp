/*
 * Checks when the red badges built from RedTypes light up and when they stay dark, by asking
 * queries against the game state that the managers hold. A test adds its config rows, calls
 * start() to load them, log a player in and give that player a hero, then changes state through
 * the managers and asks again. Rules with a price are probed at their edge: expectPrice() takes
 * one unit off each good in turn and expects dark, then pays in full and expects lit. State
 * carries over from step to step inside a test, so goods left by one step are often what gives the
 * next dark result its meaning.
 */
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/MissionManager.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/PlayerTalents.h"
#include "app/global/UnitElements.h"
#include "app/global/WeaponManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using support::msg;
namespace Kind = RedTypes;

// The id of the held hero, as opposed to 1001, the mercenary row it is made from. Queries and
// manager calls about the player's own hero take this one.
constexpr std::int64_t kHero = 200'001;
// Serves as a key in Goods beside plain item ids; own() turns it into the player's money.
constexpr int kCoins = REWARD_TYPE_MONEY;
constexpr int kDay = 86'400;

/// A player of level 30 who is through the tutorial, with a hero of level 20 and only the rows that a test adds.
class RedTest : public support::KitTest {
protected:
    using Goods = std::map<int, int>;

    // The tutorial is skipped by default so that its gates don't darken badges in tests about
    // other rules; the two tests about gates switch it back on after start().
    RedTest() {
        config.game.IS_SKIP_GUIDE = true;
        for (const int id : {0, 1, 2}) tables.add("monster", {{"id", id}});
        tables.add("mercenary", {{"id", 1001}, {"hero_type", 1001}, {"name", "Rook"}});
        // Makes 50 the highest player level, which the skill test relies on.
        tables.add("rolelv", {{"lv", 50}});
    }

    // Rows have to be added before this call, since the tables are loaded here, ahead of the login
    // and the hero. The fields given are appended to the hero's fixed ones.
    void start(std::string_view hero_fields = {}) {
        tables.load();
        logIn({.player = "level: 30"});
        setHero(hero_fields);
    }

    // Builds the whole hero message anew under the same id, so a field from an earlier call must
    // be given again if it is still wanted.
    static void setHero(std::string_view fields) {
        state::hero().putHero(msg(fmt::format("id: {} mercenary_id: 1001 unlock: 1 level: 20 {}", kHero, fields)));
    }
    static auto hero() { return state::hero().getHero(kHero); }
    static void me(auto edit) { state::player().editPlayerInfo(edit); }

    // Sets the player's goods to exactly these on one page. Goods is taken by value because
    // operator[] inserts a zero for a missing key, which is how a currency that isn't named gets
    // reset to 0: {{71, 10}, {kCoins, 30}} gives 30 money, 0 points and 0 carrier energy. Other
    // pages are left as they were, so a test that changes page must clear the old one itself.
    static void own(Goods goods, ItemPageTypes page = ITEM_PAGE_BAG) {
        me([&](auto& info) { info.set_money(goods[kCoins]); });
        me([&](auto& info) { info.set_point(goods[REWARD_TYPE_POINT]); });
        me([&](auto& info) { info.set_carrier_energy(goods[REWARD_TYPE_CARRIER_ENERGY]); });
        std::string stacks;
        for (const auto& [id, count] : goods) {
            // Stacks of zero are left out, so a price of one unit, when one short, becomes no
            // stack at all.
            if (count > 0) stacks += fmt::format("list {{ id: {0} item_id: {0} item_num: {1} }}", id, count);
        }
        state::item().setPageData(page, msg(stacks));
    }

    /// Each kind is lit by exactly these goods, and by no less of any of them. The player is left with them.
    static void expectPrice(const std::vector<RedQuery>& queries, const Goods& price,
                            ItemPageTypes page = ITEM_PAGE_BAG) {
        // For {{kCoins, 120}, {70, 3}} this tries 119 coins with 3 of item 70, then 120 coins with
        // 2, and expects dark both times. Every kind in the list must have no other reason to be
        // lit, or the dark checks fail.
        for (const auto& [id, count] : price) {
            SCOPED_TRACE(fmt::format("one short of item {}", id));
            auto less = price;
            --less[id];
            own(less, page);
            expectDark(queries);
        }
        // Paid in full last, because callers go on to use these goods.
        own(price, page);
        expectLit(queries);
    }
    // Uses EXPECT, so one wrong kind doesn't hide the rest of the list. The flag lets a caller
    // pass a computed expectation, such as star == 2.
    static void expectLit(const std::vector<RedQuery>& queries, bool lit = true) {
        for (const auto& query : queries) EXPECT_EQ(isLit(query), lit) << "kind " << query.code;
    }
    static void expectDark(const std::vector<RedQuery>& queries) { expectLit(queries, false); }

    // The parity of the id picks update_id: 102 gets 1 and 103 gets -1. Price and refining fields
    // are the same for every item added here, so tests tell items apart by id, slot and quality.
    void addEquipment(int id, int slot, int quality) {
        tables.add("item", {{"item_id", id}, {"quality", quality}, {"tab_type", 2}});
        tables.add("equip", {{"id", id},
                             {"equip_pos", slot},
                             {"update_id", id % 2 ? -1 : 1},
                             {"need_piece_id", "70"},
                             {"need_piece_count", "4"},
                             {"refine_lv_max", 2},
                             {"refine_equip_id", 71}});
    }

    // Adds stars 1 to 6, one row more than the star 5 at which the gun test expects growth to
    // stop. Pieces have the gun's id plus 100, so gun 10 is made from item 110. The series and
    // group type are what tie a gun to its gunincrease rows.
    void addGun(int id, bool is_main) {
        for (int star = 1; star <= 6; ++star) {
            tables.add("gun", {{"id", id},
                               {"star", star},
                               {"item_id", id},
                               {"is_main", int{is_main}},
                               {"series", 1},
                               {"gun_group_type", 2},
                               {"piece_id", id + 100},
                               {"need_exp", 10 * star}});
        }
    }

    support::TableFixture tables;
};

TEST_F(RedTest, ANodeHasAtMostOneBadgeAtItsCorner) {
    start();
    const auto& red = state::red();
    const auto button = director().scene()->add<Node>();
    // The size matters: without an offset the badge sits at (width, height), here (100, 60).
    button->size(100, 60);

    red.checkRed(button, Kind::Custom(true));
    EXPECT_EQ(button->child("RedPoint")->pos(), Vec2(100, 60));
    // The second call must replace the first badge, not add another. The offset is added to the
    // corner: 100 - 10 = 90 and 60 - 15 = 45.
    EXPECT_TRUE(red.checkRed(button, Kind::Custom(true), {-10, -15}, kGrowthArrow));
    ASSERT_EQ(button->children().size(), 1u);
    EXPECT_EQ(button->child("RedPoint")->pos(), Vec2(90, 45));
    EXPECT_EQ(button->child("RedPoint")->rotation(), -90);
    EXPECT_FALSE(button->child("RedPoint")->acting());

    // With the code of BodyUp the arrow moves, while under Custom it stood still. Half a second
    // later it is expected about 5 above its resting height of 60.
    RedManager::addRed(button, true, {}, kGrowthArrow, Kind::BodyUp.code);
    wait(0.5);
    EXPECT_NEAR(button->child("RedPoint")->py(), 65, 0.5);
    // An empty query answers false, and that answer also takes the existing badge off the node.
    EXPECT_FALSE(red.checkRed(button, RedQuery{}));
    EXPECT_TRUE(button->children().empty());
    // The answer is given even when there is no node to carry a badge.
    EXPECT_TRUE(red.checkRed(nullptr, Kind::Custom(true)));
}

TEST_F(RedTest, AKindWaitsForItsTutorialStepAlsoAsPartOfAnother) {
    start();
    const auto button = make<Node>();
    std::vector<bool> heard;
    // Records each answer the node is told, so the test can check the order of the answers as well
    // as the last badge.
    button->state<RedListener>().onRed = [&](bool lit) { heard.push_back(lit); };
    state::comm().updateServerTime(0);
    state::red().checkRed(button, Kind::Sign);

    // Switched on only after the first check, so the button already has a badge that the closed
    // gate must remove.
    config.game.IS_SKIP_GUIDE = false;
    // Has the code of Sign but a rule of its own that fails the test when run. This proves that
    // the gate is looked at first and that a closed one settles the answer.
    state::red().checkRed(button, {Kind::Sign.code, []() -> bool { fail("a closed gate asked its rule"); }});
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_FALSE(button->child("RedPoint"));
    // FuLi takes in Sign, so the closed gate of Sign has to keep it dark too, although FuLi itself
    // was asked.
    expectDark({Kind::FuLi});
    // Ending step 110 opens Sign, and through it FuLi, with no other change of state.
    state::guide().setGuideInfoById(110, GuideStatusCode::End);
    expectLit({Kind::Sign, Kind::FuLi});
}

TEST_F(RedTest, EachGatedKindOpensWithTheEndOfItsOwnTutorialStep) {
    start();
    config.game.IS_SKIP_GUIDE = false;
    // Pairs a tutorial step with the kinds it opens. One step may open several: 112 opens the
    // seven kinds of the Seven group.
    const std::pair<int, std::vector<int>> gates[]{
        {104, {Kind::Mission.code}},
        {107, {Kind::Potential.code, Kind::PotentialBattle.code}},
        {109, {Kind::MainGunHas.code}},
        {110, {Kind::Sign.code}},
        {111, {Kind::SkillUp.code}},
        {112,
         {Kind::Seven.code, Kind::SevenLogin.code, Kind::SevenTarget.code, Kind::SevenLoginDay.code,
          Kind::SevenTargetDay.code, Kind::SevenChallenge.code, Kind::SevenChallengeDay.code}},
        {115, {Kind::HeroUnLock.code}},
        {128, {Kind::ViceGunHas.code}},
        {134, {Kind::GunStore.code}},
        {142, {Kind::BodyUp.code}},
        {146, {Kind::CarrierStar.code}},
        {148, {Kind::Carrier.code, Kind::CarrierSkill.code, Kind::CarrierSoon.code}},
        {152, {Kind::MainGunUp.code}},
        {154, {Kind::ViceGunUp.code}},
        {167, {Kind::Treasure.code}},
        {170, {Kind::EquipJin.code}},
    };
    const auto& red = state::red();
    // All gates are asked before any step is ended, since ended steps stay ended for the rest of
    // the test.
    for (const auto& [step, kinds] : gates) {
        for (const int kind : kinds) EXPECT_FALSE(red.checkRedGuide(kind)) << kind << " before " << step;
    }
    // Steps are ended one by one and their kinds asked at once, so a kind listed under too early a
    // step fails here.
    for (const auto& [step, kinds] : gates) {
        state::guide().setGuideInfoById(step, GuideStatusCode::End);
        for (const int kind : kinds) EXPECT_TRUE(red.checkRedGuide(kind)) << kind << " after " << step;
    }
    // Kinds without a gate must be open even with the tutorial on, and so must the code 0, which
    // stands in no row above.
    for (const int kind : {Kind::Hero.code, Kind::Mail.code, Kind::GunUp.code, Kind::Pet.code, Kind::Custom.code, 0}) {
        EXPECT_TRUE(red.checkRedGuide(kind)) << kind << " has no gate";
    }
}

TEST_F(RedTest, SkillsNeedALevelANextRowAndCoins) {
    // The hero's level is 20, so next_player_lv 21 at level 2 is one too high and 20 elsewhere is
    // just enough. For the passive, need_lv comes to 20 at levels 1 and 3 and to 0 at levels 0 and
    // 2.
    for (int level = 0; level <= 3; ++level) {
        tables.add("skill",
                   {{"id", 1}, {"skill_lv", level}, {"lvup_consume", 50}, {"next_player_lv", level == 2 ? 21 : 20}});
        tables.add("passive", {{"id", 2}, {"skill_lv", level}, {"lvup_consume", 50}, {"need_lv", 20 * (level % 2)}});
    }
    // The highest player level, 50 here, is a skill's last even where the table goes on.
    for (const int level : {49, 50, 51})
        tables.add("skill", {{"id", 3}, {"skill_lv", level}, {"lvup_consume", 50}, {"next_player_lv", 20}});
    start("skills { array { id: 1 value: 1 } }");
    // Leaves the player with 50 coins, so none of the cases below is dark for want of money.
    expectPrice({Kind::SkillUp(hero()), Kind::Hero}, {{kCoins, 50}});
    EXPECT_TRUE(state::hero().isCanUpSkill(kHero));
    // Skill 1 is dark at level 0, at 2 because the hero is a level short, and at 3 because no row
    // follows. Passive 2 is lit at 1, where it asks for level 20, and dark at 2, where need_lv is
    // 0. Skill 9 has no rows. Skill 3 is lit at 49 but dark at 50, even though row 51 exists.
    for (const auto& [id, level, lit] : {std::tuple{1, 0, false},
                                         {1, 2, false},
                                         {1, 3, false},
                                         {2, 1, true},
                                         {2, 2, false},
                                         {9, 1, false},
                                         {3, 49, true},
                                         {3, 50, false}}) {
        setHero(fmt::format("skills {{ array {{ id: {} value: {} }} }}", id, level));
        EXPECT_EQ(isLit(Kind::SkillUp(hero())), lit) << id << " at " << level;
    }
}

TEST_F(RedTest, HeroesAreUnlockedLevelledAndSeated) {
    tables.add("mercenary", {{"id", 1101}, {"hero_type", 1101}, {"piece_id", 70}, {"piece_count", 8}});
    tables.add("item", {{"item_id", 71}, {"tab_type", 1}, {"item_type", int{ITEM_TYPE_HERO_EXP}}});
    start();
    // One unit of an experience item is enough to light the badge for levelling.
    expectPrice({Kind::HeroUp, Kind::HeroUp(kHero), Kind::Hero}, {{71, 1}});
    // No hero with this id is held, so the item that lit the others must not light this one.
    expectDark({Kind::HeroUp(kHero + 1)});
    // Leaves 8 of item 70, which the unlocking of hero 200002 further down depends on.
    expectPrice({Kind::HeroUnLock(1101), Kind::Hero}, {{70, 8}});
    // A hero already unlocked is dark both by its mercenary id and by its own id.
    expectDark({Kind::HeroUnLock(1001), Kind::HeroUnLock(kHero)});

    // The one unlocked hero has no seat yet.
    expectLit({Kind::BattleTeam});
    // Seats 200001 in the common list. Of the other two entries one is 0 and one is an id that no
    // hero here has.
    state::comm().setBattleHerosList(
        msg("list { battle_list_type: BATTLE_LIST_TYPE_COMMON id_heros { array: [200001, 0, 77] } }"));
    state::hero().putHero(msg("id: 200002 mercenary_id: 1101"));
    const auto second = state::hero().getHero(200002);
    // The second hero is held but still locked, and the 8 pieces can unlock it. The arena defence
    // list is another list, where 200001 has no seat, so it is lit while the common one is dark.
    expectLit({Kind::HeroUnLock(200'002), Kind::Hero, Kind::BattleTeam(LogicMsg_pb::BATTLE_LIST_TYPE_ARENA_DEF)});
    expectDark({Kind::BattleTeam});
    const auto unlock = [&](int unlocked) {
        auto hero = *second;
        hero.set_unlock(unlocked);
        state::hero().putHero(hero);
    };
    // Once unlocked, the second hero is one that could be seated.
    unlock(1);
    expectLit({Kind::BattleTeam});
    // Locked again, so that the carrier without a seat is the one reason left for the badge.
    unlock(0);
    state::carrier().changeCarrierList(msg("list { id: 5 star: 1 }"));
    expectLit({Kind::BattleTeam});
}

TEST_F(RedTest, OnlyTheFirstUnfinishedPotentialCounts) {
    tables.add("potential", {{"potential_id", 1}, {"point", 5}, {"money", 70}, {"item_id2", 71}, {"item_count2", 6}});
    tables.add("potential", {{"potential_id", 2}, {"next_id", -1}, {"hero_lv", -1}});
    tables.add("potential_node", {{"potential_id", 1},
                                  {"node", 1},
                                  {"max_up", 2},
                                  {"money", 100},
                                  {"money_grow", 20},
                                  {"item_id1", 70},
                                  {"item_count1", 2},
                                  {"count_grow1", 1}});
    tables.add("potential_node", {{"potential_id", 1}, {"node", 2}, {"max_up", 1}, {"hero_lv", 21}});
    start();
    // Sets the levels of nodes 1 to 3 of the first potential. Node 3 has no row in potential_node.
    const auto reach = [](int first, int second, int last) {
        setHero(
            fmt::format("open_potential: 1 potentials {{ list {{ potential_id: 1 nodes {{ list {{ node: 1 level: {} }} "
                        "list {{ node: 2 level: {} }} list {{ node: 3 level: {} }} }} }} }}",
                        first, second, last));
    };
    // Built once, before the hero is changed, so the checks below also need these queries to
    // follow the hero's later states.
    const std::vector<RedQuery> kinds{Kind::Potential(hero()), Kind::PotentialBattle, Kind::Hero};
    reach(1, 0, 0);
    // Node 1 stands at 1 of 2, so its price has grown once: 100 + 20 * 1 = 120 coins and 2 + 1 * 1
    // = 3 of item 70.
    expectPrice(kinds, {{kCoins, 120}, {70, 3}});
    // Nodes 1 and 2 are at their maximum, so the price asked is now that of the potential row
    // itself.
    reach(2, 1, 0);
    expectPrice(kinds, {{REWARD_TYPE_POINT, 5}, {kCoins, 70}, {71, 6}});
    // Node 2 is the first unfinished one and asks for hero level 21 against 20. The goods from the
    // step before are still held and must not light the potential past it.
    reach(2, 0, 0);
    expectDark(kinds);
    // Same nodes and goods as the lit case, except that node 3 is at level 1, and that is expected
    // to end the matter.
    reach(2, 1, 1);
    expectDark(kinds);
    // The second potential is the last, with next_id -1, and has no nodes in the table.
    setHero("open_potential: 2 potentials { list { potential_id: 2 nodes { list { node: 1 } } } }");
    expectDark(kinds);
}

TEST_F(RedTest, MedalsTakeStarsAndLevels) {
    // Medal 1 can still gain a star, medal 2 stands at star 7 and medal 3 isn't open. They share
    // one price, so only star and opening tell them apart.
    for (const auto& [id, star, open] : {std::tuple{1, 6, 1}, {2, 7, 1}, {3, 1, 0}})
        tables.add("medal",
                   {{"item_id", id}, {"star", star}, {"whether_open", open}, {"promote_id", 70}, {"promote_num", 2}});
    for (const int level : {4, 100}) tables.add("medal_upgrade", {{"lv", level}, {"exploit", 9}});
    tables.add("functionguide", {{"game_id", 2405}, {"open_lv", 30}});
    start("medals { list { item_id: 1 lv: 4 } }");
    // One short of the 9 that a level costs, which keeps MedalUp dark so that MedalMain depends on
    // the stars alone.
    me([&](auto& info) { info.set_military_contribution(8); });
    expectPrice({Kind::MedalLightPin(hero()), Kind::MedalMain}, {{70, 2}});
    me([&](auto& info) { info.set_military_contribution(9); });
    // One level below open_lv. The hero's own query stays lit while the main entry goes dark, so
    // the level gate belongs to the entry.
    me([&](auto& info) { info.set_level(29); });
    expectLit({Kind::MedalUp(hero())});
    expectDark({Kind::MedalMain});
    // Three reasons to be dark while the goods are still held: level 100 has a row but counts as
    // the end, level 5 has no row, and medal 3 isn't open.
    setHero("medals { list { item_id: 2 lv: 100 } list { item_id: 2 lv: 5 } list { item_id: 3 lv: 4 } }");
    expectDark({Kind::MedalLightPin(hero()), Kind::MedalUp(hero())});
}

TEST_F(RedTest, TalentsAreFollowedStepByStep) {
    // Node 1 is step 1, nodes 2 and 3 share step 2, and node 4 is step 3. Node n costs one of item
    // 70 + n, so holding a single item pays for a single node.
    for (const auto& [id, step] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 3}}) {
        tables.add("gift_active", {{"id", id}, {"step", step}, {"max_lv", 1}});
        tables.add("gift", {{"id", id}, {"lv", 1}, {"item1", 70 + id}, {"item_num1", 1}});
    }
    start();
    // The digits of levels belong to nodes 1 to 4, and payable names the node whose item is held,
    // with 0 for none. "1010" paying for 4 is dark because node 2 of step 2 is still open; "1110"
    // paying for 4 is lit because step 2 is finished.
    const struct {
        std::string_view levels;
        int payable;
        bool lit;
    } cases[]{{"0000", 1, true},  {"0000", 2, false}, {"1000", 2, true}, {"1000", 3, true}, {"1000", 4, false},
              {"1010", 0, false}, {"1010", 4, false}, {"1110", 4, true}, {"1111", 4, false}};
    for (const auto& [levels, payable, lit] : cases) {
        std::string nodes;
        for (int id = 1; id <= 4; ++id) nodes += fmt::format("list {{ id: {} lv: {} }}", id, levels[id - 1]);
        setHero(fmt::format("gifts {{ list {{ nodes {{ {} }} }} }}", nodes));
        own({{70 + payable, 1}});
        EXPECT_EQ(isLit(Kind::Talent(kHero)), lit) << levels << " paying for " << payable;
    }
    // The last case left one of item 74, the price of node 4. Asked by itself, the node is lit
    // without the earlier steps being done.
    setHero("gifts { list { nodes { list { id: 4 } } } }");
    expectLit({Kind::Talent_Node(hero(), 4, 0), Kind::Hero});
    // Level 1 is the node's maximum, and node 99 has no row.
    expectDark({Kind::Talent_Node(hero(), 4, 1), Kind::Talent_Node(hero(), 99, 0)});
    // The switch must win over a node that is still affordable and was lit a moment ago.
    config.game.TALENT_OPEN = false;
    expectDark({Kind::Talent_Node(hero(), 4, 0), Kind::Talent(kHero)});
}

TEST_F(RedTest, EachKindOfTalentConditionMeasuresItsSubject) {
    // The position in this list, counted from 1, is the condition type and also the gift_active
    // id. The subject is a config id, and reached is the exact value the player is given below.
    const struct {
        int subject, reached;
        std::string_view text;
    } kinds[]{{1001, 2, "Rook reaches star 2"},
              {1001, 20, "Rook reaches level 20"},
              {1001, 11, "Rook reaches Green +1 quality"},
              {1, 3, "Mule reaches star 3"},
              {1, 7, "Mule is enhanced to level 7"},
              {1, 20, "Mule reaches Blue quality"},
              {2, 4, "Rex reaches star 4"},
              {2, 8, "Rex reaches level 8"},
              {2, 30, "Rex reaches Purple quality"},
              {3, 5, "Pike reaches star 5"},
              {3, 9, "Pike is enhanced to level 9"},
              {4, 6, "Volley reaches level 6"}};
    // The same condition is written twice: once at the reached value, which must hold, and once at
    // one more, which must not. Places 1 and 3 are filled and 2 is left out, so the reader must
    // not stop at the gap.
    for (int kind = 1; const auto& each : kinds) {
        tables.add("gift_active", {{"id", kind},
                                   {"active_type1", kind},
                                   {"condition1", each.subject},
                                   {"condition_value1", each.reached},
                                   {"active_type3", kind},
                                   {"condition3", each.subject},
                                   {"condition_value3", each.reached + 1}});
        ++kind;
    }
    tables.add("carrier", {{"id", 1}, {"star", 1}, {"quality", 10}, {"name", "Mule"}});
    tables.add("pet", {{"id", 2}, {"star", 1}, {"quality", 10}, {"name", "Rex"}});
    for (int star = 1; star <= 5; ++star) tables.add("gun", {{"id", 3}, {"star", star}, {"name", "Pike"}});
    tables.add("skill", {{"id", 4}, {"skill_lv", 1}, {"name", "Volley"}});
    tables.add("gift", {{"id", 1}, {"lv", 2}, {"name", "Drill"}});
    start("star: 2 quality: 11 skills { array { id: 4 value: 6 } }");
    // Asked before any carrier is held: a condition about a missing subject is false and still
    // gives a line.
    EXPECT_FALSE(TalentUnit::getConditionTable(*hero(), 4).at(0).state);
    // The ids 91 to 93 differ from the config ids 1 to 3, so a lookup by the wrong one would not
    // find its subject.
    state::carrier().changeCarrierList(msg("list { id: 91 carrier_id: 1 star: 3 level: 7 quality: 20 }"));
    state::pet().changePetList(msg("list { id: 92 pet_id: 2 star: 4 level: 8 quality: 30 }"));
    state::weapon().setData(msg("list { id: 93 gun_id: 3 star: 5 enhance: 9 }"));

    for (int kind = 1; const auto& each : kinds) {
        const auto lines = TalentUnit::getConditionTable(*hero(), kind++);
        // Two lines, so the empty second place is skipped, not shown. ASSERT guards the indexing
        // that follows.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].info, each.text);
        EXPECT_TRUE(lines[0].state && !lines[1].state) << each.text;
    }
    // The gift has a row for level 2 alone, and the title is expected to name that level although
    // 3 is passed.
    EXPECT_THAT(TalentUnit::getAttrInfo(1, 3),
                testing::ElementsAre(testing::Field(&TalentUnit::BonusText::title, "Drill Lv.2")));
}

TEST_F(RedTest, BetterEquipmentIsAheadInLevelOrQualityAndBehindInNeither) {
    for (const auto& [id, slot, quality] :
         {std::tuple{101, 1, 10}, {102, 1, 20}, {103, 1, 30}, {104, 2, 30}, {105, 5, 10}, {106, 5, 10}})
        addEquipment(id, slot, quality);
    // Slot 1 wears 102 with quality 20 and use_level 10, and slot 5 wears 105 as a bare id in a
    // field of its own. The other slots are empty.
    start("equip_special_1: 105 equip_list { list { item_id: 102 use_level: 10 } }");
    // A gain in level or in quality counts only if the other doesn't drop: 101 at 20 loses quality
    // and 103 at 5 loses level. The slot query takes use_level 20, the hero's level, and refuses
    // 30; the list query takes 30, the player's level, and refuses 31. An empty slot, as with 104
    // in slot 2, lights the slot but not the list. In slot 5 a different item of equal quality is
    // enough.
    const struct {
        int slot, item, use_level;
        bool for_the_slot, in_the_list;
    } cases[]{{1, 102, 10, false, false}, {1, 102, 20, true, true},   {1, 103, 10, true, true},
              {1, 101, 20, false, false}, {1, 103, 5, false, false},  {1, 103, 30, false, true},
              {1, 103, 31, false, false}, {1, 104, 10, false, false}, {2, 104, 10, true, false},
              {5, 105, 0, false, false},  {5, 106, 0, true, true}};
    for (const auto& [slot, item, use_level, for_the_slot, in_the_list] : cases) {
        const LogicMsg_pb::ItemInfoList bag =
            msg(fmt::format("list {{ item_id: {} item_num: 1 use_level: {} }}", item, use_level));
        SCOPED_TRACE(fmt::format("{} for slot {}", bag.ShortDebugString(), slot));
        state::item().setPageData(ITEM_PAGE_BAG, bag);
        expectLit({Kind::EquipChangeNew(kHero, slot), Kind::Equip(kHero, slot)}, for_the_slot);
        auto worn = state::hero().onGetEquip(kHero, slot);
        // The special slot stores just an item id, so an item message with that id is built here
        // for the list query to compare against.
        if (slot == 5) worn.emplace().set_item_id(105);
        expectLit({Kind::EquipChangeNewCom(worn, bag.list(0))}, in_the_list);
    }
}

TEST_F(RedTest, WornEquipmentIsEnhancedRefinedAndRaised) {
    // 102 and 104 have update_id 1 and 103 has -1; 104 has the lower quality. These differences
    // decide which of them may be enhanced.
    for (const auto& [id, slot, quality] : {std::tuple{102, 1, 30}, {103, 3, 30}, {104, 4, 20}})
        addEquipment(id, slot, quality);
    // Rows exist for level 30 alone, the next level of the two positions that stand at 29.
    for (const int pos : {1, 2})
        tables.add("equip_pos_up", {{"pos", pos}, {"lv", 30}, {"stone_id", 72}, {"stone_count", 3}, {"money", 40}});
    start(R"(equip_pos_list { list { pos: 1 lv: 29 } list { pos: 2 lv: 29 } }
        equip_list { list { item_id: 102 equip_info { refine_lv: 1 refine_stone: 73 refine_stone_cost: 5 refine_equip_cost: 1 } }
                     list { item_id: 103 equip_info { refine_lv: 2 } } list { item_id: 104 } })");
    // Four of item 70, from need_piece_id and need_piece_count.
    expectPrice({Kind::EquipNew(kHero, 1)}, {{70, 4}});
    // The pieces are still held, so the dark answers come from the slots: 2 is empty, 3 wears 103
    // and 4 wears 104.
    expectDark({Kind::EquipNew(kHero, 2), Kind::EquipNew(kHero, 3), Kind::EquipNew(kHero, 4)});
    // The stones come from the worn item's equip_info, five of 73, while the item used up with
    // them, 71, comes from refine_equip_id in the table.
    expectPrice({Kind::EquipJin(hero()->equip_list().list(0)), Kind::EquipUp, Kind::NewHero}, {{73, 5}, {71, 1}});
    // Position 1 pays the price of level 30, the level it would reach, not of the 29 it has.
    expectPrice({Kind::BodyUp(kHero, 1), Kind::EquipChange(kHero, 1), Kind::NewHeroSinger(kHero)},
                {{72, 3}, {kCoins, 40}});
    EXPECT_EQ(state::hero().isCanEquipUp(kHero), EquipHint::Raise);
    // The goods for level 30 are still there, but a position may not rise above the player's
    // level.
    me([&](auto& info) { info.set_level(29); });
    expectDark({Kind::BodyUp(kHero, 1), Kind::BodyUp(kHero, 5)});
    me([&](auto& info) { info.set_level(30); });
    // Position 2 has the same level and price as position 1, but nothing is worn there.
    expectDark({Kind::BodyUp(kHero, 2)});
}

TEST_F(RedTest, GunsAreMadeHandedOutAndEnhanced) {
    addGun(10, true);
    addGun(11, true);
    addGun(12, false);
    // Item 70 is named in two places of the price, 2 and 3, and has to be summed: 5 in total, not
    // 3. A check of each place by itself would pass with too few.
    tables.add("gunincrease", {{"lv", 1},
                               {"series", 1},
                               {"gun_group_type", 2},
                               {"fee", 60},
                               {"item1", 70},
                               {"num1", 2},
                               {"item3", 70},
                               {"num3", 3}});
    // These rows carry no fee and no items, so the levels 30 and 31 cost nothing.
    for (const int level : {30, 31}) tables.add("gunincrease", {{"lv", level}, {"series", 1}, {"gun_group_type", 2}});
    start();
    auto& weapons = state::weapon();
    const auto all = weapons.getAllGunList()->all;
    // The first star needs 10 pieces. The gun's own 6 and 4 of item 5900 add up to that, so one
    // short of either is 9 and dark.
    expectPrice({Kind::GunShen(10), Kind::GunLast(10), Kind::GunMain(all), Kind::GunVect(all), Kind::GunStore},
                {{110, 6}, {5900, 4}});

    // Gun 10 is at star 5 and 11 at star 1, both unassigned main guns.
    weapons.changeGunList(msg("list { id: 91 gun_id: 10 star: 5 } list { id: 92 gun_id: 11 star: 1 }"));
    own({{110, 999}});
    expectLit({Kind::MainGunHas(kHero), Kind::NewHero});
    // A star 6 row exists and 999 pieces are held, yet star 5 is the end. No side gun is held, and
    // the hero has no gun that could be enhanced.
    expectDark({Kind::GunShen(10), Kind::ViceGunHas(kHero), Kind::MainGunUp(kHero), Kind::GunLast(0)});

    const auto gun = weapons.getGun(10);
    // Copies the gun as it stands, changes the copy and hands it back through updateData(). Later
    // edits rely on the gun showing the earlier ones, such as the hero set first.
    const auto edit = [&](auto change) {
        auto held = *gun;
        change(held);
        weapons.updateData(held);
    };
    edit([](auto& held) { held.set_id_hero(kHero); });
    expectPrice({Kind::GunUp(10), Kind::MainGunUp(kHero), Kind::GunUpBattle, Kind::NewHero}, {{kCoins, 60}, {70, 5}});
    // Gun 11 is still free, but the hero now has a main gun, so nothing is left to hand out. Gun
    // 12 isn't held.
    expectDark({Kind::MainGunHas(kHero), Kind::ViceGunUp(kHero), Kind::GunUp(12)});
    own({});
    // The step from 29 to 30 is free and within the player's level of 30, so an empty bag is
    // enough.
    edit([](auto& held) { held.set_enhance(29); });
    expectLit({Kind::GunUp(10)});
    // Level 31 is free as well but lies above the player's level.
    edit([](auto& held) { held.set_enhance(30); });
    expectDark({Kind::GunUp(10)});
    // Past the last level that the tables price there is nothing to buy.
    me([&](auto& info) { info.set_level(50); });
    // The player's level now allows 32, so the lack of a row for it is what decides.
    edit([](auto& held) { held.set_enhance(31); });
    expectDark({Kind::GunUp(10)});

    // The largest 32-bit signed value: adding one to find the next star would overflow, so such a
    // star must count as finished.
    weapons.changeGunList(msg("list { id: 92 gun_id: 11 star: 2147483647 }"));
    expectDark({Kind::GunShen(11), Kind::GunLast(11)});
}

TEST_F(RedTest, ARemodelNeedsStuffOrALimitThatCanRise) {
    addGun(10, true);
    tables.add("gun_remodel", {{"gun_id", 10},
                               {"position", 2},
                               {"attr_type", "1;6"},
                               {"stuff_id", 70},
                               {"stuff_count", "2;4"},
                               {"count", "0;1;2"}});
    start();
    // Fills the second group of values, the one that position 2 names, after an empty first group.
    // Its first value stands at its limit of 9; the second value and how often its limit was
    // raised are varied.
    const auto remodel = [](int second_value, int raises) {
        state::weapon().setData(
            msg(fmt::format(R"(list {{ id: 91 gun_id: 10 star: 5 enhance: 30 mod_values {{}} mod_limits {{}}
            mod_values {{ array: [9, {}] }} mod_limits {{ array: [9, 9] }} mod_limit_ups {{ array: [0, {}] }} }})",
                            second_value, raises)));
    };
    // Both values are at their limit, but the second limit was raised once and may rise again,
    // which lights the badge without any stuff in the bag.
    remodel(9, 1);
    expectLit({Kind::GunGai(10), Kind::GunLast(10)});
    // A remodel lights the gun's own badge but not the one over the whole list.
    expectDark({Kind::GunMain(state::weapon().getAllGunList()->all)});
    // Below the limit, stuff is needed. After one raise the price is the second entry of "2;4", so
    // 4.
    remodel(8, 1);
    expectPrice({Kind::GunGai(10)}, {{70, 4}});
    // After two raises "2;4" has no entry left for the price, and one piece is expected to do.
    remodel(8, 2);
    expectPrice({Kind::GunGai(10)}, {{70, 1}});
    // Nothing can grow: the values are at their limits and the raises are used up. The piece of 70
    // still held makes no difference.
    remodel(9, 2);
    expectDark({Kind::GunGai(10)});
}

TEST_F(RedTest, CarriersGrowAndUnlockInTurn) {
    // Carrier n uses item 70 + n as its piece and asks for carrier n - 1 at level 5 first.
    for (const auto& [id, star] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        tables.add("carrier", {{"id", id},
                               {"star", star},
                               {"quality", 10},
                               {"piece_id", 70 + id},
                               {"need_exp", 10 * star},
                               {"intensify_lv", 6},
                               {"preposing_id", id - 1},
                               {"preposing_lv", 5},
                               {"to_piece_num", 3}});
    }
    for (const int level : {5, 6}) tables.add("carrier_exp", {{"lv", level}, {"gold", 15}});
    // Level 3 asks for star 2, so going on from level 2 is closed to a carrier of star 1. Levels
    // 50 and 51 show that 50 is the end even when another row follows.
    for (const int level : {0, 1, 2, 3, 50, 51})
        tables.add(
            "passive",
            {{"id", 8}, {"skill_lv", level}, {"lvup_diamond", 7}, {"need_lv", 5}, {"need_star", level == 3 ? 2 : 1}});
    // A passive without a level gate may still ask for stars.
    for (const int level : {1, 2})
        tables.add("passive", {{"id", 9}, {"skill_lv", level}, {"lvup_diamond", 7}, {"need_star", 2}});
    // An active skill that names no level for its next one is not for raising.
    for (const auto& [id, next_player_lv] : {std::pair{60, 0}, {61, 5}}) {
        for (const int level : {1, 2})
            tables.add("skill", {{"id", id}, {"skill_lv", level}, {"next_player_lv", next_player_lv}});
    }
    start();
    constexpr auto kPieces = ITEM_PAGE_CARRIER_PIECE;
    // Enough pieces for carrier 2, but carrier 1, which has to come first, isn't held yet. Carrier
    // 9 has no row.
    own({{72, 10}}, kPieces);
    expectDark({Kind::CarrierSoon(2), Kind::CarrierUp, Kind::CarrierStar(2), Kind::CarrierSoon(9)});

    // Level 5 is just what carrier 2 asks of it. The skill has no value given, so it starts from
    // level 0.
    state::carrier().changeCarrierList(
        msg("list { id: 91 carrier_id: 1 star: 1 quality: 10 level: 5 skills { array { id: 8 } } }"));
    const auto first = state::carrier().getCarrierInfo(91);
    expectPrice({Kind::CarrierSoon(2), Kind::Carrier}, {{72, 10}}, kPieces);
    // The price comes from the row of star 2, the one to be reached: 10 * 2 = 20.
    expectPrice({Kind::CarrierStar(1), Kind::Carrier}, {{71, 20}}, kPieces);
    expectPrice({Kind::CarrierSkill(1), Kind::Carrier}, {{REWARD_TYPE_POINT, 7}}, kPieces);
    // The 7 points are still held, so both are dark because of the skill's level and not its
    // price.
    for (const int level : {2, 50}) {
        auto carrier = *first;
        carrier.mutable_skills()->mutable_array(0)->set_value(level);
        state::carrier().updateCarrierList(carrier);
        expectDark({Kind::CarrierSkill(1)});
    }
    // Taken by value, so each case below starts from this carrier and not from what the case
    // before it stored.
    const auto before = *first;
    for (const int star : {1, 2}) {
        auto carrier = before;
        carrier.set_star(star);
        // Passive 9 has no need_lv, so the star is the one thing that changes between the two
        // rounds.
        carrier.mutable_skills()->mutable_array(0)->set_id(9);
        carrier.mutable_skills()->mutable_array(0)->set_value(1);
        state::carrier().updateCarrierList(carrier);
        expectLit({Kind::CarrierSkill(1)}, star == 2);
    }
    // The rows of 60 and 61 differ in next_player_lv alone, 0 against 5.
    for (const int skill : {60, 61}) {
        auto carrier = before;
        carrier.mutable_skills()->mutable_array(0)->set_id(skill);
        carrier.mutable_skills()->mutable_array(0)->set_value(1);
        state::carrier().updateCarrierList(carrier);
        expectLit({Kind::CarrierSkill(1)}, skill == 61);
    }
    // Puts back the skill at level 50, which stays dark, so Carrier below depends on the energy
    // alone.
    state::carrier().updateCarrierList(before);
    expectPrice({Kind::CarrierUpOne(1), Kind::CarrierUp, Kind::Carrier}, {{REWARD_TYPE_CARRIER_ENERGY, 15}}, kPieces);

    // Only the carrier with the most pieces is advised, and that one is at its cap.
    state::carrier().changeCarrierList(msg("list { id: 92 carrier_id: 2 star: 1 quality: 10 level: 6 }"));
    // No pieces are held at this point, and the 15 energy still lights the badge through carrier
    // 1.
    expectLit({Kind::CarrierUp});
    // One piece of 72 against none of 71 makes carrier 2 the one advised; its level 6 equals
    // intensify_lv.
    own({{REWARD_TYPE_CARRIER_ENERGY, 15}, {72, 1}}, kPieces);
    expectDark({Kind::CarrierUp, Kind::CarrierUpOne(2)});
}

TEST_F(RedTest, PetsPayThePricesOfTheirPresentRow) {
    // The row for star 5 and quality 40 has prices too, so a dark answer there can't come from a
    // missing row.
    for (const auto& [id, star, quality] : {std::tuple{1, 1, 10}, {1, 5, 40}, {2, 1, 10}}) {
        tables.add("pet", {{"id", id},
                           {"star", star},
                           {"quality", quality},
                           {"piece_id", 70 + id},
                           {"need_exp", 10},
                           {"update_money", 30},
                           {"up_quality_id", 79},
                           {"up_quality_exp", 2},
                           {"up_quality_money", 40}});
    }
    start();
    state::pet().changePetList(msg("list { id: 91 pet_id: 1 star: 1 quality: 10 }"));
    // Unlocking is paid from the page of pet pieces, the star and quality steps below from the
    // bag.
    expectPrice({Kind::PetUnlock(2), Kind::Pet}, {{72, 10}}, ITEM_PAGE_PET_PIECE);
    // Clears the pieces of pet 2. Left there, they would keep Pet lit while the next checks expect
    // it dark at one short.
    own({}, ITEM_PAGE_PET_PIECE);
    expectPrice({Kind::PetStar(1), Kind::Pet}, {{71, 10}, {kCoins, 30}});
    expectPrice({Kind::PetQuality(1), Kind::Pet}, {{79, 2}, {kCoins, 40}});
    // Star 5 and quality 40 are the end: 99 of everything must light neither step.
    state::pet().changePetList(msg("list { id: 91 pet_id: 1 star: 5 quality: 40 }"));
    own({{71, 99}, {79, 99}, {kCoins, 99}}, ITEM_PAGE_PET_PIECE);
    expectDark({Kind::Pet});
}

TEST_F(RedTest, FlagsLightWhatWaitsToBeCollected) {
    for (const int vip : {0, 1}) tables.add("vip", {{"vip", vip}});
    tables.add("arena_best_rewards", {{"id", 2}, {"rank", 100}});
    tables.add("arena_score", {{"id", 2}, {"score", 6}});
    // A milestone beyond the server's mask of claims is never claimable, so it lights nothing.
    tables.add("arena_best_rewards", {{"id", 33}, {"rank", 200}});
    tables.add("arena_score", {{"id", 33}, {"score", 6}});
    start();
    // At time 0 a free time of 1 is still ahead and one left at 0 has come, which the treasure
    // cases depend on.
    state::comm().updateServerTime(0);
    // Wraps the fields of a single shop offer in a list and makes the query for it.
    const auto offer = [](std::string_view fields) {
        return Kind::VipBuy(ConfigShopList(msg(fmt::format("list {{ {} }}", fields))));
    };
    // A milestone's claim is bit id - 1 of the mask: for id 2, a mask of 1 leaves it open and a
    // mask of 2 marks it taken. Best rank 101 misses rank 100, and rank 0 means no result. The
    // cases with is_sign_today set keep Sign from lighting FuLi, so that another reason has to. An
    // offer needs both the VIP level and the points.
    const struct {
        RedQuery query;
        bool lit;
        std::string flags, player;
    } cases[]{
        {Kind::Friend, false},
        {Kind::Friend, true, "friend_red: 1"},
        {Kind::Friend, true, "energy_receive_red: 1"},
        {Kind::FriendApply, false, "energy_receive_red: 1"},
        {Kind::FriendPower, false, "friend_red: 1"},
        {Kind::Mail, true, "temp_item_red: 1"},
        {Kind::Pet, true, "pet_adventure_red: 1"},
        {Kind::Pet, true, "pet_to_battle_red: 1"},
        {Kind::FuLi, false, "", "is_sign_today: 1"},
        {Kind::FuLi, true, "online_reward_red: 1", "is_sign_today: 1"},
        {Kind::ZaiXian, true, "online_reward_red: 1"},
        {Kind::ZaiXian, false, "online_reward_red: 2"},
        {Kind::FuLi, true, "vip_reward_flag_1: 3 vip_reward_flag_2: 1", "is_sign_today: 1"},
        {Kind::Vip, false, "vip_reward_flag_1: 7 vip_reward_flag_2: 3"},
        {offer("vip_level: 2 price: 9 max_buy: 1"), true, "", "vip: 2 point: 9"},
        {offer("vip_level: 2 price: 9 max_buy: 1"), false, "", "vip: 1 point: 9"},
        {offer("vip_level: 2 price: 9 max_buy: 1"), false, "", "vip: 2 point: 8"},
        {offer("max_buy: 0"), false},
        {Kind::VipBuy, false},
        {Kind::Treasure, true, "treasure_times_1: 4 treasure_free_time_2: 1 treasure_free_time_3: 1"},
        {Kind::Treasure, false, "treasure_times_1: 5 treasure_free_time_2: 1 treasure_free_time_3: 1"},
        {Kind::Treasure, true, "treasure_free_time_1: 1 treasure_free_time_2: 1"},
        {Kind::ActivityType("WEALTH"), true, "", "point: 288"},
        {Kind::SportReward, true, "arena_best_rewards: 1", "best_rank: 100"},
        {Kind::SportReward, false, "arena_best_rewards: 2", "best_rank: 100"},
        {Kind::SportReward, false, "", "best_rank: 101"},
        {Kind::SportReward, false, "", "best_rank: 0"},
        {Kind::SportRewardScore, true, "", "arena_score: 6 arena_score_rewards: 1"},
        {Kind::SportRewardScore, false, "", "arena_score: 6 arena_score_rewards: 2"},
        {Kind::SportRewardScore, false, "", "arena_score: 5"},
    };
    for (const auto& each : cases) {
        // Flags and player info are both built from this row alone, so nothing, not even the
        // player's level from start(), is carried over.
        state::player().setPlayerFlag(msg(each.flags));
        state::player().setPlayerInfo(msg(each.player));
        EXPECT_EQ(isLit(each.query), each.lit) << each.query.code << ": " << each.flags << ", " << each.player;
    }
}

TEST_F(RedTest, MissionsAndTheSevenDaysFollowLevelAndClock) {
    tables.add("functionguide", {{"game_id", 1502}, {"open_lv", 30}});
    tables.add("mission", {{"mission_id", 70201}, {"mission_type", 7}});
    tables.add("mission", {{"mission_id", 80301}, {"mission_type", 8}});
    start();
    // Puts in an accepted mission whose goal is 2, so current 2 means ready to collect and 1 means
    // not yet. Missions put in earlier stay.
    const auto accept = [](int id, int type, int current) {
        state::mission().putMissions(
            msg(fmt::format("list {{ mission_id: {} mission_type: {} status: MISSION_STATUS_ACCEPTED complete_list {{ "
                            "list {{ num: 2 current: {} }} }} }}",
                            id, type, current)));
    };
    // Just the mission of type 1 is finished, so it alone lights the badges here.
    accept(1, 1, 2);
    accept(2, 2, 1);
    accept(40003, 3, 1);
    expectLit({Kind::Mission, Kind::Mission(1)});
    // One level below open_lv the finished mission of type 1 no longer counts.
    me([&](auto& info) { info.set_level(29); });
    expectDark({Kind::Mission, Kind::Mission(1), Kind::WeekReward});
    // Still at level 29: types 2 and 3 aren't held back by that gate. The finished mission of type
    // 3 shows in WeekReward and not in Mission(3).
    accept(2, 2, 2);
    accept(40003, 3, 2);
    expectLit({Kind::Mission, Kind::Mission(2), Kind::WeekReward});
    expectDark({Kind::Mission(3)});

    // The role is made at noon, and the first day's reward is taken. The login badge, as the event's own screen,
    // begins the second day at the next midnight; the day badges and the targets' and challenges' wait for 24 hours.
    const auto now = [](std::int64_t at) { state::comm().updateServerTime(at); };
    // Midnights are whole multiples of kDay, so the role is made half a day after one and half a
    // day before the next, at 101 * kDay.
    const int noon = 100 * kDay + kDay / 2;
    now(noon);
    me([&](auto& info) { info.set_create_time(noon); });
    // Bit n stands for the reward of day n, so 0b10 marks day 1 as taken.
    state::player().editPlayerFlag([&](auto& flags) { flags.set_seven_day_reward_login(0b10); });
    // Both missions are finished from the start, so the clock alone decides when they show: 70201
    // belongs to day 2 and 80301 to day 3.
    accept(70201, 7, 2);
    accept(80301, 8, 2);
    expectDark({Kind::Seven});
    // A kind named in neither list isn't checked at that moment.
    struct Moment {
        const char* what;
        int at;
        std::vector<RedQuery> lit;
        std::vector<RedQuery> dark;
    };
    // Times sit on both sides of each boundary. From midnight to the next noon the login badge is
    // lit while that of day 2 is still dark.
    const Moment moments[]{
        {"before the role was made", noon - kDay / 2, {}, {Kind::SevenLogin, Kind::SevenLoginDay(1), Kind::Seven}},
        {"a second before midnight", noon + kDay / 2 - 1, {}, {Kind::SevenLogin, Kind::SevenLoginDay(2), Kind::Seven}},
        {"midnight",
         noon + kDay / 2,
         {Kind::SevenLogin, Kind::Seven},
         {Kind::SevenLoginDay(2), Kind::SevenTarget, Kind::SevenTargetDay(2)}},
        {"a second short of a day",
         noon + kDay - 1,
         {Kind::SevenLogin},
         {Kind::SevenLoginDay(2), Kind::SevenTarget, Kind::SevenTargetDay(2)}},
        {"a day on",
         noon + kDay,
         {Kind::SevenLogin, Kind::SevenLoginDay(2), Kind::SevenTarget, Kind::SevenTargetDay(2)},
         {Kind::SevenLoginDay(1), Kind::SevenTargetDay(1), Kind::SevenChallenge}},
        {"two days on", noon + 2 * kDay, {Kind::SevenChallenge, Kind::SevenChallengeDay(3)}, {}},
    };
    for (const auto& [what, at, lit, dark] : moments) {
        SCOPED_TRACE(what);
        now(at);
        expectLit(lit);
        expectDark(dark);
    }
    now(noon + 10 * kDay);
    // Marks days 1 to 7 as taken, so on the eleventh day no login reward is left, and a day 8 must
    // not be offered.
    state::player().editPlayerFlag([&](auto& flags) { flags.set_seven_day_reward_login(0b1111'1110); });
    // Takes the target back to 1 of 2, so the finished challenge is the one thing that keeps Seven
    // lit.
    accept(70201, 7, 1);
    expectLit({Kind::SevenChallengeDay(3), Kind::Seven});
    expectDark({Kind::SevenLogin, Kind::SevenLoginDay(8), Kind::SevenTarget});
}

}  // namespace
}  // namespace korvane
