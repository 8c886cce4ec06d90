// The trial tower against the sandbox, from the city's tower: the box waiting for the veteran opened and left, a buff
// bought, a floor won through the squad screen and the box it found declined, a reset and a sweep of the last climb.

#include <set>

#include "app/comm/TowerRules.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Battles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class TowerJourney : public BilingualJourney {
protected:
    TowerJourney() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::PlayerFlag flags() {
        LogicMsg_pb::PlayerFlag copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = role.flags(); });
        return copy;
    }
    std::int64_t owned(int item) { return sandbox.amountOwned(kVeteran, item); }

    void openTower() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_tower");
        player.expectScene("TowerScene");
    }
    /// The victory's list names each good that the floor gave once, with all of it, as the sandbox granted it.
    void expectEachGoodOnce() {
        LogicMsg_pb::BattleResultRow row;
        sandbox.edit(kVeteran, [&](Role& role) { row = role.get(sandbox::kBattle).result().result_rows(0); });
        std::set<int> goods;
        for (const auto& reward : row.rewards().list()) {
            EXPECT_TRUE(goods.insert(reward.type_id()).second) << "item " << reward.type_id() << " is listed twice";
        }
        const auto list = player.find<ListView>("lv_item");
        // The list starts with a spacer.
        EXPECT_EQ(list->items().size(), static_cast<std::size_t>(row.rewards().list_size()) + 1);
        for (int place = 0; place < row.rewards().list_size(); ++place) {
            player.expectText(fmt::format("lv_item/#{}/label_num", place + 1),
                              std::to_string(row.rewards().list(place).num()));
        }
    }
    void leaveBox() { player.tap("TowerBoxLayer/btn_1").expectGone("TowerBoxLayer"); }
};
INSTANTIATE_TEST_SUITE_P(, TowerJourney, support::kBothLanguages, support::languageName);

TEST_P(TowerJourney, ABoxABuffAFloorWonAResetAndASweep) {
    openTower();
    player.expectShown("TowerBoxLayer").wait(0.5);
    snapshot("tower-box");
    player.tap("TowerBoxLayer/btn_2").expectShown("ItemPop").tap("ItemPop/btn_close").expectGone("ItemPop");
    EXPECT_EQ(flags().tower_treasure(), 1);
    player.expectTextContaining("TowerBoxLayer/cost", std::to_string(tower::boxPrice(1)));
    leaveBox();
    player.wait(2).expectGone("TowerBoxLayer");
    snapshot("tower");
    // Floor 3 is the current floor and a reward floor: its tile shows its rewards.
    player.tap("tile2/left_bg").expectShown("MeltResult").wait(0.5);
    snapshot("tower-rewards");
    player.tap("MeltResult/btn_1").expectGone("MeltResult");

    const int energy = flags().tower_energy();
    player.tap("img_buff2").tap("Alert/btn_1").wait(0.5);
    EXPECT_EQ(flags().tower_buff_id(), flags().tower_buff_id_2());
    EXPECT_LT(flags().tower_energy(), energy);
    player.expectShown("img_buff2/bg").expectShown("img_buff1/Tag");

    // Floor 3, a floor with a box.
    player.tap("bt_need").expectShown("PassSelect").tap("PassSelect/btn_challenge");
    player.winBattle().expectShown("btn_ok").wait(2);
    snapshot("tower-win");
    expectEachGoodOnce();
    player.tap("btn_ok");
    player.expectScene("TowerScene");
    EXPECT_EQ(flags().tower_finish(), 3);
    player.expectShown("TowerBoxLayer");
    leaveBox();

    player.tap("bt_reset").tap("Alert/btn_1").wait(0.5);
    EXPECT_EQ(flags().tower_finish(), 0);
    EXPECT_EQ(flags().last_tower_finish(), 3);

    // Floors of the climb before can be swept: the sandbox sets a higher one.
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_last_tower_finish(13); });
    // The quote shares the factory's speed-up layout, and its mask closes it only once it has stood 0.8 s.
    constexpr Vec2 kOnTheMask{20, 20};
    player.tap("bt_sou").expectShown("TowerSpeed").tapAt(kOnTheMask).expectShown("TowerSpeed");
    player.wait(0.5).tapAt(kOnTheMask).expectGone("TowerSpeed");
    player.tap("bt_sou").expectShown("TowerSpeed").wait(0.5);
    player.expectText("TowerSpeed/bg/bt_sure", LANG("WIPEOUT_START"));
    snapshot("tower-speed");
    const auto tickets = owned(tower::kSweepTicket);
    // Ten rows 0.3 s apart from 0.3 s, then the stamp 0.2 s after the last, its light turning in its window.
    player.tap("TowerSpeed/bt_sure").expectShown("TowerSou");
    // A row that runs past the list's foot brings the list down to it in a short glide, not at a jump.
    const auto rows = player.find<Node>("TowerSou/img_bg/title")->parent()->child<ListView>("list");
    bool glided = false;
    for (double waited = 0; waited < 10 * 0.3 + 0.2; waited += 0.02) {
        player.wait(0.02);
        glided = glided || rows->moving();
    }
    EXPECT_TRUE(glided);
    // The stamp passes over the rewards and fades; the picture is of the rows at rest.
    player.expectShown("TowerSou/panel_complete/clipping_node");
    player.wait(1.3);
    snapshot("tower-sou");
    EXPECT_EQ(owned(tower::kSweepTicket), tickets - 10 * flags().tower_saodang_fee());
    EXPECT_EQ(flags().tower_finish(), 10);
    player.tap("TowerSou/btn_sure").expectGone("TowerSou").expectShown("TowerBoxLayer");
    leaveBox();
    player.expectText("img_bg/title", LANG("TOWER_TITLE", {{"index", 11}}));
}

TEST_P(TowerJourney, TheSweepQuoteNamesTheFloorsAndTicketsThatTheSweepTakes) {
    openTower();
    player.expectShown("TowerBoxLayer").wait(0.5);
    leaveBox();
    player.wait(2).expectGone("TowerBoxLayer");
    const auto before = flags();
    ASSERT_GT(before.tower_finish(), 0) << "the veteran is part way up a climb";
    const int floors = tower::floorsSwept(before.last_tower_finish()) - before.tower_finish();
    ASSERT_GT(floors, 0);
    player.tap("bt_sou").expectShown("TowerSpeed").wait(0.5);
    player.expectText("TowerSpeed/bg/Text_2",
                      LANG("TOWER_SOU_TITLE", {{"last_layer", before.last_tower_finish()}, {"can_layer", floors}}));
    const int price = floors * before.tower_saodang_fee();
    player.expectTextContaining("TowerSpeed/bg/price", std::to_string(price));
    const auto tickets = owned(tower::kSweepTicket);
    player.tap("TowerSpeed/bt_sure").expectShown("TowerSou").wait(floors * 0.3 + 1.5);
    EXPECT_EQ(owned(tower::kSweepTicket), tickets - price);
    EXPECT_EQ(flags().tower_finish(), before.tower_finish() + floors);
    // A row for each floor swept, from the one after the climb's floor.
    for (int row = 0; row < floors; ++row) {
        player.expectText(fmt::format("TowerSou/list/#{}/img_title/text", row),
                          LANG("TOWER_SOU_TEXT2", {{"index", before.tower_finish() + 1 + row}}));
    }
    EXPECT_FALSE(player.sees(fmt::format("TowerSou/list/#{}", floors)));
}

TEST_P(TowerJourney, TheUpperFloorsAskToBeOpenedAndTheTopSaysSo) {
    sandbox.edit(kVeteran, [](Role& role) {
        role.flags().set_tower_finish(10);
        role.flags().set_tower_energy(19);
    });
    openTower();
    leaveBox();
    player.wait(1);
    // Floor 11 is next: the figure stands on the fifth tile's upper connector, facing back.
    const auto figure = player.find<Node>("tile5/line2/hero/figure");
    EXPECT_LT(figure->scaleX(), 0);
    snapshot("tower-cloud");
    player.tap("yun/lock").expectText(LANG("TOWER_VIP_NEED", {{"diamonds", 5}, {"energy", 1}})).tap("Alert/btn_2");
    player.tap("bt_need").expectText(LANG("TOWER_VIP_NEED", {{"diamonds", 5}, {"energy", 1}}));
    snapshot("tower-vip");
    player.tap("Alert/btn_1").wait(0.5);
    EXPECT_EQ(flags().tower_vip_open(), 1);
    player.expectGone("yun");
    snapshot("tower-upper-floors");

    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_tower_finish(15); });
    player.tap("bt_close");
    player.expectScene("MainScene").tap("img_tower");
    player.expectScene("TowerScene");
    player.tap("bt_need").expectText(LANG("TOWER_MAX"));
}

TEST_P(TowerJourney, LeaveWaitsForAPaidOpeningAndShortFloorRecordsTakeNoTouches) {
    sandbox.edit(kVeteran, [](Role& role) {
        // The server's floor records end at floor 2, and the third offer is of a buff that no table knows.
        role.player().mutable_tower_rewards()->mutable_array()->Truncate(2);
        role.player().mutable_tower_enemy_teams()->mutable_array()->Truncate(2);
        role.flags().set_tower_buff_id_3(99'999);
    });
    openTower();
    player.expectShown("TowerBoxLayer");
    sandbox.disturb(GameCmd_pb::TOWER_TREASURE_SELECT, {.delay = 2});
    player.tap("TowerBoxLayer/btn_2");
    EXPECT_FALSE(player.find<Widget>("TowerBoxLayer/btn_1")->touchable());
    player.expectShown("ItemPop").tap("ItemPop/btn_close");
    EXPECT_TRUE(player.find<Widget>("TowerBoxLayer/btn_1")->touchable());
    leaveBox();

    EXPECT_FALSE(player.find<Widget>("tile2/left_bg")->touchable()) << "floor 3 has no reward record";
    EXPECT_FALSE(player.find<Widget>("img_buff3")->touchable());
    player.expectGone("img_buff3/icon");
    player.tap("bt_need").wait(1).expectGone("PassSelect");
}

}  // namespace
}  // namespace korvane
