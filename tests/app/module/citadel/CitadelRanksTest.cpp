#include "app/config/Colors.h"
#include "app/helper/ui/RichText.h"
#include "app/module/citadel/CitadelRanks.h"
#include "app/module/citadel/FactoryLayer.h"
#include "engine/widget/Image.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using CitadelRanksTest = support::KitTest;

TEST_F(CitadelRanksTest, OnlyTheFirstThreePlacesWearAMedal) {
    for (const auto& [rank, medal] :
         {std::pair{1, "ui/public/rank1.png"}, {3, "ui/public/rank3.png"}, {4, ""}, {0, ""}, {-2, ""}}) {
        SCOPED_TRACE(rank);
        const auto row = scene->add<RankItem>();
        LogicMsg_pb::RemoteArenaRankInfo info;
        info.set_id(LogicMsg_pb::RA_GROUP_BLUE);
        info.set_rank(rank);
        info.set_lv(1);
        row->loadInfo(info);
        const auto icon = row->children().front()->child<Image>("rank_icon");
        EXPECT_EQ(icon->visible(), *medal != '\0');
        if (icon->visible()) {
            EXPECT_EQ(icon->picture().name, medal);
        }
        row->removeFromParent();
    }
}

TEST_F(CitadelRanksTest, AnOccupantsNameTakesItsSidesColourOnItsSidesCard) {
    using namespace LogicMsg_pb;
    const struct {
        RemoteArenaGroupTypes side;
        Color name;
        const char* card;
    } cases[]{
        {RA_GROUP_RED, COLOR_RED, "icon/quality/item_quality_bg_60.png"},
        {RA_GROUP_BLUE, COLOR_BLUE, "icon/quality/item_quality_bg_61.png"},
        {RA_GROUP_GREEN, COLOR_GREEN, "icon/quality/item_quality_bg_62.png"},
        {RA_GROUP_GRAY, COLOR_WHITE, "icon/quality/item_quality_bg_63.png"},
    };
    logIn();
    double y = 100;
    for (const auto& [side, name, card] : cases) {
        SCOPED_TRACE(side);
        RemoteArenaTeam team;
        team.set_group(side);
        team.set_name("<r>Falcon");
        const auto row = scene->add<FactoryItem>(team);
        row->pos(380, y += 90);
        const auto layout = row->children().front();
        const auto text = layout->child<Text>("Text_1")->rich().as<RichText>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getSubNodeByIndex(1)->color(), name);
        EXPECT_EQ(text->pieces().size(), 1) << "the name is literal";
        EXPECT_EQ(layout->child<Image>("item_quality_bg")->picture().name, card);
    }
    // A name that looks like markup is a name.
    player.accept("<r>Falcon").snapshot("citadel-occupants");
}

}  // namespace
}  // namespace korvane
