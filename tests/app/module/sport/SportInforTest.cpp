// The ladder opponent's pop-up: its line-up row.

#include <gmock/gmock.h>

#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/module/sport/SportInforLayer.h"
#include "engine/widget/Text.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

// Builds the opponent as a message in memory and adds the layer to the scene directly, so no
// server answer is needed and the row depends on the units given and the config tables.
class SportInforTest : public support::KitTest {
protected:
    SportInforTest() { logIn(); }

    /// The line-up row of a computer place with these units: type (0 hero, 1 carrier), row and level.
    std::vector<Ref<Node>> lineUp(const std::vector<std::array<int, 3>>& units) {
        LogicMsg_pb::NPCAndPlayerSimpleInfo opponent;
        opponent.set_is_npc(1);
        opponent.mutable_npc_info()->set_name("Rook");
        for (const auto& [type, unit_id, level] : units) {
            auto& unit = *opponent.mutable_npc_info()->mutable_units()->add_list();
            unit.set_type(type);
            unit.set_unit_id(unit_id);
            unit.set_level(level);
        }
        // The layer goes into the scene and a frame passes before its list is read.
        scene->add<SportInforLayer>(opponent, SendThrough<>{});
        wait(kFrame);
        return player.find<ListView>("SportInforLayer/list_sport")->items();
    }
};

TEST_F(SportInforTest, EachUnitTakesItsPlaceInOrderWithItsLevelAndOneWithoutARowStaysAnEmptyBackground) {
    // The ids come from the loaded tables instead of being written here, so the test survives a
    // change of the units in them.
    const int hero = csvAll<MercenaryRow>().front()->id();
    // 0 means that no carrier matched. The assertion after the loop then ends the test at once,
    // before a missing carrier could look like a fault of the layer.
    int carrier = 0;
    for (const auto& row : csvAll<CarrierRow>()) {
        if (row->star() == 1 && row->quality() == 10) carrier = row->id();
    }
    ASSERT_NE(carrier, 0);
    // Known and unknown ids alternate within both types, so a skipped unit would shift the ones
    // after it and show up in the wrong place. 987654 stands for an id without a row, once as a
    // hero and once as a carrier.
    const auto cells = lineUp({{0, hero, 12}, {0, 987654, 3}, {1, carrier, 5}, {1, 987654, 4}});
    ASSERT_EQ(cells.size(), 4U);
    const struct {
        bool drawn;
        std::string_view level;
    } expected[] = {{true, "lv12"}, {false, ""}, {true, "lv5"}, {false, ""}};
    for (std::size_t place = 0; place < cells.size(); ++place) {
        SCOPED_TRACE(place);
        // Drawn or not, a place holds exactly one cell; a unit without a row lacks the icon and
        // the label inside it.
        ASSERT_EQ(cells[place]->children().size(), 1U);
        const auto cell = cells[place]->children().front();
        const auto icon = cell->child("img_icon");
        const auto label = cell->child<Text>("label_num");
        EXPECT_EQ(static_cast<bool>(icon), expected[place].drawn);
        ASSERT_EQ(static_cast<bool>(label), expected[place].drawn);
        // An undrawn place has no label, and the checks below would read through an empty
        // reference.
        if (!label) continue;
        EXPECT_EQ(support::screen::textOf(label), expected[place].level);
        // The level's words are white, over the label's green.
        EXPECT_TRUE(label->text().empty() && label->rich());
    }
    // The units without a row are also reported to the player, with one text for the hero and one
    // for the carrier.
    player.expectText("mercenary: mercenary config is nil").expectText("carrier: carrier config is nil");
}

}  // namespace
}  // namespace korvane
