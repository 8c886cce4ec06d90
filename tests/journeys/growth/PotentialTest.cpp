// The potential tree: a node held to its highest level, a short item, and a break that opens the next layer.

#include <gmock/gmock.h>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/LinkHelper.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class PotentialJourney : public BilingualJourney {
protected:
    PotentialJourney() : BilingualJourney({.check_layouts = true}) {}

    std::int64_t firstHero() {
        std::int64_t id = 0;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& hero : role.get(sandbox::kHeroes).list()) {
                if (hero.unlock() == 1 && id == 0) id = hero.id();
            }
        });
        return id;
    }

    /// From the roster's button, on the hero that the roster has in the middle; his id.
    std::int64_t openBoard() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_hero");
        player.expectScene("HeroScene").wait(2);
        player.tap("btn_potential").expectShown("PotentialScene").wait(2.5);
        const auto shown = player.text("PotentialScene/label_name");
        std::int64_t id = 0;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& hero : role.get(sandbox::kHeroes).list()) {
                const auto row = csv<MercenaryRow>(hero.mercenary_id());
                if (hero.unlock() == 1 && row && shown.starts_with(row->name())) id = hero.id();
            }
        });
        return id;
    }

    /// The levels of the first layer's nodes as the sandbox keeps them.
    std::vector<int> levels(std::int64_t hero_id, int layer = 0) {
        std::vector<int> found;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& hero : role.get(sandbox::kHeroes).list()) {
                if (hero.id() != hero_id || hero.potentials().list_size() <= layer) continue;
                for (const auto& node : hero.potentials().list(layer).nodes().list()) found.push_back(node.level());
            }
        });
        return found;
    }

    int firstLayer(std::int64_t hero_id) {
        int found = 0;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& hero : role.get(sandbox::kHeroes).list()) {
                if (hero.id() == hero_id) found = hero.potentials().list(0).potential_id();
            }
        });
        return found;
    }

    int quality(std::int64_t hero_id) {
        int found = -1;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& hero : role.get(sandbox::kHeroes).list()) {
                if (hero.id() == hero_id) found = hero.quality();
            }
        });
        return found;
    }

    std::int64_t owned(int item_id) {
        std::int64_t count = 0;
        sandbox.edit(kVeteran, [&](Role& role) { count = sandbox::amountOwned(role, item_id); });
        return count;
    }
};

// The grid of heroes follows the heroes: one unlocked while the board stands open joins it, and the chosen hero stays
// chosen.
TEST_P(PotentialJourney, AHeroUnlockedMeanwhileJoinsTheGrid) {
    const auto id = openBoard();
    const auto unlocked = state::hero().getHeroList().filter([](const auto& each) { return each.unlock() == 1; });
    const auto grid = player.find<Node>("panel_heros");
    const auto icons = [&] { return std::ssize(grid->children()); };
    const auto before = icons();
    EXPECT_EQ(before, std::ssize(unlocked));
    auto joined = *state::hero().getHero(id);
    joined.set_id(id + 1'000'000);
    LogicMsg_pb::MercenaryInfoList pushed;
    *pushed.add_list() = joined;
    state::hero().changeHeroList(pushed);
    player.wait(0.1);
    EXPECT_EQ(icons(), before + 1);
    EXPECT_TRUE(grid->child(fmt::format("hero_{}", before + 1)));
    // The chosen hero's icon is the one grown, wherever it stands.
    const auto place = std::ranges::find_if(unlocked, [&](const auto& each) { return each->id() == id; });
    ASSERT_NE(place, unlocked.end());
    const auto chosen = grid->child(fmt::format("hero_{}", place - unlocked.begin() + 1));
    const auto other = grid->child(fmt::format("hero_{}", before + 1));
    EXPECT_GT(chosen->scale(), other->scale());
    player.tap("panel_holder").wait(1);
    snapshot("potential-hero-joined");
}

// The board follows the hero's record: a push of his record while it stands open shows his power, and each node the
// level that the record holds, lower as well as higher than the one it showed.
TEST_P(PotentialJourney, TheBoardFollowsTheHerosRecord) {
    const auto id = openBoard();
    const auto push = [&](const std::function<void(LogicMsg_pb::MercenaryInfo&)>& change) {
        auto held = *state::hero().getHero(id);
        change(held);
        LogicMsg_pb::MercenaryInfoList pushed;
        *pushed.add_list() = held;
        state::hero().changeHeroList(pushed);
    };
    const int power = state::hero().getHero(id)->potential_adds().power() + 123;
    push([&](auto& hero) { hero.mutable_potential_adds()->set_power(power); });
    player.expectText("panel_power/atlas_power", fmt::format("+{}", power));

    const auto& layer = state::hero().getHero(id)->potentials().list(0);
    const int top = csv<PotentialNodeRow>(layer.potential_id(), layer.nodes().list(0).node())->max_up();
    ASSERT_GE(top, 2);
    for (const int level : {2, 1, top, 1}) {
        push([&](auto& hero) {
            hero.mutable_potentials()->mutable_list(0)->mutable_nodes()->mutable_list(0)->set_level(level);
        });
        player.expectText("page1/node1/label_open_level", fmt::format("{}/{}", level, top));
    }
}

TEST_P(PotentialJourney, HoldANodeToFullThenBreakIntoTheNextLayer) {
    const auto hero = openBoard();
    ASSERT_NE(hero, 0);
    // The board's wave runs out over the whole board: a ring the size of a hex would read as the tutorial's mark.
    const auto board = player.find<Node>("panel_board")->worldBox();
    ASSERT_FALSE(player.find<Node>("panel_wave")->children().empty());
    for (const auto& wave : player.find<Node>("panel_wave")->children()) {
        EXPECT_GE(wave->worldBox().width, board.width * 0.9);
        EXPECT_GE(wave->worldBox().height, board.height * 0.9);
    }
    snapshot("potential-board");
    // The rules button keeps to the screen's top right corner, however wide the screen is.
    const auto rule = player.find<Node>("img_rule")->worldBox();
    EXPECT_NEAR(rule.right(), screenSize().width - 16, 0.5);
    EXPECT_NEAR(rule.top(), screenSize().height - 74, 0.5);
    // Once the hero list is still, the arrow of its holder nudges two points to and fro.
    const auto holder_arrow = player.find<Node>("panel_holder/arrow");
    double least = holder_arrow->px();
    double most = holder_arrow->px();
    for (int tick = 0; tick < 14; ++tick) {
        player.wait(0.05);
        least = std::min(least, holder_arrow->px());
        most = std::max(most, holder_arrow->px());
    }
    EXPECT_NEAR(most - least, 2, 0.3);
    player.tap("btn_detail").expectShown("PotentialDetail");
    snapshot("potential-detail");
    player.tap("PotentialDetail/btn_close").expectGone("PotentialDetail");

    const int layer = firstLayer(hero);
    // The current node carries the one marker, the animation of the current node.
    EXPECT_THAT(player.find<Sprite>("cur_node_flag")->picture().name, testing::HasSubstr("potential_current"));
    // A node not yet active tells the hero level that opens it.
    player.expectText("node1/label_open_level", fmt::format("lv{}", csv<PotentialNodeRow>(layer, 1)->hero_lv()));
    const auto first_item = csv<PotentialNodeRow>(layer, 1)->item_id1();
    const auto second_item = csv<PotentialNodeRow>(layer, 2)->item_id1();
    const auto before = owned(first_item);
    player.tap("node1").expectShown("PotentialNode").wait(0.5);
    snapshot("potential-node");
    // Held, the button activates and then raises the node until it is full.
    player.hold("btn_up", 3).expectShown("PotentialNode/img_bg/label_full");
    snapshot("potential-node-full");
    const auto first = csv<PotentialNodeRow>(layer, 1);
    EXPECT_EQ(levels(hero).at(0), first->max_up());
    EXPECT_EQ(owned(first_item), before - first->item_count1() * first->max_up());
    player.tap("PotentialNode/img_bg/btn_close").expectGone("PotentialNode");
    EXPECT_EQ(player.text("node1/label_open_level"), fmt::format("{0}/{0}", first->max_up()));

    // With none of its item left, the next node is refused and keeps its level.
    sandbox.edit(kVeteran,
                 [&](Role& role) { sandbox::pay(role, second_item, sandbox::amountOwned(role, second_item)); });
    player.tap("node2").expectShown("PotentialNode").tap("btn_up").wait(1);
    EXPECT_EQ(levels(hero).at(1), 0);
    snapshot("potential-node-short");
    sandbox.edit(kVeteran, [&](Role& role) { sandbox::grant(role, second_item, 100); });
    player.hold("btn_up", 4).expectShown("PotentialNode/img_bg/label_full");
    player.tap("PotentialNode/img_bg/btn_close").expectGone("PotentialNode");

    const int quality_before = quality(hero);
    player.tap("node3").expectShown("PotentialSuper").wait(0.5);
    snapshot("potential-super");
    player.tap("PotentialSuper/img_bg/btn_up").expectShown("PotentialBreak").wait(3);
    snapshot("potential-break");
    EXPECT_GT(quality(hero), quality_before);
    EXPECT_EQ(levels(hero, 1).size() > 0, true);
    player.tap("PotentialBreak/btn_close").expectGone("PotentialBreak").wait(1);
    player.expectText("label_title", LANG("POTENTIAL_LAYER", {{"num", 2}}));
    snapshot("potential-layer2");

    // The first layer's break, now done, shows what it gave.
    player.tap("pageview/page1/node3").expectShown("PotentialSuperOpen");
    const auto arrow = player.find<Node>("PotentialSuperOpen/img_bg/panel_quality/arrow");
    EXPECT_TRUE(arrow->acting());
    EXPECT_DOUBLE_EQ(arrow->scaleX(), 0.7);
    snapshot("potential-super-open");
    player.tap("PotentialSuperOpen/img_bg/btn_close").expectGone("PotentialSuperOpen");
    // Back leads to the roster that opened the board.
    player.tap("PotentialScene/btn_back").expectGone("PotentialScene").expectShown("HeroListLayer");
}

/// The pictures that a node shows by itself.
std::vector<std::string> picturesOf(Ref<Node> node) {
    Inspection inspection;
    node->inspect(inspection);
    return inspection.pictures;
}

TEST_P(PotentialJourney, TheLastLayersBreakStillRedrawsTheHerosFrame) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto hero = firstHero();
    const int layer = firstLayer(hero);
    // Every normal node of the first layer full, so that its break is due.
    sandbox.edit(kVeteran, [&](Role& role) {
        auto& held = role.hero(hero);
        auto& nodes = *held.mutable_potentials()->mutable_list(0)->mutable_nodes()->mutable_list();
        for (int place = 0; place + 1 < nodes.size(); ++place) {
            nodes[place].set_level(csv<PotentialNodeRow>(layer, nodes[place].node())->max_up());
        }
    });
    player.wait(0.5);
    helper::links::toPotential(hero);
    player.wait(1).tap("node3").expectShown("PotentialSuper").tap("PotentialSuper/img_bg/btn_up");
    player.expectShown("PotentialBreak");
    // A server that sends no further layer: the break was the last one the hero has.
    sandbox.edit(kVeteran, [&](Role& role) {
        auto& layers = *role.hero(hero).mutable_potentials()->mutable_list();
        while (layers.size() > 1) layers.RemoveLast();
    });
    const auto frame = player.find<Node>("hero_1");
    const auto before = picturesOf(frame);
    player.tap("PotentialBreak/btn_close").expectGone("PotentialBreak").wait(1);
    player.expectText("label_title", LANG("POTENTIAL_LAYER", {{"num", 1}}));
    EXPECT_NE(picturesOf(frame), before);
}

TEST_P(PotentialJourney, ANodesBonusAndPriceReadFromTheRightInTheRightToLeftEdition) {
    openBoard();
    for (const bool left_to_right : {false, true}) {
        SCOPED_TRACE(left_to_right ? "left to right" : "right to left");
        config().game.STRING_ORDER = left_to_right ? "left" : "right";
        player.tap("node1").expectShown("PotentialNode").wait(0.5);
        const auto x = [&](std::string_view part) {
            return player.find<Node>(fmt::format("PotentialNode/img_bg/{}", part))->worldBox().center().x;
        };
        for (const char* panel : {"panel_now", "panel_next"}) {
            EXPECT_EQ(x(fmt::format("{}/img_name", panel)) < x(fmt::format("{}/atlas_power", panel)), left_to_right)
                << panel;
        }
        EXPECT_EQ(x("img_cost/label_const_pre") < x("img_cost/coin_small"), left_to_right);
        EXPECT_EQ(x("img_cost/coin_small") < x("img_cost/label_coin"), left_to_right);
        player.tap("PotentialNode/img_bg/btn_close").expectGone("PotentialNode");
    }
}

TEST_P(PotentialJourney, AShortItemOpensItsWaysAndThePulsingMarkerStandsOnItsIcon) {
    const auto hero = openBoard();
    const int item = csv<PotentialNodeRow>(firstLayer(hero), 1)->item_id1();
    sandbox.edit(kVeteran, [&](Role& role) { sandbox::pay(role, item, sandbox::amountOwned(role, item)); });
    player.wait(0.2).tap("node1").expectShown("PotentialNode").expectShown("acc_popup").wait(0.5);
    const auto marker =
        player.find<Node>(fmt::format("PotentialNode/img_bg/img_cost/panel_items/item_{}/item_select", item));
    EXPECT_TRUE(marker->acting());
    // The hint has followed the button as the pop-up made way for the ways to obtain.
    const auto button = player.find<Node>("PotentialNode/img_bg/btn_up")->worldBox();
    const auto bubble = player.find<Node>("_potential_bubble_");
    EXPECT_NEAR(bubble->worldBox().center().x, button.center().x, button.width);
    snapshot("potential-node-ways");
}

TEST_P(PotentialJourney, TheSuperNodeOpensTheWaysOfAnyItemAndReadsItsPriceInTheEditionsOrder) {
    // Every hero's first layer has its normal nodes full, so that its super node can break.
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& hero : *role.get(sandbox::kHeroes).mutable_list()) {
            if (hero.potentials().list_size() == 0) continue;
            auto& layer = *hero.mutable_potentials()->mutable_list(0);
            auto& nodes = *layer.mutable_nodes()->mutable_list();
            for (int i = 0; i + 1 < nodes.size(); ++i) {
                if (const auto row = csv<PotentialNodeRow>(layer.potential_id(), nodes[i].node()))
                    nodes[i].set_level(row->max_up());
            }
        }
    });
    const auto hero = openBoard();
    const int layer = firstLayer(hero);
    const int super_node = static_cast<int>(levels(hero).size());
    for (const bool left_to_right : {false, true}) {
        SCOPED_TRACE(left_to_right ? "left to right" : "right to left");
        config().game.STRING_ORDER = left_to_right ? "left" : "right";
        player.tap(fmt::format("node{}", super_node)).expectShown("PotentialSuper").wait(0.5);
        const auto x = [&](std::string_view part) {
            return player.find<Node>(fmt::format("PotentialSuper/img_bg/img_cost/{}", part))->worldBox().center().x;
        };
        EXPECT_EQ(x("label_const_pre") < x("diamond_small"), left_to_right);
        EXPECT_EQ(x("diamond_small") < x("label_diamond"), left_to_right);
        const auto arrow = player.find<Node>("PotentialSuper/img_bg/panel_quality/level_up_arrow");
        EXPECT_TRUE(arrow->acting());
        EXPECT_DOUBLE_EQ(arrow->scaleX(), 0.7);
        player.tap("PotentialSuper/img_bg/btn_close").expectGone("PotentialSuper").wait(1);
    }
    // The veteran holds plenty of the first item, and its ways open all the same.
    const int item = csv<PotentialRow>(layer)->item_id1();
    ASSERT_GT(item, 0);
    player.tap(fmt::format("node{}", super_node)).expectShown("PotentialSuper").wait(0.5);
    ASSERT_FALSE(player.sees("acc_popup"));
    player.tap(fmt::format("PotentialSuper/img_bg/img_cost/panel_items/item_{}", item)).expectShown("acc_popup");
    snapshot("potential-super-ways");
}

INSTANTIATE_TEST_SUITE_P(, PotentialJourney, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
