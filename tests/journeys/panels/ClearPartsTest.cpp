// Screens whose parts stood over one another or ran into a frame, as the veteran finds them on the narrowest and the
// widest screen in both languages: each part that a player reads or taps stands clear of what it stood under.

#include <algorithm>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "app/face/Router.h"
#include "app/global/LeagueManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/EventArgs.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "sandbox/core/Rules.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/features/tower/Tower.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using engine::Rect;
using sandbox::kVeteran;
using support::GamePlayer;

/// The width of a card's brass frame, and of a dialog's, inside which words stand.
constexpr double kCardFrame = 6;
constexpr double kDialogFrame = 20;
/// A count may not be drawn smaller than this share of its size.
constexpr double kLegible = 0.75;

Rect boxOf(GamePlayer& player, std::string_view target) {
    return player.find(target)->worldBox();
}

void expectApart(GamePlayer& player, std::string_view one, std::string_view other) {
    EXPECT_TRUE(boxOf(player, one).intersection(boxOf(player, other)).empty()) << one << " meets " << other;
}

void expectWithin(GamePlayer& player, std::string_view inner, std::string_view outer, double frame) {
    const auto box = boxOf(player, inner);
    const auto room = boxOf(player, outer);
    EXPECT_GE(box.x, room.x + frame) << inner << " runs into the left of " << outer;
    EXPECT_LE(box.right(), room.right() - frame) << inner << " runs into the right of " << outer;
    EXPECT_GE(box.y, room.y + frame) << inner << " runs into the foot of " << outer;
    EXPECT_LE(box.top(), room.top() - frame) << inner << " runs into the top of " << outer;
}

/// The place of a node among those drawn, from the front.
std::size_t depthOf(const Ref<Node>& node) {
    const auto drawn = support::screen::nodes();
    return static_cast<std::size_t>(std::ranges::find(drawn, node) - drawn.begin());
}

/// The first top-up's sparkles, under its rewards' counts or beside them: where a sparkle's box meets a count's, a
/// picture drawn over the sparkle covers that part of it, as the well does the middle ones.
void expectSparklesClearOfCounts(GamePlayer& player) {
    const auto well = player.find("FristChargeLayer/img_well");
    const auto rewards = player.find<engine::ListView>("FristChargeLayer/list_reward");
    ASSERT_GT(rewards->itemCount(), 0);
    for (const int place : {1, 2, 3}) {
        const auto sparkles = player.find(fmt::format("FristChargeLayer/node_anim_{}", place));
        if (sparkles->children().empty()) continue;
        const auto box = sparkles->children().front()->worldBox();
        for (int item = 0; item < rewards->itemCount(); ++item) {
            const auto count = player.find(fmt::format("FristChargeLayer/list_reward/#{}/label_num", item));
            const auto met = box.intersection(count->worldBox());
            if (met.empty()) continue;
            const auto under = well->worldBox();
            const bool hidden =
                met.x >= under.x && met.right() <= under.right() && met.y >= under.y && met.top() <= under.top();
            EXPECT_TRUE(depthOf(well) < depthOf(sparkles->children().front()) && hidden)
                << "the sparkles of place " << place << " lie on the count of reward " << item;
        }
    }
}

/// The first descendant of that name.
Ref<Node> named(const Ref<Node>& node, std::string_view name) {
    for (const auto& child : node->children()) {
        if (child->name() == name) return child;
        if (const auto found = named(child, name)) return found;
    }
    return nullptr;
}

/// Each exchange's costs: a count stands in its icon's lower corner, below the icon's middle.
void expectCostsBelowTheirMiddles(GamePlayer& player) {
    const auto rows = player.find<engine::CellView>("list_change");
    ASSERT_GT(rows->count(), 0);
    for (int row = 0; row < rows->count() && rows->cellAt(row); ++row) {
        const auto costs = rows->cellAt(row)->child<engine::ListView>("list_need");
        ASSERT_GT(costs->itemCount(), 0);
        for (int cost = 0; cost < costs->itemCount(); ++cost) {
            const auto icon = costs->item(cost)->worldBox();
            const auto count = costs->item(cost)->child("txt_progress");
            EXPECT_LE(count->worldBox().top(), icon.y + icon.height / 2)
                << "the count of cost " << cost << " of exchange " << row << " crosses its icon";
        }
    }
}

/// The growth fund's reward counts are drawn at no less than three quarters of their size.
void expectLegibleFundCounts(GamePlayer& player) {
    const auto rows = player.find<engine::CellView>("list_reward");
    ASSERT_GT(rows->count(), 0);
    for (int row = 0; row < rows->count() && rows->cellAt(row); ++row) {
        const auto icons = rows->cellAt(row)->child<engine::ListView>("list_item");
        ASSERT_GT(icons->itemCount(), 0);
        const auto count = named(icons->item(0), "label_num").as<engine::Text>();
        ASSERT_TRUE(count);
        const double scale = count->worldBox().height / count->size().height;
        EXPECT_GE(scale * count->shownFontSize(), kLegible * count->fontSize()) << "the count of row " << row;
    }
}

struct Case {
    const char* name;
    std::function<void()> open;
    std::function<void(GamePlayer&)> expect;
    /// Seconds until all of it has come.
    double comes = 1.5;
};

const Case kCases[] = {
    // Floor 11, beneath the cloud over the closed floors: its plate, its marker and the figure before it in sight,
    // the cloud ending over floor 12's label; the buffs' prices inside their cards' frames.
    {"TowerScene", [] { Router::enterScene(TowerArgs{}); },
     [](GamePlayer& player) {
         for (const auto* part : {"tile6/left_bg", "figure", "tile6/label_left", "tile6/label_right"}) {
             expectApart(player, part, "panel_left/yun");
             expectWithin(player, part, "panel_left", 0);
         }
         for (int slot = 1; slot <= 3; ++slot) {
             const auto card = fmt::format("img_bg/img_buff{}", slot);
             expectWithin(player, card + "/price", card, kCardFrame);
         }
     }},
    // The war's result: the title above the window says how it ended, and the window has no empty plate; the figures
    // keep inside its frame.
    {"LeagueWarResultLayer",
     [] {
         LogicMsg_pb::LeagueBattleResult result;
         result.set_is_win(1);
         result.set_score(120);
         state::league().setLeagueBattleResult(result);
         Router::openPopup(LeagueWarResultArgs{});
     },
     [](GamePlayer& player) {
         EXPECT_FALSE(player.sees("LeagueWarResultLayer/img_content_bg/img_title")) << "a blank plate";
         for (int label = 1; label <= 7; ++label) {
             expectWithin(player, fmt::format("LeagueWarResultLayer/img_content_bg/label_{}", label),
                          "LeagueWarResultLayer/img_content_bg", kDialogFrame);
         }
         expectWithin(player, "LeagueWarResultLayer/img_content_bg/label_desc", "LeagueWarResultLayer/img_content_bg",
                      kDialogFrame);
     }},
    // The war map: the back button in its corner, the guilds' banners beside it.
    {"LeagueWarScene", [] { Router::enterScene(LeagueWarSceneArgs{}); },
     [](GamePlayer& player) {
         expectApart(player, "LeagueWarScene/btn_back", "panel_group_title_1/plate");
         expectApart(player, "LeagueWarScene/btn_back", "panel_group_title_1/label_name");
     }},
    // The challenge hub: the dock's arrow beside its third card, and Lucky Board's arrow beside its third icon.
    {"ChallengeScene", [] { Router::enterScene(ChallengeArgs{}); },
     [](GamePlayer& player) {
         expectApart(player, "page_arrow/arrow2", "list/#2/bg");
         expectWithin(player, "page_arrow/arrow2", "ChallengeScene", 0);
         expectApart(player, "list/#1/list_arrow", "list/#1/list_icon/#2");
         expectWithin(player, "list/#1/list_arrow", "list/#1/bg", kCardFrame);
     }},
    {"FristChargeLayer", [] { Router::openPopup(FirstPayArgs{}); }, expectSparklesClearOfCounts},
    {"ActivityScene.fund", [] { Router::enterScene(ActivityArgs{}); }, expectLegibleFundCounts},
    {"ActivityScene.exchange", [] { Router::enterScene(ActivityArgs{}); },
     [](GamePlayer& player) {
         player.openEventTab("ITEM_EXCHANGE");
         expectCostsBelowTheirMiddles(player);
     }},
};

class ClearParts : public testing::WithParamInterface<support::Look>, public Journey {
protected:
    ClearParts() : Journey({.language = GetParam().language, .size = GetParam().size, .check_layouts = true}) {}

    /// A sweep has taken the tower to floor 11, whose floors are still closed; the veteran's guild has signed up for
    /// the war, which pairs it at once.
    void prepare() {
        sandbox.edit(kVeteran, [](sandbox::Role& role) {
            role.flags().set_tower_finish(10);
            role.flags().set_tower_vip_open(0);
            sandbox::dropTowerBoxes(role);
            sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD);
        });
        const auto* sign_up = sandbox.rules().find(GameCmd_pb::LEAGUE_BATTLE_PART_IN);
        ASSERT_NE(sign_up, nullptr);
        sandbox.edit(kVeteran, [sign_up](sandbox::Role& role) { (*sign_up)(role, {}); });
    }
};
INSTANTIATE_TEST_SUITE_P(, ClearParts, support::kFourLooks, support::lookName);

TEST_P(ClearParts, EachPartStandsClearOfWhatItStoodUnder) {
    prepare();
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        each.open();
        player.wait(each.comes);
        each.expect(player);
        player.snapshot(fmt::format("clear-parts-{}-{}", each.name,
                                    support::lookName(testing::TestParamInfo<support::Look>(GetParam(), 0))));
        Router::enterScene(MainSceneArgs{});
        player.wait(1);
    }
}

}  // namespace
}  // namespace korvane
