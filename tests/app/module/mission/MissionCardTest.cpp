/*
 * Fills one mission card from table rows with and without an icon and counts the nodes in its icon
 * panel.
 */
#include "app/csv/rows/MissionRow.h"
#include "app/face/Layouts.h"
#include "app/module/mission/MissionCard.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using MissionCardTest = support::KitTest;

TEST_F(MissionCardTest, AMissionWithoutAnIconShowsNoneAndOneWithAnIconShowsIt) {
    support::TableFixture tables;
    tables.add("item", {{"item_id", 1004}, {"name", "Medal"}, {"quality", 10}, {"item_type", 1}});
    tables.add("mission", {{"mission_id", 1}, {"icon", 0}, {"name", "Quiet"}, {"co_num_1", 1}});
    tables.add("mission", {{"mission_id", 2}, {"icon", 1004}, {"name", "Decorated"}, {"co_num_1", 1}});
    tables.load();
    const auto card = Layouts::loadJson("MissionLayer.csb")->child<Widget>("list_daily_mission/panel_mission");
    // The same card is filled three times, as a list that reuses its cards would do. Going from
    // mission 2 back to mission 1 must take the old icon away, and an icon id of 0 must add none.
    for (const auto& [id, icons] : {std::pair{1, 0}, {2, 1}, {1, 0}}) {
        SCOPED_TRACE(id);
        LogicMsg_pb::MissionInfo mission;
        mission.set_mission_id(id);
        fillMissionCard(*card, mission, csv<MissionRow>(id), {});
        EXPECT_EQ(card->child("panel_icon")->children().size(), icons);
    }
}

}  // namespace
}  // namespace korvane
