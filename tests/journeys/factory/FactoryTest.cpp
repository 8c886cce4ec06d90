// The factory base against the sandbox, from the city's factory: a mine's store collected, a boost bought, a mine
// raised at once, the main building's upgrade started and finished for diamonds.

#include <limits>

#include "app/config/Config.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/PlayerManager.h"
#include "app/net/MsgControl.h"
#include "app/text/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/CellView.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "sandbox/core/Records.h"
#include "sandbox/features/factory/Factory.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/ListFilling.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

constexpr int kStoneMine = 1001;
/// Seconds in which the base has surely asked for its record again.
constexpr double kPoll = 5.5;

class FactoryJourney : public BilingualJourney {
protected:
    FactoryJourney() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::FactoryInfo factory() {
        LogicMsg_pb::FactoryInfo copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = sandbox::factoryOf(role); });
        return copy;
    }
    LogicMsg_pb::BuildingInfo mine(int id) {
        const auto held = factory();
        for (const auto& building : held.sub_buildings().list()) {
            if (building.building_id() == id) return building;
        }
        return {};
    }
    std::int64_t owned(int item) { return sandbox.amountOwned(kVeteran, item); }
    void enterBoxLines() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_factory");
        player.expectScene("FactoryScene").wait(1);
        player.tap("panel_res_1/bulid").tap("panel_res_1/panel_bt/bt_submit_3");
        player.expectScene("BoxScene").wait(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, FactoryJourney, support::kBothLanguages, support::languageName);

TEST_P(FactoryJourney, CollectBoostRaiseAndFinishAnUpgrade) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    snapshot("factory");

    // The quarry holds a third of its store, which is worth collecting.
    const int stored = mine(kStoneMine).res_count();
    ASSERT_GT(stored, 0);
    const auto stones = owned(10000);
    player.tap("panel_res_3/bt_res").wait(0.3);
    snapshot("factory-collect");
    player.wait(1);
    EXPECT_EQ(owned(10000), stones + stored);
    EXPECT_EQ(mine(kStoneMine).res_count(), 0);
    player.expectText("panel_right/img_bg_2/text", "0").expectGone("panel_res_3/bt_res");

    // Held, an ore's entry tells what it is, in a tip of its own width, as high as its lines.
    const auto ore = csv<ItemRow>(10000);
    player.press("panel_right/img_bg_2/touch").wait(0.5);
    const auto box = player.find<Node>("bubble/box");
    EXPECT_EQ(box->size(), Size(200, box->children().front()->size().height + 30));
    player.expectText(ore->name()).expectText(ore->des1());
    snapshot("factory-ore-tip");
    player.release().expectGone("bubble");

    // The menu of the quarry: a boost, then a level.
    player.tap("panel_res_3/bulid").expectShown("panel_res_3/panel_bt");
    player.accept("panel_res_3/panel_bt", "hero_3/kuanggong", "the open menu stands in front of the miner beside it");
    snapshot("factory-menu");
    player.tap("panel_res_3/panel_bt/bt_submit_1").expectShown("FactorySpeed");
    snapshot("factory-speed");
    player.tap("FactorySpeed/bt_sure").expectGone("FactorySpeed").wait(0.5);
    EXPECT_GT(mine(kStoneMine).speed_yield(), 0);
    // A boost is refused while the mine's record has one, also once its end has passed before the record is asked
    // for again.
    const int boosted = mine(kStoneMine).speed_yield();
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& held : *sandbox::factoryOf(role).mutable_sub_buildings()->mutable_list()) {
            if (held.building_id() == kStoneMine) held.set_speed_yield_end(role.world.now() + 2);
        }
    });
    const auto polls = sandbox.requests(GameCmd_pb::GET_FACTORY_INFO).size();
    player.waitFor("the record asked for",
                   [&] { return sandbox.requests(GameCmd_pb::GET_FACTORY_INFO).size() > polls; });
    player.wait(2.6).tap("panel_res_3/bulid").tap("panel_res_3/panel_bt/bt_submit_1");
    player.expectTextContaining("toast", LANG("FACTORY_SPEED", {{"value", boosted}}));
    player.expectGone("FactorySpeed");
    player.tap("panel_res_3/bulid").tap("panel_res_3/panel_bt/bt_submit_2").expectShown("FactoryUpgrade");
    snapshot("factory-detail");
    player.tap("FactoryUpgrade/bt_close").expectGone("FactoryUpgrade");
    const int level = mine(kStoneMine).lv();
    player.tap("panel_res_3/bulid").tap("panel_res_3/panel_bt/bt_submit_3").expectShown("FactoryUpgrade");
    player.tap("FactoryUpgrade/panel_buttom/bt_2").expectGone("FactoryUpgrade").wait(0.5);
    EXPECT_EQ(mine(kStoneMine).lv(), level + 1);

    // Refused while a finished box waits on a line.
    player.tap("panel_res_1/bulid").tap("panel_res_1/panel_bt/bt_submit_2").wait(0.3).expectGone("FactoryUpgrade");
    sandbox.edit(kVeteran,
                 [](Role& role) { sandbox::factoryOf(role).mutable_lines()->mutable_list(0)->set_can_collect(0); });
    player.wait(kPoll);

    // The main building's upgrade runs on the clock; its bar opens the upgrade, which finishes it for diamonds.
    player.tap("panel_res_1/bulid").tap("panel_res_1/panel_bt/bt_submit_2").expectShown("FactoryUpgrade");
    snapshot("factory-up");
    const int main_level = factory().main_building().lv();
    player.tap("FactoryUpgrade/panel_buttom/bt_2").expectGone("FactoryUpgrade").wait(1.5);
    EXPECT_TRUE(factory().main_building().is_lv_up_ing());
    player.expectShown("panel_res_1/loading");
    player.tap("panel_res_1/bulid").expectShown("FactoryUpgrade/panel_buttom_speed");
    snapshot("factory-upgrading");
    player.tap("FactoryUpgrade/panel_buttom_speed/bt_1").expectGone("FactoryUpgrade").wait(1);
    EXPECT_EQ(factory().main_building().lv(), main_level + 1);
    player.expectGone("panel_res_1/loading");

    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(FactoryJourney, AMenusButtonsComeBackToTheSamePlacesHoweverOftenItOpensAndCloses) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    const auto places = [&] {
        std::vector<engine::Vec2> found;
        for (int button = 1; button <= 3; ++button) {
            found.push_back(player.find(fmt::format("panel_res_1/panel_bt/bt_submit_{}", button))->pos());
        }
        return found;
    };
    player.tap("panel_res_1/bulid").wait(1).expectShown("panel_res_1/panel_bt");
    const auto open = places();
    snapshot("factory-main-menu");
    // Closed by the ground and by another building, and opened again at once or later; the building itself leaves
    // its menu open.
    for (const auto* closer : {"touch_bg", "panel_res_2/bulid"}) {
        player.tap(closer).wait(0.1).tap("panel_res_1/bulid").wait(1);
        EXPECT_EQ(places(), open) << closer;
    }
    player.tap("panel_res_1/bulid").wait(1).expectShown("panel_res_1/panel_bt");
    EXPECT_EQ(places(), open) << "tapped again";
    player.tap("touch_bg").wait(1).expectGone("panel_res_1/panel_bt");
    // The box lines are the main building's: its menu leads to them.
    player.tap("panel_res_1/bulid").wait(1).tap("panel_res_1/panel_bt/bt_submit_3");
    player.expectScene("BoxScene");
}

// The base paints the session's record whenever it changes, whichever request or screen brought it; an answer that
// brings no lines, as a collect's does, keeps the box that waits.
TEST_P(FactoryJourney, TheBaseRedrawsWheneverTheSessionsRecordChanges) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    auto record = factory();
    for (auto& mine : *record.mutable_sub_buildings()->mutable_list()) {
        mine.set_res_count(mine.building_id() == kStoneMine ? 777 : 0);
    }
    record.mutable_lines()->add_list()->set_can_collect(1);
    state::factory().setData(record);
    // The badge of the main menu's box button, which stands closed.
    const auto box_badge = [&] {
        return player.find<Node>("panel_res_1")->child("panel_bt/bt_submit_3/red_point")->visible();
    };
    player.expectText("panel_right/img_bg_2/text", "777");
    EXPECT_TRUE(box_badge());
    record.clear_lines();
    auto& first = *record.mutable_sub_buildings()->mutable_list(0);
    first.set_res_count(5);
    state::factory().setBuildings(record);
    // The stores stand in the order of the mines' slots, from the first mine's.
    const int entry = factory::mineSlot(first.building_id()).value() - factory::kFirstMineSlot + 1;
    player.expectText(fmt::format("panel_right/img_bg_{}/text", entry), "5");
    EXPECT_TRUE(box_badge());
}

// A building's detail follows the session's record as the base does: a store that changes while it is open shows.
TEST_P(FactoryJourney, ABuildingsDetailFollowsTheSessionsRecord) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    player.tap("panel_res_3/bulid").tap("panel_res_3/panel_bt/bt_submit_2").expectShown("FactoryUpgrade");
    auto record = factory();
    for (auto& mine : *record.mutable_sub_buildings()->mutable_list()) {
        if (mine.building_id() == kStoneMine) mine.set_res_count(777);
    }
    state::factory().setData(record);
    player.expectTextContaining("FactoryUpgrade/panel_2/title_1", " 777");
}

TEST_P(FactoryJourney, BuildingsOfNoSlotAreLeftOutDownToTheLowestId) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1).expectShown("panel_res_3/bt_res");
    auto odd = factory();
    for (const int id : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0}) {
        odd.mutable_sub_buildings()->add_list()->set_building_id(id);
    }
    sandbox.push(replyCommand(GameCmd_pb::GET_FACTORY_INFO), odd);
    player.wait(0.5);
    player.expectScene("FactoryScene").expectShown("panel_res_3/bt_res");
}

TEST_P(FactoryJourney, AnOpponentsBuildingsOfNoSlotAreLeftOutDownToTheLowestId) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    sandbox.edit(kVeteran, [](sandbox::Role& role) {
        for (const auto& account : role.world.accounts()) {
            auto& mines = *sandbox::factoryOf(role.world.role(account)).mutable_sub_buildings();
            for (const int id : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0}) {
                mines.add_list()->set_building_id(id);
            }
        }
    });
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    player.tap("battle_panel/bt_battle").wait(4.5).expectShown("panel_next");
    player.tap("panel_next/bt_next").wait(4.5).expectShown("panel_next");
    player.expectScene("FactoryScene").expectShown("panel_res_3/bulid");
}

// The box screen follows the session's records: each write of the factory's lays the lines again, and each of the
// player's shows his ores.
TEST_P(FactoryJourney, EachLineFromTheFirstOnwardsIsACopyOfTheLinePanel) {
    enterBoxLines();
    // The way back and the ores stand at the screen's own corners, not the layout's.
    const auto back = player.find<Node>("panel_main/bt_close")->worldBox();
    EXPECT_NEAR(back.x, 5, 0.5);
    EXPECT_NEAR(back.top(), 640 - 5, 0.5);
    EXPECT_NEAR(player.find<Node>("panel_main/panel_right")->worldBox().right(), 1136 - 15, 0.5);
    auto more = factory();
    // A fifth and a sixth line join the four; the seventh is missing, so the eighth and the odd indices are left out.
    for (const int index : {std::numeric_limits<int>::min(), -1, 0, 5, 6, 8, std::numeric_limits<int>::max()}) {
        auto& line = *more.mutable_lines()->add_list();
        line.set_index(index);
        // At work, so that each second's countdown would look for its node.
        line.set_is_working(1);
        line.set_finish_time(static_cast<int>(state::comm().serverTime()) + 600);
    }
    state::factory().setData(more);
    player.wait(2.5);
    player.expectScene("BoxScene");
    const auto list = player.find<ListView>("panel_main/list");
    ASSERT_EQ(list->itemCount(), 6);
    for (int index = 1; index <= 6; ++index) {
        EXPECT_EQ(list->item(index - 1)->name(), fmt::format("item{}", index));
    }
    player.expectText("item6/panel_content/panel_left/line", LANG("FACTORY_BOX_LINE", {{"index", 6}}));
    player.expectShown("item6/panel_content/panel_1");

    // Fewer lines than before leave no copy behind.
    state::factory().setData(factory());
    player.wait(1.5);
    EXPECT_EQ(list->itemCount(), 4);

    // The ores are the player's record, which changes apart from the factory's.
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) {
        info.set_factory_gold(1234);
        info.set_factory_crystal(0);
        info.set_factory_copper(56);
        info.set_factory_iron(7);
    });
    for (const auto& [k, shown] : {std::pair(1, "1234"), {2, "0"}, {3, "56"}, {4, "7"}}) {
        player.expectText(fmt::format("panel_main/panel_right/res_{}/text_{}", k, k), shown);
    }
}

TEST_P(FactoryJourney, OpenABoxMakeOneAndFinishAnotherForDiamonds) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    player.tap("panel_res_1/bulid").expectShown("panel_res_1/panel_bt/bt_submit_3/red_point");
    player.tap("panel_res_1/panel_bt/bt_submit_3");
    player.expectScene("BoxScene").wait(1);
    snapshot("box-lines");

    // The veteran's first line holds a finished box.
    const auto boxes = owned(17003);
    player.tap("item1/panel_content/panel_2/bt_open").expectGone("BoxMake");
    // What came out stands at its size from the frame it shows in.
    sandbox.disturb(GameCmd_pb::FACTORY_BOX_OPEN, {.delay = 0.5});
    player.tap("item1/panel_content/get");
    double first_scale = 0;
    player.waitFor("the box's contents", [&] {
        if (!player.sees("BoxOpen/bg")) return false;
        first_scale = player.find<Node>("BoxOpen/bg")->scale();
        return true;
    });
    EXPECT_EQ(first_scale, 1);
    player.wait(0.5);
    snapshot("box-open");
    EXPECT_EQ(owned(17003), boxes + 1);
    player.tap("BoxOpen/bt").expectGone("BoxOpen").wait(0.5);
    EXPECT_EQ(factory().lines().list(0).can_collect(), 0);

    const auto gold = owned(21);
    player.tap("item1/panel_content/panel_2/bt_open").expectShown("BoxMake");
    player.type("BoxMake/move_1/edit_box", "250").wait(0.3);
    snapshot("box-make");
    player.tap("BoxMake/bt_2").expectGone("BoxMake").wait(0.5);
    EXPECT_EQ(owned(21), gold - 250);
    EXPECT_EQ(factory().lines().list(0).is_working(), 1);
    player.expectShown("item1/panel_content/panel_1");

    // The second line is at work; its detail finishes it for diamonds.
    player.tap("item2/panel_content/box").expectShown("FactoryUpgrade/panel_buttom_box").wait(1.5);
    // The time left stands on its middle, 95 points below the dialog's.
    const auto dialog = player.find<Node>("FactoryUpgrade/bg");
    const auto time = player.find<Node>("FactoryUpgrade/bg/text_tips");
    EXPECT_EQ(time->anchor(), Vec2(0.5, 0.5));
    EXPECT_EQ(time->pos(), dialog->size().center() + Vec2(0, -95));
    snapshot("box-speed");
    player.tap("FactoryUpgrade/panel_buttom_box/bt_1").expectGone("FactoryUpgrade").wait(0.5);
    EXPECT_EQ(factory().lines().list(1).can_collect(), 1);
    player.expectShown("item2/panel_content/get");
    player.tap("panel_main/bt_close");
    player.expectScene("FactoryScene");
}

TEST_P(FactoryJourney, ALinesDetailAsksForTheRecordAfreshAndShowsItsTime) {
    enterBoxLines();
    // The second line's box is put off by an hour after the box screen took the record.
    sandbox.edit(kVeteran, [](Role& role) {
        auto& line = *sandbox::factoryOf(role).mutable_lines()->mutable_list(1);
        line.set_finish_time(line.finish_time() + 3600);
    });
    const auto finish = factory().lines().list(1).finish_time();
    player.tap("item2/panel_content/box").expectShown("FactoryUpgrade/panel_buttom_box").wait(0.5);
    const auto left = finish - state::comm().serverTime();
    EXPECT_EQ(state::factory().build_line().list(1).finish_time(), finish);
    player.expectTextContaining("FactoryUpgrade/text_tips", helper::time::intToCountDown(left).substr(0, 3));
}

TEST_P(FactoryJourney, RaidAnotherBaseMoveOnAttackAndReadTheRecords) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    const auto flags = [&] {
        LogicMsg_pb::PlayerFlag copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = role.flags(); });
        return copy;
    };
    const int left = flags().factory_battle_times_max() - flags().factory_battle_times();
    player.expectTextContaining("battle_panel/Text_23", std::to_string(left));

    // The defence line-up, the rules and the records, each over the base.
    player.tap("bt_protect").expectShown("SportProtect").wait(0.5);
    snapshot("factory-defence");
    player.tap("SportProtect/bt_2").expectGone("SportProtect");
    player.tap("bt_rule").expectShown("SportRuleLayer").wait(0.5);
    snapshot("factory-rules");
    player.tap("SportRuleLayer/btn_sure").expectGone("SportRuleLayer");
    player.tap("bt_report").expectShown("FactoryRankLayer").wait(1);
    snapshot("factory-records");
    player.tap("FactoryRankLayer/btn2").wait(0.5);
    snapshot("factory-records-raids");
    player.tap("FactoryRankLayer/top_back").expectGone("FactoryRankLayer");

    // The search, then the first candidate's base three seconds after it came.
    player.tap("battle_panel/bt_battle").wait(0.8).expectShown("panel_yun/back_home");
    snapshot("factory-search");
    player.wait(3.5).expectShown("panel_next").expectGone("panel_yun");
    snapshot("factory-opponent");
    player.expectGone("battle_panel");
    player.tap("panel_next/panel_hero/panel_touch").wait(0.5);
    player.tap("panel_next/panel_hero/panel_touch").wait(0.5);

    // The next candidate, then the attack.
    player.tap("panel_next/bt_next").wait(0.8).expectShown("panel_yun").expectGone("panel_yun/back_home");
    player.wait(3.5).expectShown("panel_next");
    player.tap("panel_next/bt_battle").expectShown("SportProtectNew").wait(1);
    snapshot("factory-attack");
    const int made = flags().factory_battle_times();
    const auto gold = owned(21);
    player.tap("SportProtectNew/bt_battle");
    player.winBattle();
    player.wait(3);
    EXPECT_EQ(flags().factory_battle_times(), made + 1);
    EXPECT_GT(owned(21), gold);
    player.tap("win_activity/btn_ok");
    player.expectScene("FactoryScene").wait(1);
    player.expectTextContaining("battle_panel/Text_23", std::to_string(left - 1));

    // Home from an opponent: the clouds part again and the player's own base is back.
    player.tap("battle_panel/bt_battle").wait(4.5).expectShown("panel_next");
    player.tap("panel_next/bt_home").wait(4).expectGone("panel_next").expectGone("panel_yun");
    player.expectShown("battle_panel");
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(FactoryJourney, AnOpponentsMinesShowNoneOfThePlayersLampsAndHomeLightsThemAgain) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    std::vector<Ref<Node>> lamps;
    for (int slot = 2; slot <= 5; ++slot) lamps.push_back(player.find<Node>(fmt::format("panel_res_{}/light", slot)));
    player.tap("battle_panel/bt_battle").wait(4.5).expectShown("panel_next");
    for (const auto& lamp : lamps) EXPECT_FALSE(lamp->visible()) << lamp->path();
    player.tap("panel_next/bt_home").wait(4).expectGone("panel_next");
    for (const auto& lamp : lamps) EXPECT_TRUE(lamp->visible()) << lamp->path();
}

TEST_P(FactoryJourney, InTheRightToLeftEditionAnOpponentsUnitsEndAtTheRightOfTheCard) {
    config().game.STRING_ORDER = "right";
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    player.tap("battle_panel/bt_battle").wait(4.5).expectShown("panel_next");
    const auto list = player.find<ListView>("panel_next/panel_hero/panel_hero/list");
    const auto items = list->items();
    ASSERT_FALSE(items.empty());
    EXPECT_NEAR(items.back()->box().right(), list->contentSize().width, 1);
    player.snapshot(fmt::format("factory-opponent-rtl-{}", GetParam()));
}

TEST_P(FactoryJourney, ARefusedOrEmptySearchLeavesAWayHome) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);

    // A refused next: the clouds stay, and the home button comes back under them.
    player.tap("battle_panel/bt_battle").wait(4.5).expectShown("panel_next");
    sandbox.disturb(GameCmd_pb::GET_PLAYER_AND_FACTORY_INFO, {.refuse = GameError_pb::ERROR_FACTORY_BATTLE_NOT_OPEN});
    player.tap("panel_next/bt_next").wait(1);
    player.expectShown("panel_yun/back_home");
    snapshot("factory-search-refused");
    player.tap("panel_yun/back_home").wait(1).expectGone("panel_yun").expectGone("panel_next");
    player.expectShown("battle_panel");

    // Nobody to raid: the same.
    sandbox.edit(kVeteran, [](Role& role) {
        for (const auto& account : role.world.accounts()) {
            if (account != kVeteran) role.world.role(account).player().set_factory_defence_cd(role.world.now() + 3600);
        }
    });
    player.tap("battle_panel/bt_battle").wait(1).expectShown("panel_yun/back_home");
    player.wait(3.5).expectShown("panel_yun").expectGone("panel_next");
    player.tap("panel_yun/back_home").wait(1).expectGone("panel_yun");
}

TEST_P(FactoryJourney, TheMakeLogPutsAnEarlierBoxsOresIntoTheMakePopUp) {
    enterBoxLines();
    // The third line is idle.
    player.tap("item3/panel_content/panel_2/bt_open").expectShown("BoxMake");
    player.tap("BoxMake/bt_1").expectShown("BoxLog").wait(1);
    snapshot("box-log");
    player.tap("BoxLog/btn2").wait(0.5);
    snapshot("box-log-materials");
    player.tap("BoxLog/list_cost/#0/bt_use").expectGone("BoxLog").wait(0.3);
    player.expectText("BoxMake/move_1/num_2", "3").expectText("BoxMake/move_4/num_2", "3");
    snapshot("box-make-reused");
    player.tap("BoxMake/bt_3").expectGone("BoxMake");
}

TEST_P(FactoryJourney, AMakeLogRowReadsCrystalGoldIronAndCopperAndSaysWhenItsMakersHeroIsUnknown) {
    const sandbox::Record<LogicMsg_pb::MakeBoxLogList> log{"factory_box_log"};
    enterBoxLines();
    sandbox.edit(kVeteran, [&](Role& role) {
        auto& entry = *role.get(log).mutable_list(0);
        entry.set_gold(101);
        entry.set_crystal(102);
        entry.set_copper(103);
        entry.set_iron(104);
        entry.set_hero_id(0);
    });
    player.tap("item3/panel_content/panel_2/bt_open").expectShown("BoxMake");
    player.tap("BoxMake/bt_1").expectShown("BoxLog").wait(1);
    player.expectText("mercenary config is nil");
    for (const auto& [cell, ore, amount] :
         {std::tuple{1, "crystal", "102"}, {2, "gold", "101"}, {3, "iron", "104"}, {4, "copper", "103"}}) {
        const auto row = fmt::format("BoxLog/list/#0/cell_{}", cell);
        player.expectText(fmt::format("{}/res_{}", row, cell), amount);
        EXPECT_EQ(player.find<Image>(row + "/icon")->picture().name, fmt::format("icon/item/ore_{}.png", ore));
    }
}

// The make's answer closes the make pop-up behind the log, whose rows then have nothing to fill.
TEST_P(FactoryJourney, ALogOpenedWhileTheMakeIsAnsweredOutlivesTheMakePopUp) {
    enterBoxLines();
    player.tap("item3/panel_content/panel_2/bt_open").expectShown("BoxMake");
    player.type("BoxMake/move_1/edit_box", "250").wait(0.3);
    sandbox.disturb(GameCmd_pb::FACTORY_MAKE_BOX, {.delay = 2});
    player.tap("BoxMake/bt_2").tap("BoxMake/bt_1").expectShown("BoxLog").wait(2.5);
    player.expectGone("BoxMake");
    EXPECT_EQ(factory().lines().list(2).is_working(), 1);
    player.tap("BoxLog/list/#0/bt_use").expectGone("BoxLog").wait(0.3);
    player.expectShown("item3/panel_content/panel_1");
}

TEST_P(FactoryJourney, BuildingsAtTheTopOfTheLevelRangeShowTheirDetailAndUpgrade) {
    sandbox.edit(kVeteran, [](Role& role) {
        auto& held = sandbox::factoryOf(role);
        held.mutable_main_building()->set_lv(std::numeric_limits<int>::max());
        for (auto& building : *held.mutable_sub_buildings()->mutable_list()) {
            if (building.building_id() == kStoneMine) building.set_lv(std::numeric_limits<int>::max());
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    // The main building's detail, and the quarry's detail and upgrade.
    const std::pair<const char*, const char*> menus[] = {
        {"panel_res_1", "bt_submit_1"}, {"panel_res_3", "bt_submit_2"}, {"panel_res_3", "bt_submit_3"}};
    for (const auto& [panel, button] : menus) {
        player.tap(fmt::format("{}/bulid", panel)).tap(fmt::format("{}/panel_bt/{}", panel, button));
        player.expectShown("FactoryUpgrade").wait(0.3);
        player.tap("FactoryUpgrade/bt_close").expectGone("FactoryUpgrade");
    }
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(FactoryJourney, ALostDefenceIsAvengedFromTheRecords) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // A doubling event: its tip stands beside the stores.
    state::comm().setActiveButton(LogicMsg_pb::Activity_MultiFactory, 2);
    player.tap("img_factory");
    player.expectScene("FactoryScene").wait(1);
    player.expectShown("_multi_drop_tip_");
    // Below the stores, as wide as they are and flush with their right edge, from which it sways a little.
    const auto stores = player.find<Node>("panel_right")->box();
    const auto tip = player.find<Node>("_multi_drop_tip_")->box();
    EXPECT_GE(tip.right(), stores.right() - 0.5);
    EXPECT_LE(tip.right(), stores.right() + 8.5);
    EXPECT_LT(tip.top(), stores.y);
    EXPECT_LE(tip.width, stores.width + 0.5);
    snapshot("factory-event");
    // The records come a row a frame once the reply is in, watched from the moment of the tap.
    support::expectARowAFrame(support::rowCountsAfterTap(player, "bt_report", "FactoryRankLayer/list_protect"), 2);
    player.wait(1);
    // The newest defence was lost and waits for its revenge; the one below it is avenged already.
    EXPECT_FALSE(player.find<Button>("FactoryRankLayer/list_protect/#1/panel_bt1/bt_2")->touchable());
    player.tap("FactoryRankLayer/list_protect/#0/panel_bt1/bt_2").expectShown("SportProtect").wait(1);
    snapshot("factory-revenge");
    const int made = [&] {
        int count = 0;
        sandbox.edit(kVeteran, [&](Role& role) { count = role.flags().factory_battle_times(); });
        return count;
    }();
    player.tap("SportProtect/bt_1");
    player.winBattle();
    player.wait(3);
    player.tap("win_activity/btn_ok");
    player.expectScene("FactoryScene").wait(1);
    int after = 0;
    sandbox.edit(kVeteran, [&](Role& role) { after = role.flags().factory_battle_times(); });
    EXPECT_EQ(after, made) << "a revenge is not one of the day's raids";
    player.tap("bt_report").expectShown("FactoryRankLayer").wait(1);
    player.expectText("FactoryRankLayer/list_protect/#0/panel_bt1/bt_2", LANG("BATTLE_WIN_TEXT"));
}

}  // namespace
}  // namespace korvane
