/*
 * Checks how the stage, event, mission and factory managers answer after login lists, pushes,
 * replies and local writes, and how often they tell their followers. PassState, ActivityState,
 * MissionState and FactoryState are one fixture under four names, so the tests are grouped by
 * manager while using the same helpers. A test that needs table rows adds them, calls
 * tables.load() and only then gives the manager its records as protobuf text through msg(). Lists
 * of writes run in order on one session, so a row often starts from what the row before it left,
 * and moving it changes what is expected.
 */
#include <functional>

#include "app/comm/PassRules.h"
#include "app/config/Module.h"
#include "app/global/ActivityManager.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/MissionManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "tests/app/global/StateTest.h"

namespace korvane {
namespace {

using PassState = StateTest;
using ActivityState = StateTest;
using MissionState = StateTest;
using FactoryState = StateTest;
using testing::ElementsAreArray;
using testing::Pair;

// A handle outlives a new list: kept is taken after the first setData, yet it shows the score that
// the push brings after the second one. Its max_win stays 3 because the push does not carry that
// field.
TEST_F(PassState, APushMergesIntoHeldStagesAndANewListDoesNotCountTwice) {
    for (const int id : {1000, 1001, 2100, 2101}) tables.add("enemyteam", {{"team_id", id}, {"map_id", 101}});
    tables.load();
    auto& pass = state::pass();
    const auto stages =
        msg("list { enemy_team_id: 1000 } list { enemy_team_id: 2100 score: -1 max_win: 3 }"
            "list { enemy_team_id: 1001 } list { enemy_team_id: 1002 } list { enemy_team_id: 2101 }");
    pass.setData(stages);
    const auto kept = pass.getScore(2100);
    pass.setData(stages);
    // Stage 7 was in neither list, and a push does not add it, so the count below stays at five.
    pass.changeData(msg("list { enemy_team_id: 2100 score: 2 } list { enemy_team_id: 7 }"));
    EXPECT_EQ(std::tuple(kept->score(), kept->max_win(), pass.getAllScores().size()), std::tuple(2, 3, 5));
    // Places follow the list and not the ids: 2100 comes before 1001. Stages 1000 and 2101 get
    // none although their rows name the same map, and 1002 has no row. If the second list went on
    // counting from the first, the places would run past 2.
    EXPECT_THAT(pass.getDataIndex().at(101).places, ElementsAre(Pair(1001, 2), Pair(2100, 1)));
}

// A box's claim and a mark that moves say so once through the boxes' own change; a mark that the box has already, one
// of a claimed box and one of a chapter not held say nothing.
TEST_F(PassState, EachMarkThatMovesABoxSaysSoOnce) {
    auto& pass = state::pass();
    pass.setData(msg("list { enemy_team_id: 1001 } list { enemy_team_id: 1002 }"));
    // The rows build on each other: the second is silent only because the first has earned the
    // box, and the sixth only because the fifth has claimed it.
    const ToldWrite writes[] = {
        {"a box earned", [&] { pass.markEarned(1001, 1, true); }, 1},
        {"the same mark again", [&] { pass.markEarned(1001, 1, true); }, 0},
        {"a box not earned, as it was", [&] { pass.markEarned(1001, 2, false); }, 0},
        {"a box earned no longer", [&] { pass.markEarned(1001, 1, false); }, 1},
        {"a claim", [&] { pass.claimBox(1001, 2); }, 1},
        {"a mark of the claimed box", [&] { pass.markEarned(1001, 2, false); }, 0},
        {"a claim in a chapter not held", [&] { pass.claimBox(7, 1); }, 0},
        {"a mark in a chapter not held", [&] { pass.markEarned(7, 1, true); }, 0},
    };
    expectEachTold(pass.boxes_changed, writes);
    // Box 1 was earned and then taken back. Box 2 was claimed without having been earned, and the
    // later mark with false does not undo that, so a claim outranks the marks.
    const auto& first = *pass.getScore(1001);
    EXPECT_EQ(std::tuple(boxStatus(first, 1), boxStatus(first, 2)),
              std::tuple(BoxStatus::NotEarned, BoxStatus::Claimed));
}

// The stages and the sweep target are written only through the manager, and each write says so, whatever brought it:
// a login's list as a push does, a sweep's gain only when it is the target's item.
TEST_F(PassState, EachWriteOfTheStagesAndOfTheSweepTargetSaysSo) {
    auto& pass = state::pass();
    // A push carries a list and a reply a single stage, but a reply too alters only what is held:
    // for stage 7 there is nothing to write and so nothing to tell.
    const ToldWrite stages[] = {
        {"a login's list", [&] { pass.setData(msg("list { enemy_team_id: 1001 } list { enemy_team_id: 1002 }")); }, 1},
        {"a push", [&] { pass.changeData(msg("list { enemy_team_id: 1001 score: 3 }")); }, 1},
        {"a reply", [&] { pass.mergeScore(msg("enemy_team_id: 1002 score: 1")); }, 1},
        {"a reply of a stage not held", [&] { pass.mergeScore(msg("enemy_team_id: 7 score: 1")); }, 0},
    };
    expectEachTold(pass.changed, stages);
    EXPECT_EQ(std::tuple(pass.getScore(1001)->score(), pass.getScore(1002)->score()), std::tuple(3, 1));

    const ToldWrite target[] = {
        {"a gain with no target", [&] { pass.gatherWipe(21, 2); }, 0},
        {"a target set", [&] { pass.setWipeInfo(21, 5); }, 1},
        {"a gain of the target's item", [&] { pass.gatherWipe(21, 2); }, 1},
        {"a gain of another item", [&] { pass.gatherWipe(22, 9); }, 0},
        {"a second gain", [&] { pass.gatherWipe(21, 4); }, 1},
    };
    expectEachTold(pass.wipe_changed, target);
    // Only the gains made while the target stood and of its own item add up: 2 + 4 = 6, without
    // the 9 of item 22. The 5 given with the target does not cap the sum.
    EXPECT_EQ(pass.getWipeInfo()->done_num, 6);
    // Without arguments setWipeInfo clears the target, which is told like any other write.
    // getWipeInfo then tests false, so a reader has to check it before asking for done_num.
    expectEachTold(pass.wipe_changed, std::array{ToldWrite{"the target cleared", [&] { pass.setWipeInfo(); }, 1}});
    EXPECT_FALSE(pass.getWipeInfo());
}

// A score of -2 reads as locked and -1 as open. Chapters go by map id, not by the order of the
// list: 101 counts because its first stage, 2 at index 1, is won; 102 begins with the locked stage
// 5, which ends the walk and becomes first_locked. Chapter 103 is left out although its stage 7 is
// open, and the locked stage 1 does not end 101 because it is not the first there.
TEST_F(PassState, ChaptersEndBeforeTheFirstThatIsLocked) {
    std::string stages;
    // The element type is deduced from the first entry alone, so that one must keep its std::tuple
    // while the others can be bare braces.
    for (const auto& [id, map, index, score] : {std::tuple{7, 103, 1, -1},
                                                {1, 101, 2, -2},
                                                {2, 101, 1, 3},
                                                {3, 101, 0, 3},
                                                {4, 100, 1, 3},
                                                {5, 102, 1, -2}}) {
        tables.add("enemyteam", {{"team_id", id}, {"index", index}});
        stages +=
            fmt::format("list {{ enemy_team_id: {} map_id: {} score: {} type: PASS_TYPE_HERO_BOSS }}", id, map, score);
    }
    // Map 100 has no row, which keeps stage 4 out of the campaign although it is won and its map
    // would come first.
    for (const int map : {101, 102, 103}) tables.add("map", {{"map_id", map}});
    tables.load();
    state::pass().setData(msg(stages));
    const auto campaign = state::pass().initScores(PassKind::Elite);
    EXPECT_THAT(campaign.map_ids, ElementsAre(101));
    // Places follow the index of the row: stage 2 at index 1 precedes stage 1 at index 2. Stage 3
    // has index 0 and gets no place.
    EXPECT_THAT(campaign.places, ElementsAre(Pair(1, 2), Pair(2, 1)));
    EXPECT_EQ(campaign.first_locked->enemy_team_id(), 5);
    EXPECT_THAT(state::pass().initScores(PassKind::Story).chapters, IsEmpty());
}

TEST_F(PassState, DropsAreIndexedByItemAndBySlot) {
    for (const int id : {2001, 3501})
        tables.add("enemyteam", {{"team_id", id}, {"reward_list_text", "90,91,10000,90,1,91,92,1,5"}});
    // Pool 90 holds two items and pool 91 one. Of these only 7001 is an equip, which decides what
    // can be indexed by slot.
    for (const auto& [pool, item] : {std::pair{90, 7001}, {90, 4000}, {91, 4001}})
        tables.add("itemtreasure", {{"type", pool}, {"item_id", item}});
    tables.add("equip", {{"id", 7001}, {"equip_pos", 3}});
    tables.load();
    auto& pass = state::pass();
    pass.setData(
        msg("list { enemy_team_id: 2001 type: PASS_TYPE_HERO_BIG_BOSS } list { enemy_team_id: 2002 type: "
            "PASS_TYPE_HERO_BOSS }"
            "list { enemy_team_id: 3501 type: PASS_TYPE_NIGHTMARE }"));
    // ElementsAre is exact on a map, so item 4001 of pool 91 must not turn up. Stage 2002 has no
    // row to name its drops, and the nightmare stage 3501 is left to setDropTeamItems.
    EXPECT_THAT(pass.setDropItems(false), ElementsAre(Pair(4000, ElementsAre(2001)), Pair(7001, ElementsAre(2001))));
    // By slot the key is equip_pos: 7001 goes under 3, while 4000 has no equip row and drops out.
    EXPECT_THAT(pass.setDropItems(true), ElementsAre(Pair(3, ElementsAre(2001))));
    pass.setDropTeamItems();
    // Read after a second call. Stage 3501 stands twice under the item, so a reader must not take
    // the list for distinct stages; 2001, which drops the same item, is not in it.
    EXPECT_THAT(pass.setDropTeamItems().at(4000), ElementsAre(3501, 3501));
}

TEST_F(PassState, AClosedCampaignSaysWhyUnlessItsGateHasSaidSo) {
    std::vector<std::string> shown;
    global().hooks.message = [&](const std::string& text) { shown.push_back(text); };
    auto& pass = state::pass();
    pass.setData(msg("list { enemy_team_id: 2006 score: -2 }"));
    // The chain goes on only while the answers are false, so the three texts expected below also
    // prove that three questions were asked. Stage 2006 at -2 closes the campaign, and 2010 is not
    // held.
    EXPECT_FALSE(pass.isEliteOpen() || pass.isEliteOpen(2010) || pass.isEmengOpen());
    pass.changeData(msg("list { enemy_team_id: 2006 score: -1 }"));
    EXPECT_TRUE(pass.isEliteOpen());
    // The module gate counts as well as the stage: with PASS_ELITE shut, the open stage 2006 no
    // longer helps. This refusal adds no text, which keeps shown at three.
    global().hooks.is_module_open = [](Module module) { return module != Module::PASS_ELITE; };
    EXPECT_FALSE(pass.isEliteOpen());
    EXPECT_THAT(shown, ElementsAre("no elite", "not this elite", "no nightmare"));
}

TEST_F(PassState, StarConditionsAreWordedByKind) {
    tables.add("mercenary", {{"id", 1001}, {"name", "Ada"}});
    tables.add("enemyteam", {{"team_id", 1},
                             {"pass_condition", "win"},
                             {"stars_condition2", 1},
                             {"stars_argu2", 1001},
                             {"stars_condition3", 5}});
    tables.load();
    // The first condition is the row's pass_condition as it stands; the others are built from a
    // kind and an argument. Kind 1 takes a mercenary id and words it with the name, so 1001
    // becomes Ada. Kind 5 has no argument in this row and shows no number.
    EXPECT_THAT(PassManager::getStarConditions(1), ElementsAre("win", "with Ada", "five"));
    // A zero argument is not shown (kind 6 gives "six" for 0 and "six 2" for 2), and kind 3
    // ignores its 1. Kind 7 splits its argument by 60: 125 = 2 * 60 + 5, and the 5 is not padded.
    for (const auto& [kind, argument, text] : {std::tuple{3, 1, "three"},
                                               {5, 2, "five 2"},
                                               {6, 0, "six"},
                                               {6, 2, "six 2"},
                                               {7, 125, "2:5"},
                                               {9, 4, "nine 4"}}) {
        EXPECT_EQ(PassManager::makeStarCondition(kind, argument), text);
    }
}

TEST_F(ActivityState, EachFamilyOfEventsHasItsRuleForSomethingToClaim) {
    // The cases lean on these numbers: level 20 against a LEVEL_FUND param of 20 and 21, vip 3
    // against a VIP_BAG param of 3 and 4, 100 points against a value2 of 100 and 101. Meeting a
    // limit exactly is enough.
    state::player().setPlayerInfo(msg("level: 20 vip: 3 point: 100"));
    struct Case {
        std::string key, entries;
        int total;
        bool claimable;
    };
    // The families read the same fields differently. An exchange is open while value2 is below
    // value1 (2 against 3) and closed when they are equal, whereas VARI_MISSION is claimable once
    // value2 has reached value1. DAILY_PAY2 holds the total against value1 and passes despite a
    // param of 9; PASS_TIMES_HERO2 holds it against param and passes despite a value1 of 9.
    // LEVEL_FUND needs a total as well: the same entry passes with 1 and fails with 0.
    const Case cases[] = {
        {"ITEM_EXCHANGE6", "list { value1: 3 value2: 2 rewards { list { type_id: 2 num: 100 } } }", 0, true},
        {"ITEM_EXCHANGE", "list { value1: 3 value2: 3 }", 0, false},
        {"ITEM_EXCHANGE", "list { value1: 1 rewards { list { type_id: 2 num: 1 } list { type_id: 900 num: 1 } } }", 0,
         false},
        {"LOGIN_REWARD3", "", 0, true},
        {"LOGIN_REWARD3", "list { } list { score: 1 }", 0, false},
        {"LOGIN_REWARD7", "", 0, false},
        {"LEVEL_FUND", "list { param: 20 }", 1, true},
        {"LEVEL_FUND", "list { param: 20 }", 0, false},
        {"LEVEL_FUND", "list { param: 21 } list { score: -1 }", 1, false},
        {"VIP_BAG", "list { param: 3 value2: 100 }", 0, true},
        {"VIP_BAG", "list { param: 4 } list { value2: 101 } list { score: 1 }", 0, false},
        {"PASS_TIMES_HERO2", "list { param: 5 value1: 9 }", 5, true},
        {"TOTAL_PAY", "list { param: 6 } list { score: 1 }", 5, false},
        {"MONTH_TICKET", "list { score: 2 } list { score: 1 }", 0, true},
        {"MONTH_TICKET", "list { score: 2 }", 0, false},
        {"DAYDAY_PAY", "list { value1: 6 value2: 1 score: 5 } list { score: 6 }", 0, true},
        {"DAYDAY_PAY1", "list { score: 9 } list { value2: 6 score: -1 } list { score: 5 }", 0, false},
        {"DAILY_PAY2", "list { value1: 5 param: 9 }", 5, true},
        {"VARI_MISSION4", "list { value1: 2 value2: 2 }", 0, true},
        {"VARI_MISSION", "list { value1: 2 value2: 1 }", 0, false},
        {"TOP_TEN_LEVEL", "list { }", 0, false},
    };
    for (const auto& [key, entries, total, claimable] : cases) {
        // setData replaces the events, so a case is judged alone; a claimable event left from an
        // earlier row would make RedCheck true for the wrong reason. Doubled braces are fmt's
        // escape for the literal ones in the protobuf text.
        state::activity().setData(
            msg(fmt::format("list {{ k: '{}' total_score: {} config_list {{ {} }} }}", key, total, entries)));
        EXPECT_EQ(state::activity().RedCheck(), claimable) << key << ' ' << entries;
    }
}

TEST_F(ActivityState, ThreeEventsAnswerFromTheFlagsAlone) {
    for (const int id : {1, 2, 3}) tables.add("level_rewards", {{"id", id}, {"level", id * 10}});
    tables.load();
    const auto& activity = state::activity();
    state::player().setPlayerInfo(msg("level: 20 point: 888"));
    // Flags and server time are both written before the questions, since the answer for energy
    // depends on the two together. The offset is added to the fixture's clock, which stands at
    // noon, and not to the last server time.
    const auto answers = [&](const char* flags, int minutes_after_noon) {
        state::player().setPlayerFlag(msg(flags));
        state::comm().updateServerTime(clock.wallSeconds() + minutes_after_noon * 60);
        return std::array{activity.CanActivity("WEALTH"), activity.CanActivity("PLAYER_LEVEL_REWARD"),
                          activity.CanActivity("ENERGY_FREE")};
    };
    // At 12:59 the status 13 = 8 + 4 + 1 lacks the 2 that marks noon's energy as taken, so it is
    // still owed. With level_rewards at 1 a player of level 20 has a reward left; at 3 there is
    // none, for the row of id 3 asks for level 30.
    EXPECT_THAT(answers("wealth_status: 1 level_rewards: 1 energy_free_status: 13", 59), testing::Each(true));
    // The flags set just above still stand and the three answers were true, yet RedCheck is false:
    // this test gives the manager no events through setData.
    EXPECT_FALSE(activity.RedCheck());
    // At 14:00 nothing is marked as taken, so energy is refused for the hour; at 21:00 it is
    // refused for the 4.
    EXPECT_THAT(answers("wealth_status: 2 level_rewards: 3", 120), testing::Each(false));
    EXPECT_THAT(answers("wealth_status: 8 level_rewards: 3 energy_free_status: 4", 9 * 60), testing::Each(false));
}

// Two screens read one status but keep different hours and marks. 2 is noon's for both, 4 the
// hub's evening and 8 the welfare's evening, so at 21:30 a status of 8 closes the welfare and
// leaves the hub open.
TEST_F(ActivityState, TheHubsAndTheWelfaresFreeEnergyAreOwedInTheirOwnHours) {
    const auto& activity = state::activity();
    struct Case {
        int minutes_after_noon;
        int taken;
        bool hub, welfare;
    };
    for (const auto& [minutes, taken, hub, welfare] : {
             Case{30, 0, true, true},
             Case{30, 2, false, false},
             Case{90, 0, true, false},           // 13:30, the page's noon only
             Case{5 * 60 + 25, 0, false, true},  // 17:25, the welfare's afternoon only
             Case{8 * 60, 2, true, false},       // 20:00, the page's evening
             Case{8 * 60, 4, false, false},
             Case{9 * 60 + 30, 8, true, false},  // 21:30, the welfare's evening taken
             Case{9 * 60 + 30, 0, true, true},
         }) {
        state::player().setPlayerFlag(msg(fmt::format("energy_free_status: {}", taken)));
        state::comm().updateServerTime(clock.wallSeconds() + minutes * 60);
        EXPECT_EQ(activity.CanActivity("ENERGY_FREE"), hub) << minutes << ' ' << taken;
        // The welfare's answer is the one of singlePay(), which depends on the same flags and
        // server time as CanActivity.
        EXPECT_EQ(activity.singlePay(), welfare) << minutes << ' ' << taken;
    }
}

TEST_F(ActivityState, EveryWriteOfTheEventsSaysSoOnceAndAPushOverwritesOnlyAnEventThatIsHeld) {
    auto& activity = state::activity();
    std::vector<std::string> seen;
    const Object listener;
    // The events held, the month card's first score, and whether a card waits to be taken.
    activity.changed.connect(&listener, [&] {
        // The state is read inside the callback, so a signal sent before its write would record
        // the old score and fail the row.
        const auto* card = activity.event("MONTH_TICKET");
        seen.push_back(fmt::format("{} {} {}", activity.events().size(),
                                   card ? card->config_list().list(0).score() : -1, activity.RedCheck()));
    });
    // score is captured by value because the returned function runs after setScore has ended.
    // mutable_list(0) needs a first entry to exist, as it does in the month card.
    const auto setScore = [](int score) {
        return [score](LogicMsg_pb::Promotion& held) { held.mutable_config_list()->mutable_list(0)->set_score(score); };
    };
    // A push for an event not held adds nothing but still tells, so the third row repeats the
    // second's text. An edit of such an event returns false and is silent.
    const std::pair<std::function<void()>, std::vector<std::string>> writes[] = {
        {[&] { activity.setData(msg("list { k: 'MONTH_TICKET' config_list { list { score: 1 } } }")); }, {"1 1 true"}},
        {[&] { activity.ChangeNotice(msg("k: 'MONTH_TICKET' config_list { list { score: 2 } }")); }, {"1 2 false"}},
        {[&] { activity.ChangeNotice(msg("k: 'LOGIN_REWARD'")); }, {"1 2 false"}},
        {[&] { EXPECT_TRUE(activity.editEvent("MONTH_TICKET", setScore(1))); }, {"1 1 true"}},
        {[&] { EXPECT_FALSE(activity.editEvent("LOGIN_REWARD", setScore(1))); }, {}},
    };
    for (const auto& [write, said] : writes) {
        seen.clear();
        write();
        EXPECT_EQ(seen, said);
    }
}

TEST_F(MissionState, CompleteMissionsComeFirstAndOneWithoutAConditionIsNotComplete) {
    auto& missions = state::mission();
    // Mission 5 is complete with 3 of 3 and 4 with 4 of 3, so going past the number counts too.
    // Mission 3 stops at 2 of 3, and 2 and 6 have no condition at all.
    missions.setAcceptedData(
        msg("list { mission_id: 1 mission_type: 2 complete_list { list { num: 1 current: 1 } } }"
            "list { mission_id: 3 mission_type: 1 complete_list { list { num: 3 current: 2 } list { } } }"
            "list { mission_id: 5 mission_type: 1 complete_list { list { num: 3 current: 3 } } }"
            "list { mission_id: 4 mission_type: 1 complete_list { list { num: 3 current: 4 } } }"
            "list { mission_id: 2 mission_type: 1 } list { mission_id: 6 mission_type: 7 }"));
    const auto id = &LogicMsg_pb::MissionInfo::mission_id;
    // Type goes first, then complete before incomplete, then the id: type 1 gives 4, 5, 2, 3, and
    // mission 1 of type 2 is last although complete. Mission 6 of type 7 is left out.
    EXPECT_THAT(each(missions.getAllMission(), id), ElementsAre(4, 5, 2, 3, 1));
    // Here the complete ones also lead, but both groups keep the order of the list, so 5 precedes
    // 4. The incomplete ones below keep it too and include type 7.
    EXPECT_THAT(each(missions.getMissionByType(1), id), ElementsAre(5, 4, 3, 2));
    EXPECT_THAT(each(missions.getUnCompleteMission(), id), ElementsAre(3, 2, 6));
    EXPECT_EQ(missions.getDailyMissionNum(), 4);

    missions.setFinishedData(msg("array: [1, 2]"));
    // A second finished list replaces the first, so 1 and 2 are gone.
    missions.setFinishedData(msg("array: [9]"));
    EXPECT_THAT(missions.finishedIds(), ElementsAre(9));
}

// Each write that changes the missions says so once; one that finds nothing to change says nothing.
TEST_F(MissionState, EachWriteThatChangesTheMissionsSaysSoOnce) {
    auto& missions = state::mission();
    int told = 0;
    const Object listener;
    missions.changed.connect(&listener, [&] { ++told; });
    // held lists the ids after the write, so a row checks the result along with the signal.
    // putMissions brings 3 and the already held 1: only 3 is added, and one signal covers both.
    const struct {
        const char* what;
        std::function<void()> write;
        int told;
        std::vector<int> held;
    } writes[] = {
        {"a login's list",
         [&] { missions.setAcceptedData(msg("list { mission_id: 1 } list { mission_id: 2 }")); },
         1,
         {1, 2}},
        {"a login's finished ones", [&] { missions.setFinishedData(msg("array: [7]")); }, 1, {1, 2}},
        {"a change", [&] { missions.updateMission(msg("mission_id: 2 star: 3")); }, 1, {1, 2}},
        {"a change of one not held", [&] { missions.updateMission(msg("mission_id: 9")); }, 0, {1, 2}},
        {"new ones", [&] { missions.putMissions(msg("list { mission_id: 3 } list { mission_id: 1 }")); }, 1, {1, 2, 3}},
        {"a removal", [&] { missions.removeMissions(msg("array: [3, 9]")); }, 1, {1, 2}},
        {"a removal of none held", [&] { missions.removeMissions(msg("array: [9]")); }, 0, {1, 2}},
        {"a claim", [&] { EXPECT_TRUE(missions.finishMission(1, true)); }, 1, {2}},
        {"a claim of one not held", [&] { EXPECT_FALSE(missions.finishMission(1, true)); }, 0, {2}},
    };
    for (const auto& write : writes) {
        told = 0;
        write.write();
        EXPECT_EQ(told, write.told) << write.what;
        EXPECT_THAT(each(missions.acceptedMissions(), &LogicMsg_pb::MissionInfo::mission_id),
                    ElementsAreArray(write.held))
            << write.what;
    }
    EXPECT_EQ(missions.getMissionInfoById(2)->star(), 3);
    // The claim put 1 among the finished ones, ahead of the 7 that was there before. Mission 3 was
    // only removed and does not count as finished.
    EXPECT_THAT(missions.finishedIds(), ElementsAre(1, 7));
}

// The base's screen and the city read the one record: every record taken says so, and the answer of a collect or a
// boost, which brings no lines, keeps those held.
TEST_F(FactoryState, EveryRecordTakenSaysSoAndOnlyAWholeOneReplacesTheLines) {
    auto& factory = state::factory();
    std::string told;
    const Object listener;
    factory.changed.connect(&listener, [&] {
        const auto* mine = factory.build_infor(3);
        told += fmt::format("{} {} {};", mine ? mine->res_count() : -1, factory.build_line().list_size(),
                            factory.hasBoxWaiting());
    });
    EXPECT_FALSE(factory.has());
    factory.setData(
        msg("main_building { } lines { list { can_collect: 1 } list { } } "
            "sub_buildings { list { building_id: 1001 res_count: 7 } }"));
    factory.setBuildings(msg("main_building { } sub_buildings { list { building_id: 1001 res_count: 0 } }"));
    factory.setData(msg("sub_buildings { list { building_id: 1004 res_count: 9 } }"));
    // setBuildings lowers the stock to 0 and keeps the two lines; the last setData brings neither
    // lines nor building 1001, hence -1 and 0. build_infor(3) finds 1001 but not 1004, though
    // either is first in its list, so it does not go by position.
    EXPECT_EQ(told, "7 2 true;0 2 true;-1 0 false;");
    // A record without main_building still counts as held, while build_infor(1) finds nothing in
    // it, so the pointer has to be tested even after has().
    EXPECT_TRUE(factory.has());
    EXPECT_EQ(factory.build_infor(1), nullptr);
}

TEST_F(FactoryState, AMineIsWorthEmptyingFromATenthAndAnEmptySlotEndsTheSearch) {
    tables.add("building", {{"building_id", 1000}, {"lv", 1}});
    tables.add("building", {{"building_id", 1002}, {"lv", 1}, {"max_capacity", 245}});
    tables.load();
    auto& factory = state::factory();
    const auto answers = [&] {
        // No index is folded into 0 here; the indexes found below are 1 and 4.
        return std::tuple(factory.isResGet(), factory.isResGetGuide(), factory.indexGetRes().value_or(0));
    };
    const auto stock = [&](int count) {
        factory.setData(msg(fmt::format(
            "main_building {{ }} sub_buildings {{ list {{ building_id: 1003 }} list {{ building_id: 1001 }}"
            "list {{ building_id: 1000 lv: 1 res_count: 9 }} list {{ building_id: 1002 lv: 1 res_count: {} }} }}",
            count)));
        return answers();
    };
    EXPECT_EQ(answers(), std::tuple(false, false, 0));
    // A tenth of 245 is 24.5, so 24 is too little and 25 is enough. Building 1000 has no
    // max_capacity in its row, and its 9 in stock does not make isResGet true.
    EXPECT_EQ(stock(24), std::tuple(false, false, 1));
    EXPECT_EQ(stock(25), std::tuple(true, true, 4));
    // 1002 is now the only building listed. Its 99 is well past a tenth and a line can be
    // collected, so isResGet holds, yet the guide's answer is false and no index is found.
    factory.setData(
        msg("main_building { } lines { list { can_collect: 1 } } sub_buildings { list { building_id: 1002 lv: 1 "
            "res_count: 99 } }"));
    EXPECT_EQ(answers(), std::tuple(true, false, 0));
}

}  // namespace
}  // namespace korvane
