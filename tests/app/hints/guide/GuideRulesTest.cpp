/*
 * Checks the conditions of the guide's steps against one table of cases, each a step with a
 * player's state in which it is due. Choices inside the state's texts name values that each break
 * one condition. The main test logs in once with all the first values and then once for every
 * other value, always with a single one swapped in, and expects the step to be due only in the
 * first round. The fixture's constructor fills small game tables whose costs and levels match the
 * numbers in the cases, so the two must be changed together.
 */
#include <sstream>

#include "app/config/Module.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/LeagueManager.h"
#include "app/global/MissionManager.h"
#include "app/global/PassManager.h"
#include "app/hints/guide/GuideManager.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using enum GuideTriggerType;
using support::msg;

// Stands for every piece and material in the fixture's rows, so the count in the bag alone decides
// what is affordable. The case of step 170 writes the same id out as a plain 7000.
constexpr int kStone = 7000;

/// The player of a case, in protobuf's text form. Where a text says "<a|b|c>", the step is due with a, and is not with
/// b or with c.
struct State {
    std::string player, flags, items, heroes, guns, carriers, missions, scores, league, guides;
    /// The server's time of day, as "hour minute".
    std::string time;
};

struct Case {
    int step;
    State state;
    // A case that leaves this out is judged by the rule of its own step; the others name an event
    // and what it is about in the condition.
    GuideTriggerType trigger = Special;
    int condition = 0;
};

std::string stones(std::string_view count, std::string_view page = "BAG") {
    return fmt::format("list {{ id: 1 item_id: {} item_num: {} page: ITEM_PAGE_{} }}", kStone, count, page);
}
std::string spare(std::string_view fields) {
    return fmt::format("list {{ id: 2 item_num: 1 page: ITEM_PAGE_BAG {} }}", fields);
}
std::string hero(std::string_view fields = "", std::string_view unlock = "1") {
    return fmt::format("list {{ id: 1 mercenary_id: 1001 unlock: {} {} }}", unlock, fields);
}
// The levels of the two nodes on the potential board of hero 1001; the fixture gives each node a
// maximum of 3.
std::string board(std::string_view first, std::string_view second) {
    return fmt::format(
        "potentials {{ list {{ potential_id: 1001 nodes {{ list {{ node: 1 level: {} }} list {{ node: 2 level: {} }} "
        "}} }} }}",
        first, second);
}
// A mission with one goal that needs 2, so a current of 2 fulfils it and 1 does not.
std::string mission(std::string_view fields, std::string_view current) {
    return fmt::format("list {{ {} complete_list {{ list {{ num: 2 current: {} }} }} }}", fields, current);
}

// Equipment 11 and 12 go into slot 1 and are of quality 30 and 10; 15 and 16 go into slots 5 and 6.
const Case kCases[] = {
    {1, {.missions = mission("mission_type: <2|1>", "<2|1>")}, MissionComplete, 2},
    {2, {.missions = mission("mission_id: <101|102>", "<1|2>")}, MissionAccepted, 101},
    {3, {.guides = "list { guide_id: 9 guide_status: <2|1> }"}, AfterGuide, 9},
    {4, {.scores = "list { enemy_team_id: <9|8> score: <0|-1> }"}, Pass, 9},
    {5, {.scores = "list { enemy_team_id: 9 score: <-1|-2|1> }"}, OpenPass, 9},
    {6, {.items = stones("1", "<BAG|BUY_BACK>")}, Item, kStone},
    {7, {.guns = "list { id: 1 gun_id: <5000|5001> star: 1 }"}, Gun, 5000},
    {110, {.player = "game_module_close: <4|2|1048576>"}, Level},
    {103, {.items = spare("item_id: <4000|11>"), .guides = "list { guide_id: 115 guide_status: <2|1> }"}},
    {107, {.items = stones("<9|8>"), .heroes = hero("level: <2|1> <" + board("2", "0") + "|>")}},
    {131, {.items = stones("99"), .heroes = hero("level: <2|1> " + board("<3|2>", "<2|3>"))}},
    {132,
     {.items = stones("<6|5>"), .heroes = hero("level: <3|2> open_potential: <1001|1002> " + board("<3|2>", "0"))}},
    {126, {.player = "factory_lv: <5|4>"}},
    {128, {.guns = "list { id: 1 gun_id: <5001|5000> star: 1 }"}},
    {130, {.scores = "list { enemy_team_id: 1005 score: <1|0> }"}},
    {156, {.scores = "list { enemy_team_id: <1010|1005> score: 1 }"}},
    {134, {.items = stones("<20|19>"), .guns = "list { id: 1 gun_id: <5000|5001|5015> star: <1|2> }"}, Special, 3},
    {135,
     {.items = spare("item_id: <12|15> use_level: <45|44|51>"),
      .heroes = hero("equip_list { list { item_id: 11 use_level: 50 } }", "<1|0>")}},
    {135, {.heroes = hero("equip_list { list { item_id: 11 use_level: <45|44> equip_info { temp_item: <3|0> } } }")}},
    {136, {.items = spare("item_id: <15|16>"), .heroes = hero("equip_special_1: <0|15>", "<1|0>")}, Special, 5},
    {145, {.items = spare("item_id: 16"), .heroes = hero("equip_special_1: 15 equip_special_2: <0|16>")}, Special, 6},
    {137, {.time = "<20 0|19 59|20 31>"}},
    {143, {.time = "<21 30|21 31|20 29>"}},
    {138, {.player = "bullet_shell: <600|599>", .heroes = hero()}},
    {141, {.items = stones("<4|3>"), .heroes = hero("equip_list { list { item_id: <11|12> } }")}},
    {142,
     {.player = "money: <100|99>",
      .items = stones("<2|1>"),
      .heroes = hero("equip_list { list { item_id: 11 } } equip_pos_list { list { pos: <1|2> lv: <1|2> } }")}},
    {170,
     {.items = stones("<3|2>"),
      .heroes =
          hero("equip_list { list { item_id: <11|12> equip_info { refine_stone: 7000 refine_stone_cost: 3 } } }")}},
    {146, {.player = "carrier_energy: <30|29>", .carriers = "list { id: 1 level: <1|2> }"}},
    {148, {.items = stones("<8|7>", "<CARRIER_PIECE|BAG>")}},
    {157, {.player = "level: <12|11>", .missions = mission("mission_type: <1|2>", "<2|1>")}},
    {158,
     {.player = "factory_gold: <100|99> factory_crystal: <100|99> factory_copper: <100|99> factory_iron: <100|99>"}},
    {162, {.items = stones("<13|12>"), .heroes = "list { id: 1 mercenary_id: 1301 unlock: <0|1> }"}},
    {163, {.items = stones("<14|13>")}},
    {164, {.items = stones("<15|14>")}},
    {179, {.items = stones("<16|15>")}},
    {169, {.player = "level: <13|12> power: <500|499> power_level: <0|1>"}},
    {171, {.player = "league_id: <1|0>", .league = "league_boss_monster_id: <1|0>"}},
    {172, {.items = stones("<40|39>"), .guns = "list { id: 1 gun_id: <5000|5015> star: 1 }"}},
    {173, {.heroes = hero(), .guns = "list { id: 1 gun_id: <5000|5001> star: 1 id_hero: <1|0> }"}},
    {175, {.player = "level: <25|24>", .flags = "level_rewards: <3|4>"}},
};

/// Takes the first value of every choice but for the `spoilt`-th of all later values, which it counts down.
std::string choose(std::string text, int& spoilt) {
    // Each choice ends at the first '>' after its '<', so choices cannot be nested.
    for (auto open = text.find('<'); open != std::string::npos; open = text.find('<')) {
        const auto length = text.find('>') - open;
        // The added bar ends the last value as well. Without it an empty last value, as in "<x|>",
        // would not be read as a value and so never be tried.
        std::istringstream values(text.substr(open + 1, length - 1) + '|');
        std::string chosen;
        std::getline(values, chosen, '|');
        for (std::string other; std::getline(values, other, '|');) {
            // With "<a|b|c>" and a count of 2, b takes it to 1 and c to 0, so c is chosen. A count
            // of 0 goes straight below zero and never hits, which leaves all the first values.
            if (--spoilt == 0) chosen = other;
        }
        text.replace(open, length + 1, chosen);
    }
    return text;
}

class GuideRulesTest : public support::KitTest {
protected:
    GuideRulesTest() {
        // Step 135 has two cases and so adds two rows, which agree because both cases have the
        // same trigger and condition.
        for (const auto& each : kCases) {
            tables.add("guide", {{"guide_id", each.step},
                                 {"trigger_type", static_cast<int>(each.trigger)},
                                 {"trigger_condition", each.condition}});
        }
        addHeroRows();
        addEquipmentRows();
        addArsenalRows();
        // Activity 4 runs from 20:00 for 30 minutes and activity 5 from 20:30 for 60. The closing
        // minute still counts: step 143 is due at 21:30 and no longer at 21:31.
        tables.add("activities", {{"id", 4}, {"everyday_time", "20,0"}, {"keep_time", 30}});
        tables.add("activities", {{"id", 5}, {"everyday_time", "20,30"}, {"keep_time", 60}});
        tables.add("functionguide", {{"game_id", static_cast<int>(Module::MISSION_DAILY)}, {"open_lv", 12}});
        tables.add("functionguide", {{"game_id", static_cast<int>(Module::TEAM_TITLE)}, {"open_lv", 13}});
        tables.load();
    }

    void addHeroRows() {
        tables.add("monster", {{"id", 0}});
        for (const int id : {1001, 1301, 1401, 1501, 1601}) {
            // The price in pieces follows from the id: 1301 costs 13, 1401 costs 14, 1501 costs 15
            // and 1601 costs 16, the counts of steps 162, 163, 164 and 179.
            tables.add("mercenary", {{"id", id}, {"hero_type", id}, {"piece_id", kStone}, {"piece_count", id / 100}});
        }
        for (const int node : {1, 2}) {
            // The price of a node grows by 2 with each level: at level 2 it is 5 + 2 * 2 = 9, so
            // step 107 is due with 9 stones and not with 8.
            tables.add("potential_node", {{"potential_id", 1001},
                                          {"node", node},
                                          {"hero_lv", 2},
                                          {"max_up", 3},
                                          {"item_id1", kStone},
                                          {"item_count1", 5},
                                          {"count_grow1", 2}});
        }
        // Both prices are in the same stone, yet step 132 is due with 6 of them: the 1 and the 6
        // are not added up.
        tables.add("potential", {{"potential_id", 1001},
                                 {"hero_lv", 3},
                                 {"item_id1", kStone},
                                 {"item_count1", 1},
                                 {"item_id2", kStone},
                                 {"item_count2", 6}});
        tables.add("battle_effectiveness", {{"lv", 1}, {"power", 500}});
    }

    void addEquipmentRows() {
        for (const int id : {11, 12, 15, 16}) {
            tables.add(
                "item",
                {{"item_id", id}, {"quality", id == 11 ? 30 : 10}, {"tab_type", static_cast<int>(BagTabType::EQUIP)}});
            tables.add("equip", {{"id", id},
                                 {"equip_pos", id < 15 ? 1 : id - 10},
                                 {"update_id", 20},
                                 {"need_piece_id", kStone},
                                 {"need_piece_count", 4}});
        }
        // The row of level 2 holds the price of reaching it, so step 142 wants a slot that is
        // still at level 1, 2 stones and 100 money.
        tables.add("equip_pos_up", {{"pos", 1}, {"lv", 2}, {"stone_id", kStone}, {"stone_count", 2}, {"money", 100}});
    }

    void addArsenalRows() {
        for (const int star : {1, 2}) {
            for (const int id : {5000, 5001, 5015}) {
                // Gun 5001 is not a main gun and 5015 is of another group, which is what rules
                // them out for step 134. The price is 40 at star 1 and 20 at star 2, the counts of
                // steps 172 and 134.
                tables.add("gun", {{"id", id},
                                   {"star", star},
                                   {"is_main", id == 5001 ? 0 : 1},
                                   {"gun_group_type", id == 5015 ? 4 : 3},
                                   {"piece_id", kStone},
                                   {"need_exp", 40 / star}});
            }
        }
        tables.add("monster", {{"id", 1}});
        tables.add("carrier", {{"id", 1}, {"star", 1}, {"quality", 10}, {"piece_id", kStone}, {"need_exp", 8}});
        tables.add("carrier_exp", {{"lv", 1}, {"gold", 30}});
    }

    /// False when the case has fewer values that spoil it.
    bool become(const State& state, int spoilt) {
        // Kept before the picks below count the number down.
        const bool intact = spoilt == 0;
        // All the texts share the one count, so a number picks a single value out of the whole
        // state and not one in each text.
        const auto pick = [&](const std::string& text) { return choose(text, spoilt); };
        auto& session =
            logIn({pick(state.player), pick(state.flags), pick(state.items), pick(state.heroes), pick(state.guns)});
        session.carrier().setCarrierList(msg(pick(state.carriers)));
        session.mission().setAcceptedData(msg(pick(state.missions)));
        session.pass().setData(msg(pick(state.scores)));
        session.league().setLeagueInfo(msg(pick(state.league)));
        session.guide().setData(msg(pick(state.guides)));
        // Without a time both stay 0, and midnight lies outside both activities.
        int hour = 0;
        int minute = 0;
        std::istringstream(pick(state.time)) >> hour >> minute;
        session.comm().updateServerTime((hour * 60 + minute) * 60);
        // A count still above zero was larger than the number of other values, so nothing was
        // swapped and the caller has tried them all.
        return intact || spoilt <= 0;
    }

    support::TableFixture tables;
};

TEST_F(GuideRulesTest, AStepIsDueOnlyWhileAllItsConditionsHold) {
    for (const auto& each : kCases) {
        // Round 0 is the intact state. The loop ends with the first number that finds no value, so
        // a value added to a case is tried without further changes.
        for (int spoilt = 0; become(each.state, spoilt); ++spoilt) {
            EXPECT_EQ(state::guide().checkGuideById(each.step), spoilt == 0)
                << "step " << each.step << " with other value " << spoilt;
        }
    }
}

TEST_F(GuideRulesTest, MissingRowsAndRecordsFailARule) {
    // Has rows for the steps and nothing else, so a rule that looks up a hero, a gun or a price
    // finds none and has to answer no.
    support::TableFixture bare;
    for (const auto& each : kCases) bare.add("guide", {{"guide_id", each.step}, {"trigger_type", 4}});
    bare.load();
    logIn();
    for (const auto& each : kCases) {
        if (each.trigger == Special) {
            EXPECT_FALSE(state::guide().checkGuideById(each.step)) << each.step;
        }
    }
}

// The gun that a step makes, or the hero whom it buys, is had already: the step ends instead of starting.
TEST_F(GuideRulesTest, OwningWhatAStepLeadsToEndsIt) {
    // The last record has neither the shells nor the hero unlocked: the id of the bought hero is
    // enough to end step 138.
    const std::pair<int, support::SessionRecords> cases[] = {
        {172, {.guns = "list { id: 1 gun_id: 5015 star: 1 }"}},
        {138, {.player = "bullet_shell: 600 buy_mercenary_id: 1001", .heroes = hero()}},
        {138, {.player = "buy_mercenary_id: 1001", .heroes = hero("", "0")}},
    };
    for (const auto& [step, records] : cases) {
        logIn(records);
        EXPECT_EQ(state::guide().checkGuide(step), std::nullopt) << step;
        // The step was never started, yet it counts as ended and not merely as not due.
        EXPECT_TRUE(state::guide().isGuideEndById(step)) << step;
    }
}

}  // namespace
}  // namespace korvane
