// Talents: a locked hint, an activation and raising to the maximum; the talent lottery's ten draws and a shop purchase.

#include <algorithm>

#include <gmock/gmock.h>

#include "app/comm/PicturePaths.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GiftActiveRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/talent/TalentScene.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/CellView.h"
#include "engine/widget/Image.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/LayoutCheck.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class TalentJourney : public BilingualJourney {
protected:
    TalentJourney() : BilingualJourney({.check_layouts = true}) {}

    /// The first unlocked hero, with its talents.
    LogicMsg_pb::MercenaryInfo firstHero() { return sandbox.firstUnlockedHero(kVeteran); }

    int talentLevel(std::int64_t hero_id, int talent_id) {
        int level = -1;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& hero : role.get(sandbox::kHeroes).list()) {
                if (hero.id() != hero_id) continue;
                for (const auto& group : hero.gifts().list()) {
                    for (const auto& node : group.nodes().list()) {
                        if (node.id() == talent_id) level = node.lv();
                    }
                }
            }
        });
        return level;
    }

    std::int64_t diamondsHeld() {
        std::int64_t held = 0;
        sandbox.edit(kVeteran, [&](Role& role) { held = role.player().point(); });
        return held;
    }

    std::int64_t points() {
        std::int64_t score = 0;
        sandbox.edit(kVeteran, [&](Role& role) { score = role.flags().talent_score(); });
        return score;
    }
};

TEST_P(TalentJourney, ActivateATalentAndRaiseItToItsMaximum) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_hero");
    player.expectScene("HeroScene").wait(2);
    player.tap("btn_talent").expectShown("TalentScene").wait(1);
    // The hero whom the roster had in the middle.
    const auto shown = player.text("Hero_Info/Title");
    LogicMsg_pb::MercenaryInfo hero;
    sandbox.edit(kVeteran, [&](Role& role) {
        for (const auto& each : role.get(sandbox::kHeroes).list()) {
            const auto row = csv<MercenaryRow>(each.mercenary_id());
            if (each.unlock() == 1 && row && row->name() == shown) hero = each;
        }
    });
    ASSERT_GT(hero.gifts().list_size(), 0);
    const auto& group = hero.gifts().list(0);
    const int first = group.nodes().list(0).id();
    const int later = group.nodes().list(group.nodes().list_size() - 1).id();
    snapshot("talent-tree");
    player.expectText("Hero_Info/Lv", fmt::format("LV{}", hero.level()));
    // The hero's panel and the tree keep to the screen's sides, with the tree taking the width between.
    const auto panel = player.find<Node>("Hero_Info");
    const auto info = panel->worldBox();
    const auto tree = panel->parent()->child("Talent_Bg")->worldBox();
    EXPECT_NEAR(info.x, 20, 0.5);
    EXPECT_NEAR(tree.right(), screenSize().width - 20, 0.5);
    EXPECT_NEAR(tree.width, screenSize().width - info.width - 80, 0.5);

    // A talent of a later step waits for the earlier ones.
    player.tap(fmt::format("talent_item_{}", later)).wait(0.3);
    player.expectShown("toast");
    player.expectGone("TalentActiveLayer");

    player.tap(fmt::format("talent_item_{}", first)).expectShown("TalentActiveLayer").wait(0.5);
    snapshot("talent-active");
    player.tap("ActiveBtn").expectGone("TalentActiveLayer");
    EXPECT_EQ(talentLevel(hero.id(), first), 1);
    // The node that has just come alive glows once, over its neighbours for that moment only.
    player.expectShown(fmt::format("talent_item_{}/activated", first));
    for (const auto& fault : support::layout::checkAsShown(player.find<Node>("TalentScene")).faults)
        EXPECT_THAT(fault.what, testing::Not(testing::HasSubstr("activated"))) << fault.rule;
    player.wait(1);
    player.expectGone(fmt::format("talent_item_{}/activated", first));

    const int max_lv = csv<GiftActiveRow>(first)->max_lv();
    player.tap(fmt::format("talent_item_{}", first)).expectShown("TalentUpgradeLayer").wait(0.5);
    snapshot("talent-upgrade");
    for (int level = 1; level < max_lv; ++level) player.tap("TalentUpgradeLayer/ActiveBtn").wait(0.5);
    // The last level closes the raising and shows the full talent.
    player.expectGone("TalentUpgradeLayer").expectShown("TalentFinishLayer").wait(1);
    snapshot("talent-finish");
    EXPECT_EQ(talentLevel(hero.id(), first), max_lv);
    player.tap("TalentFinishLayer/CloseBtn").expectGone("TalentFinishLayer");
}

// The tree follows the hero's record: a talent's level that a push brings shows on its node.
TEST_P(TalentJourney, TheTreeFollowsTheHerosRecord) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_hero");
    player.expectScene("HeroScene").wait(2);
    player.tap("btn_talent").expectShown("TalentScene").wait(1);
    const auto shown = player.text("Hero_Info/Title");
    const auto hero = state::hero().getHeroList().findIf([&](const LogicMsg_pb::MercenaryInfo& each) {
        const auto row = csv<MercenaryRow>(each.mercenary_id());
        return each.unlock() == 1 && row && row->name() == shown;
    });
    ASSERT_TRUE(hero && hero->gifts().list_size() > 0);
    auto held = *hero;
    auto& first = *held.mutable_gifts()->mutable_list(0)->mutable_nodes()->mutable_list(0);
    ASSERT_EQ(first.lv(), 0);
    player.expectGone(fmt::format("talent_item_{}/P1", first.id()));
    first.set_lv(1);
    LogicMsg_pb::MercenaryInfoList pushed;
    *pushed.add_list() = held;
    state::hero().changeHeroList(pushed);
    player.expectShown(fmt::format("talent_item_{}/P1", first.id()));
}

// The head follows the heroes' records: a level that a push brings shows by the name, and a hero unlocked meanwhile
// is one more step for the arrows.
TEST_P(TalentJourney, TheHeadFollowsTheHeroes) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_hero");
    player.expectScene("HeroScene").wait(2);
    player.tap("btn_talent").expectShown("TalentScene").wait(1);
    const auto unlocked =
        state::hero().getHeroList().filter([](const LogicMsg_pb::MercenaryInfo& each) { return each.unlock() == 1; });
    ASSERT_GT(unlocked.size(), 1U);
    const auto push = [](LogicMsg_pb::MercenaryInfo hero) {
        LogicMsg_pb::MercenaryInfoList pushed;
        *pushed.add_list() = std::move(hero);
        state::hero().changeHeroList(pushed);
    };
    const auto shown = std::ranges::find_if(unlocked, [&](const auto& each) {
        return csv<MercenaryRow>(each->mercenary_id())->name() == player.text("Hero_Info/Title");
    });
    ASSERT_NE(shown, unlocked.end());
    auto raised = **shown;
    raised.set_level(raised.level() + 1);
    push(raised);
    player.wait(0.2).expectText("Hero_Info/Lv", fmt::format("LV{}", raised.level()));

    for (auto steps = unlocked.end() - shown - 1; steps > 0; --steps)
        player.tap("Hero_Info/_page_arrow_/arrow2").wait(0.2);
    player.expectGone("Hero_Info/_page_arrow_/arrow2");
    auto joined = *unlocked.front();
    joined.set_id(joined.id() + 1000000);
    joined.set_level(7);
    push(joined);
    player.tap("Hero_Info/_page_arrow_/arrow2").wait(0.2).expectText("Hero_Info/Lv", "LV7");
    player.expectGone("Hero_Info/_page_arrow_/arrow2");
    snapshot("talent-joined-hero");
}

TEST_P(TalentJourney, TenDrawsThenAShopPurchase) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_talent_box").expectShown("TalentBoxScene").wait(1);
    snapshot("talent-box");
    const auto diamonds = diamondsHeld();
    const auto score = points();
    player.tap("btn_ten").expectShown("ItemPop").wait(1);
    snapshot("talent-box-draws");
    EXPECT_LT(diamondsHeld(), diamonds);
    EXPECT_GT(points(), score);
    player.tap("ItemPop/btn_close").expectGone("ItemPop");
    EXPECT_THAT(player.text("label_score"), testing::HasSubstr(std::to_string(points())));

    player.tap("btn_shop").expectShown("TalentShopScene").wait(1);
    snapshot("talent-shop");
    const auto before = points();
    player.tap("listview/#0/img_icon").expectShown("Alert");
    snapshot("talent-shop-confirm");
    player.tap("Alert/btn_1").expectShown("ItemPop").wait(0.5);
    EXPECT_LT(points(), before);
    player.tap("ItemPop/btn_close").expectGone("ItemPop");
    player.tap("btn_back").expectShown("TalentBoxScene");
}

// The lottery and the shop show the talent points that the player's flags hold, whichever road brought them.
TEST_P(TalentJourney, TheTalentPointsFollowThePlayersFlags) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_talent_box").expectShown("TalentBoxScene").wait(1);
    const auto write = [](int score) {
        state::player().editPlayerFlag([score](LogicMsg_pb::PlayerFlag& flags) { flags.set_talent_score(score); });
    };
    write(4321);
    player.expectTextContaining("label_score", "4321");
    player.tap("btn_shop").expectShown("TalentShopScene").wait(1);
    write(1234);
    player.expectTextContaining("TalentShopScene/label_score", "1234");
}

// Where texts run to the left, the lottery's prizes and the shop's goods run from the right end of their list.
TEST_P(TalentJourney, InTheRightToLeftEditionThePrizesAndTheGoodsStartAtTheRight) {
    config().game.STRING_ORDER = "right";
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto endsRight = [&](std::string_view screen) {
        const auto list = player.find<CellView>("img_board/listview");
        ASSERT_GT(list->count(), 0) << screen;
        const auto last = list->cellAt(list->count() - 1);
        ASSERT_TRUE(last) << screen;
        EXPECT_NEAR(last->worldBox().right(), list->worldBox().right(), 1) << screen;
    };
    player.tap("img_talent_box").expectShown("TalentBoxScene").wait(1);
    endsRight("the lottery");
    snapshot("talent-box-rtl");
    player.tap("btn_shop").expectShown("TalentShopScene").wait(1);
    endsRight("the shop");
    snapshot("talent-shop-rtl");
}

TEST_P(TalentJourney, ATalentWithoutRowsIsLeftOutOfTheTree) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto hero = firstHero();
    constexpr int kUnknownTalent = 999999;
    sandbox.edit(kVeteran, [&](Role& role) {
        auto* node = role.hero(hero.id()).mutable_gifts()->mutable_list(0)->mutable_nodes()->add_list();
        node->set_id(kUnknownTalent);
    });
    player.wait(0.5);
    helper::links::toTalent(hero.id());
    player.expectShown("TalentScene").wait(1);
    player.expectGone(fmt::format("talent_item_{}", kUnknownTalent));
    player.expectShown(fmt::format("talent_item_{}", hero.gifts().list(0).nodes().list(0).id()));
}

TEST_P(TalentJourney, AHeroUnlockedWhileTheLotteryIsOpenCanBeChosenAtOnce) {
    auto hero = firstHero();
    sandbox.edit(kVeteran, [&](Role& role) { role.hero(hero.id()).set_unlock(0); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_talent_box").expectShown("TalentBoxScene").wait(1);
    // The heads stand in the hero list's order, where a locked hero comes after the others.
    const auto head_of = [&] {
        const auto heads = state::hero().createListData();
        return fmt::format("head_{}", std::ranges::find(heads, hero.id(), &HeroListRow::id_hero) - heads.begin() + 1);
    };
    const auto half = helper::logic::getHeroHalf(csv<MercenaryRow>(hero.mercenary_id())->pic());
    const auto shown_half = [&] { return player.find<Image>("panel_half/pic")->picture().name; };
    // A locked head takes no touch of its own, and a tap on it chooses nothing.
    player.tapAt(player.find<Node>(head_of())->worldBox().center()).wait(0.3);
    EXPECT_THAT(half, testing::Not(testing::EndsWith(shown_half())));

    // An unlock elsewhere reaches the heads without the lottery being opened again.
    hero.set_unlock(1);
    LogicMsg_pb::MercenaryInfoList pushed;
    *pushed.add_list() = hero;
    sandbox.push(GameCmd_pb::HERO_CHANGE_NOTIFY, pushed);
    player.wait(0.5).tap(head_of()).wait(0.3);
    EXPECT_THAT(half, testing::EndsWith(shown_half()));
}

INSTANTIATE_TEST_SUITE_P(, TalentJourney, support::kBothLanguages, support::languageName);

TEST(TalentTree, AGroupsWidthAddsEachNewStepsSlotAndAGapForAKeptSlot) {
    using Place = TalentScene::Place;
    struct Case {
        std::vector<Place> places;
        double width;
    };
    const Case cases[] = {
        {{}, 20},
        {{{1, 0}}, 220 + 14 + 20},  // the first step keeps slot 0, the slot before the first
        {{{1, 2}}, 220 + 20},
        {{{1, 2}, {2, 2}}, 220 + 220 + 14 + 20},
        {{{1, 1}, {1, 3}, {2, 3}}, 146 + 146 + 20},  // a step's later places add nothing
        {{{1, 4}, {2, 12}, {3, 4}}, 220 + 220 + 14 + 20},
    };
    for (const auto& [places, width] : cases) EXPECT_DOUBLE_EQ(TalentScene::groupWidth(places), width) << width;
}

}  // namespace
}  // namespace korvane
