// The medal board from the city: lighting a medal with its item and raising a level with merit.

#include <gmock/gmock.h>

#include "app/comm/MedalRules.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MedalRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/render/Sprite.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

// The helpers read the server's side through the sandbox, while the tests read the board through
// the player and the session through state::hero() and state::item().
class MedalJourney : public BilingualJourney {
protected:
    MedalJourney() : BilingualJourney({.check_layouts = true}) {}

    // The tests treat this hero as the one the board opens with. Each call fetches his record
    // again, so a value from before a tap has to be kept by the caller.
    LogicMsg_pb::MercenaryInfo firstHero() { return sandbox.firstUnlockedHero(kVeteran); }

    std::int64_t merit() {
        std::int64_t held = 0;
        sandbox.edit(kVeteran, [&](Role& role) { held = role.player().military_contribution(); });
        return held;
    }
};

TEST_P(MedalJourney, LightAMedalAndRaiseItsLevel) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    EXPECT_EQ(player.find<Sprite>("NewMetalScene/img_full_bg/bg")->picture().name, "ui/asset/hero_bg.jpg");
    snapshot("medal-overview");

    player.tap("btn3").wait(0.5);
    snapshot("medal-stars");
    // Taken before the tap as the reference for the lit medal, whose item id is replaced by
    // lighting.
    const auto before = firstHero().medals();
    player.tap("btn_pin").wait(1);
    const auto after = firstHero().medals();
    ASSERT_GT(before.list_size(), 0);
    EXPECT_NE(after.list(0).item_id(), before.list(0).item_id());
    // Lighting moves the medal one step along its chain of rows: the new item must be the one that
    // the old item's row names in update_id.
    EXPECT_EQ(after.list(0).item_id(), csv<MedalRow>(before.list(0).item_id())->update_id());
    snapshot("medal-stars-lit");

    player.tap("btn2").wait(0.5);
    snapshot("medal-levels");
    const auto merit_before = merit();
    const int level = firstHero().medals().list(0).lv();
    player.tap("btn_up").wait(1);
    EXPECT_EQ(firstHero().medals().list(0).lv(), level + 1);
    // The level must rise by exactly one, while of the merit it is asked only that some was spent.
    EXPECT_LT(merit(), merit_before);
    snapshot("medal-levels-raised");
}

// The board follows the chosen hero's record: a medal's level that the record takes shows on its card.
TEST_P(MedalJourney, TheBoardFollowsTheChosenHerosRecord) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("btn2").wait(0.5);
    // A copy of the session's record. The medals below are a reference into it, so set_lv changes
    // this copy, and the manager learns of it through changeHeroList.
    auto held = *state::hero().getHero(firstHero().id());
    auto& medals = *held.mutable_medals()->mutable_list();
    // Looks for a medal that the board can show: its row exists and is open, and its level lies
    // between 0 and the top level.
    const auto first_open = std::ranges::find_if(medals, [](const LogicMsg_pb::MedalInfo& medal) {
        const auto row = csv<MedalRow>(medal.item_id());
        return row && row->whether_open() > 0 && medal.lv() >= 0 && medal.lv() <= MedalRules::kTopLevel;
    });
    ASSERT_NE(first_open, medals.end());
    // The new level has to differ from the old one and stay within the range: below the top it
    // goes one up, at the top one down.
    const int level = first_open->lv() < MedalRules::kTopLevel ? first_open->lv() + 1 : first_open->lv() - 1;
    first_open->set_lv(level);
    LogicMsg_pb::MercenaryInfoList pushed;
    *pushed.add_list() = held;
    state::hero().changeHeroList(pushed);
    player.wait(0.1);
    const auto shown = fmt::format("{}(Lv.{})", csv<MedalRow>(first_open->item_id())->medal_name(), level);
    // Several cards share this path, so the title is looked for among all of them.
    EXPECT_TRUE(std::ranges::any_of(support::screen::find("card/img_title/text"), [&](const auto& title) {
        return support::screen::textOf(title) == shown;
    })) << shown;
}

// The star page follows the items: what lighting the medal takes, when it comes by any road, lets the button off.
TEST_P(MedalJourney, TheStarPageFollowsTheItemsThatLightTheMedal) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("btn3").wait(0.5);
    // The hero is kept: the medal found is read from him after the search.
    const auto hero = firstHero();
    const auto medal = std::ranges::find_if(hero.medals().list(), [](const LogicMsg_pb::MedalInfo& each) {
        const auto row = csv<MedalRow>(each.item_id());
        return row && row->whether_open() > 0;
    });
    ASSERT_NE(medal, hero.medals().list().end());
    const auto row = csv<MedalRow>(medal->item_id());
    // Without a next item there would be nothing to light, and the button's state would tell
    // nothing about the cost.
    ASSERT_TRUE(row && row->update_id() > 0);
    const auto cost = state::item().getItem(row->promote_id());
    // The button must start out free, so the session has to hold enough of the item already.
    ASSERT_TRUE(cost && cost->item_num() >= row->promote_num());
    const auto button = player.find<Node>("panel_pin/panel_item/panel_need/btn_pin");
    ASSERT_FALSE(button->greyFilter());
    // One short of the cost: for a medal that takes 5, the veteran is left with 4.
    state::item().updateItemByCount(cost->id(), row->promote_num() - 1);
    player.wait(0.1);
    EXPECT_TRUE(player.find<Node>("panel_pin/panel_item/panel_need/btn_pin")->greyFilter());
    snapshot("medal-stars-short");
}

// The dock follows the heroes: one who joins ahead of the chosen hero takes his place in it, and the choice moves
// with the chosen hero, where the dock kept the heroes of its opening.
TEST_P(MedalJourney, AHeroWhoJoinsTakesHisPlaceInTheDockAndTheChoiceStays) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("hero_2").wait(0.5);
    // hero_bg2 is seen at the place of the chosen hero, so this tells whether the choice stands at
    // that place of the dock.
    const auto chosen = [&](int place) { return player.sees(fmt::format("NewMetalScene/hero_{}/hero_bg2", place)); };
    ASSERT_TRUE(chosen(2));
    const auto& held = state::hero().getHeroList();
    const auto kinds = csvAll<MercenaryRow>();
    // A kind the veteran does not hold, taken from the rows whose id is also their hero_type, so
    // that the joining hero is not a second copy of one he has.
    const auto missing = std::ranges::find_if(kinds, [](const MercenaryRow& row) {
        return row->id() == row->hero_type() && !state::hero().getHeroByType(row->id());
    });
    ASSERT_NE(missing, kinds.end());
    LogicMsg_pb::MercenaryInfoList all;
    auto& joined = *all.add_list();
    // Copied from a held hero to get a complete record, then given an id and a kind of his own.
    // Level 77 makes him easy to recognise in the dock.
    joined = **held.begin();
    joined.set_id(joined.id() + 1000000);
    joined.set_mercenary_id((*missing)->id());
    joined.set_level(77);
    // The whole list is built before it is handed over, because held refers to the list that the
    // manager returns.
    for (const auto& hero : held) *all.add_list() = *hero;
    state::hero().seHeroList(all);
    player.wait(0.5);
    EXPECT_EQ(player.text("NewMetalScene/hero_1/num_lv"), "Lv.77");
    // The newcomer pushes the chosen hero from place 2 to place 3, and the mark has to go along
    // with him rather than stay at the place.
    EXPECT_FALSE(chosen(2));
    EXPECT_TRUE(chosen(3)) << "the chosen hero keeps his choice one place down";
}

TEST_P(MedalJourney, AMedalAtTheTopLevelSaysSoInPlaceOfItsCostAndAsksNothing) {
    const auto top = firstHero();
    // Set before the login, so the board draws the top level from the start.
    sandbox.edit(kVeteran, [&](Role& role) {
        for (auto& medal : *role.hero(top.id()).mutable_medals()->mutable_list()) medal.set_lv(MedalRules::kTopLevel);
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("btn2").wait(0.5);
    player.expectText("card/img_up/text_need", LANG("NEWMETAL_SCORE_TITLE13"));
    snapshot("medal-levels-top");
    // The same text answers the tap, and the number of requests must not move: the refusal happens
    // before anything is sent.
    const auto sent = sandbox.requests(GameCmd_pb::HERO_MEDAL_LV_UP).size();
    player.tap("btn_up").expectText(LANG("NEWMETAL_SCORE_TITLE13")).wait(1);
    EXPECT_EQ(sandbox.requests(GameCmd_pb::HERO_MEDAL_LV_UP).size(), sent);
}

TEST_P(MedalJourney, AReplyForAHeroNoLongerShownLeavesTheBoardAlone) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("btn2").wait(0.5);
    // Locked heroes are not counted, so the second unlocked one is taken, whom the test expects at
    // hero_2. His level is read when the lambda is called, after the reply.
    const auto second_title = [&] {
        LogicMsg_pb::MercenaryInfo second;
        sandbox.edit(kVeteran, [&](Role& role) {
            int unlocked = 0;
            for (const auto& hero : role.get(sandbox::kHeroes).list()) {
                if (hero.unlock() == 1 && ++unlocked == 2) second = hero;
            }
        });
        return second.medals().list(0).lv();
    };
    const int level = firstHero().medals().list(0).lv();
    // The reply lies two seconds at the server, long enough for the tap on hero_2 to come first.
    // The wait of three seconds then outlasts it.
    sandbox.disturb(GameCmd_pb::HERO_MEDAL_LV_UP, {.delay = 2});
    player.tap("btn_up").tap("hero_2").wait(3);
    EXPECT_EQ(firstHero().medals().list(0).lv(), level + 1);
    // The second hero's card, not the first one's new level, written after the medal's name in brackets.
    player.expectTextContaining("card/img_title/text", fmt::format("(Lv.{})", second_title()));
}

TEST_P(MedalJourney, MeritIsReadAtTheTap) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("btn2").wait(0.5);
    // The merit goes after the page was drawn.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_military_contribution(0); });
    player.wait(0.5);
    const auto sent = sandbox.requests(GameCmd_pb::HERO_MEDAL_LV_UP).size();
    player.tap("btn_up").wait(1);
    EXPECT_EQ(sandbox.requests(GameCmd_pb::HERO_MEDAL_LV_UP).size(), sent);
}

TEST_P(MedalJourney, AMedalAtALevelBeyondItsRangeIsLeftOut) {
    sandbox.edit(kVeteran, [](Role& role) {
        // All heroes are changed, so the result does not depend on whom the board chooses first.
        for (auto& hero : *role.get(sandbox::kHeroes).mutable_list()) {
            for (auto& medal : *hero.mutable_medals()->mutable_list()) medal.set_lv(std::numeric_limits<int>::max());
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("btn2").wait(0.5);
    // Every medal is garbled, so the board shows none rather than one at that level.
    EXPECT_FALSE(player.sees("card/img_title/text") &&
                 player.text("card/img_title/text").find("2147483647") != std::string::npos);
    // The star page has to open as well with no medal left to show.
    player.tap("btn3").wait(0.5);
    player.expectShown("NewMetalScene");
}

TEST_P(MedalJourney, AStarReplyThatLeavesFewerMedalsOpenKeepsThePageWithinThem) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_medal").expectShown("NewMetalScene").wait(1);
    player.tap("btn3").wait(0.5);
    const auto medals = firstHero().medals();
    // Counts by the row's whether_open, since the pages of the star tab are expected to follow the
    // open medals.
    const auto open = std::ranges::count_if(medals.list(), [](const LogicMsg_pb::MedalInfo& medal) {
        const auto row = csv<MedalRow>(medal.item_id());
        return row && row->whether_open() > 0;
    });
    // With two or more, the last page is not the first, and losing one medal leaves the page
    // number beyond the end.
    ASSERT_GE(open, 2);
    // From the first page, one tap fewer than there are medals leads to the last: three open
    // medals take two taps.
    for (int page = 1; page < open; ++page) player.tap("panel_pin/_page_arrow_/arrow2").wait(0.3);
    // The reply to lighting the last medal carries the first at a level beyond its range.
    const auto first_hero = firstHero().id();
    // Changed after the pages were built, so the board learns of it from the reply to the next
    // request.
    sandbox.edit(kVeteran, [&](Role& role) {
        role.hero(first_hero).mutable_medals()->mutable_list(0)->set_lv(std::numeric_limits<int>::max());
    });
    player.tap("btn_pin").wait(1);
    player.expectShown("panel_pin/panel_item/panel_left");
    // Leaving the tab and coming back draws the page again, which must also find a medal to show.
    player.tap("btn2").wait(0.5).tap("btn3").wait(0.5).expectShown("panel_pin/panel_item/panel_left");
}

INSTANTIATE_TEST_SUITE_P(, MedalJourney, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
