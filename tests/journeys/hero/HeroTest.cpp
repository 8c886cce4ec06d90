// The heroes from the city: the roster with its skills, training, attributes and team title, unlocking heroes by
// their pieces, and the roster as the squad's picker, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/comm/SkillCost.h"
#include "app/comm/SkillLevels.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/BattleEffectivenessRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/face/LoginAccount.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SquadArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/hero/HeroListLayer.h"
#include "app/net/MsgCenter.h"
#include "engine/audio/Audio.h"
#include "engine/widget/Bar.h"
#include "engine/widget/CellView.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using sandbox::kCadet;
using sandbox::kVeteran;
using sandbox::Role;

constexpr int kCoin = 1;
constexpr int kFirstStage = 1001;
constexpr int kGreenExpItem = 4000;
/// The cadet holds all the pieces of one hero and lacks five of another.
constexpr int kComplete = 1501;
constexpr int kShort = 1601;

// The shared helpers are a template because some suites stand on Journey and others on the
// parameterised BilingualJourney. The base is a dependent name, so `player` and `sandbox` have to
// be brought in by using-declarations before the methods can name them plainly. The helpers act on
// the account in `me`: openRoster sets it, and a test that logs in by itself must set it before it
// calls edit, owned, heroOf, buyPiecesOverTheRoster or expectHoldingsAgree.
template <class Base>
class HeroFixture : public Base {
protected:
    using Base::Base;
    using Base::player;
    using Base::sandbox;

    // Leaves the player in the hero scene, with two seconds gone by after it appeared. A test that
    // watches the entrance itself has to log in and tap on its own, since by then the moving is
    // over.
    void openRoster(std::string_view account = kVeteran) {
        me = account;
        player.logIn(account).expectScene("MainScene").wait(1);
        player.tap("img_hero");
        player.expectScene("HeroScene").wait(2);
    }

    // For changes made while the client runs: the pause lets the new state reach the screen before
    // the next check. Changes meant to be there from the start go through `sandbox.edit` before
    // the login and need no pause.
    void edit(const std::function<void(Role&)>& action) {
        sandbox.edit(me, action);
        player.wait(0.2);
    }

    // Looked up anew on each call, so no reference to a layer of a scene already left is kept.
    Ref<HeroListLayer> roster() { return player.template find<HeroListLayer>("HeroListLayer"); }

    /// Brings the hero of that row to the middle: the first tap scrolls, as the player sees.
    void focus(int mercenary_id) {
        // A cell's number is its place in the list and not the hero's type, so the layer is asked
        // where the hero stands now. A tap on a hero who is already in the middle does something
        // else: it opens his properties.
        player.tap(fmt::format("listview_hero/#{}", roster()->cellOfType(mercenary_id))).wait(1.5);
    }

    // Reads the sandbox's count, not the client's, so a comparison with a label on the screen
    // checks one side against the other.
    std::int64_t owned(int item_id) { return sandbox.amountOwned(me, item_id); }

    /// Buys some of the short hero's pieces through the ways to obtain them, opened over the roster.
    void buyPiecesOverTheRoster(int count) {
        // With a count of 2 for a hero who lacks five pieces, three are still missing afterwards,
        // which is what the offer in the tests below builds on.
        helper::logic::showItemLink(csv<MercenaryRow>(kShort)->piece_id(),
                                    {.needed = count, .on_close = engine::owned(applicationOwner(), [] {})});
        player.expectShown("AccGet").wait(1);
        player.tap("AccGet/list_top/#0").expectShown("EquipOnce").tap("EquipOnce/bt_1").expectGone("AccGet");
    }

    // Returns a copy of the sandbox's record, which stays valid after the edit ends. A hero the
    // role does not hold gives a default message and no failure, so a caller cannot tell from the
    // copy alone whether there was a record.
    MercenaryInfo heroOf(int type) {
        MercenaryInfo copy;
        sandbox.edit(me, [&](Role& role) {
            if (const auto* held = sandbox::findHero(role, type)) copy = *held;
        });
        return copy;
    }

    int skillLevels(std::int64_t hero_id) {
        int total = 0;
        sandbox.edit(me, [&](Role& role) {
            for (const auto& skill : role.hero(hero_id).skills().array()) total += skill.value();
        });
        return total;
    }

    // Compares the two currencies as the client shows them with what the sandbox keeps. Called
    // after a spending or a refusal, it catches a client that took off a price the server did not,
    // or the other way round.
    void expectHoldingsAgree() {
        const auto& shown = state::player().getPlayerInfo();
        const auto kept = sandbox.account(me);
        EXPECT_EQ(shown.money(), kept.money());
        EXPECT_EQ(shown.point(), kept.point());
    }

    // The account the helpers work on, empty until openRoster or the test itself sets it.
    std::string me;
};

struct HeroJourney : HeroFixture<Journey> {
    HeroJourney() : HeroFixture({.check_layouts = true}) {}
};
// The same helpers on a screen of 960 by 640, for what could only collide where there is little
// width.
struct NarrowHeroJourney : HeroFixture<Journey> {
    NarrowHeroJourney() : HeroFixture({.size = {960, 640}, .check_layouts = true}) {}
};
// Each TEST_P of this suite runs once for each language in kBothLanguages, and GetParam() tells
// which. Text expected on the screen must therefore come from the language tables or be chosen by
// the parameter.
struct HeroPictures : HeroFixture<BilingualJourney> {
    HeroPictures() : HeroFixture({.check_layouts = true}) {}
};
// The prefix is left empty, which the macro allows, so a test's full name starts with the suite's
// own name.
INSTANTIATE_TEST_SUITE_P(, HeroPictures, support::kBothLanguages, support::languageName);

TEST_P(HeroPictures, TheRosterRaisesSkillsFeedsExperienceShowsAttributesAndRaisesTheTitle) {
    openRoster();
    edit([](Role& role) { role.player().set_vip(4); });
    this->snapshot("hero-roster");

    // Skills: the batch raises one skill after the other until the player taps a single one.
    player.tap("btn_skill").expectShown("HeroSkill").wait(1);
    this->snapshot("hero-skill");
    // Held, a skill's icon tells what the skill does.
    player.press("listview/#0/img_icon_bg/img_icon").wait(0.5);
    this->snapshot("hero-skill-tip");
    player.release();
    // Requests are counted as a difference from here, so whatever was sent earlier in the journey
    // does not matter.
    const auto skills_before = sandbox.requests(HERO_SKILL_LEVEL_UP).size();
    player.tap("btn_auto").wait(1.2);
    // One tap with one request would only show that the button works. Two or more within 1.2 s
    // show that the batch carried on without another tap.
    EXPECT_GE(sandbox.requests(HERO_SKILL_LEVEL_UP).size(), skills_before + 2) << "the batch goes on by itself";
    player.tap("listview/#0/img_upgrade").wait(1.5);
    // Counted 1.5 s after the tap, so that the single raise and anything still on its way are
    // already included. The next two seconds must then add nothing.
    const auto after_stop = sandbox.requests(HERO_SKILL_LEVEL_UP).size();
    player.wait(2);
    EXPECT_EQ(sandbox.requests(HERO_SKILL_LEVEL_UP).size(), after_stop) << "a single tap stops the batch";
    expectHoldingsAgree();
    player.tap("HeroSkill/img_bg/btn_close").expectGone("HeroSkill");

    // Training: a tap feeds one item to the hero.
    player.tap("btn_train").expectShown("HeroExp").wait(1);
    this->snapshot("hero-exp");
    const auto items = owned(kGreenExpItem);
    player.tap("scrollview/#0").wait(1);
    EXPECT_EQ(owned(kGreenExpItem), items - 1);
    // The label must show the sandbox's new count, not merely a smaller one.
    player.expectText("listview_items/item/label_num", std::to_string(items - 1));
    // A hold spends a growing batch, sent as one request when it ends.
    const auto feeds = sandbox.requests(HERO_LEVEL_UP).size();
    player.hold("scrollview/#1", 3.5).wait(1);
    EXPECT_EQ(sandbox.requests(HERO_LEVEL_UP).size(), feeds + 1);
    // The single tap took one item and the hold must take more than five. Starting from 100, the
    // tap leaves 99 and the hold has to leave fewer than 94.
    EXPECT_LT(owned(kGreenExpItem), items - 1 - 5);
    EXPECT_THAT(audio().history(), testing::Contains(testing::StartsWith("music/exp_item_use")));
    // Every sound asked for so far must be found among the files, not only the one for feeding.
    for (const auto& sound : audio().history()) EXPECT_TRUE(runtime().files.find(sound)) << sound;
    player.tap("BagExp/img_bg/btn_close").expectGone("HeroExp");

    player.tap("btn_detail").expectShown("HeroPropertyLayer").wait(1);
    this->snapshot("hero-property");
    player.tap("HeroPropertyLayer/img_bg/btn_close").expectGone("HeroPropertyLayer");

    // The team's power is enough for the next title.
    const int title = state::player().getPlayerInfo().power_level();
    player.tap("panel_title").expectShown("TeamTitleUp").wait(1.5);
    this->snapshot("hero-title-raised");
    EXPECT_EQ(sandbox.account(me).power_level(), title + 1);
    player.tap("TeamTitleUp/img_bg/btn_close").expectGone("TeamTitleUp");

    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(HeroPictures, ATitleOutOfReachIsPreviewedAndALockedHeroIsUnlockedByItsPieces) {
    me = kCadet;
    // At the highest title there is none to reach.
    sandbox.edit(kCadet, [](Role& role) {
        // The highest level is searched for over all rows, so the test depends neither on the
        // order of the table nor on its length. The edit comes before the login, so the client
        // starts with that title.
        int top = 0;
        for (const auto& row : csvAll<BattleEffectivenessRow>()) top = std::max(top, row->lv());
        role.player().set_power_level(top);
    });
    openRoster(kCadet);
    player.tap("panel_title").expectShown("TeamTitleUp").wait(1);
    this->snapshot("hero-title-preview");
    // The same tap that raised the title in the test above may only show a preview here, so no
    // request may have left.
    EXPECT_EQ(sandbox.requests(POWER_LEVEL_UP).size(), 0u);
    player.tap("TeamTitleUp/img_bg/btn_close").expectGone("TeamTitleUp");

    // All pieces held: the hero is unlocked and his pieces are spent.
    focus(kComplete);
    this->snapshot("hero-unlock");
    player.tap("btn_unlock").wait(1.5);
    // The sandbox's record is checked first, then the client's own state: the unlock has to reach
    // both.
    EXPECT_EQ(heroOf(kComplete).unlock(), 1);
    EXPECT_TRUE(state::hero().getHeroByType(kComplete));
    // Sharing is open on the server: the new hero is offered to share, and a tap beside the box closes it.
    player.expectShown("ShareBox").wait(1);
    this->snapshot("hero-share");
    player.tapAt({20, 20}).expectGone("ShareBox");

    // Five pieces short: a tap on the centred hero shows what he would be, and diamonds buy the pieces.
    focus(kShort);
    player.press("panel_piece/img_piece").wait(0.5);
    this->snapshot("hero-piece-tip");
    player.release();
    // He is in the middle already, so this tap opens his properties and does not scroll.
    player.tap(fmt::format("listview_hero/#{}", roster()->cellOfType(kShort))).expectShown("HeroPropertyLayer");
    player.wait(1);
    this->snapshot("hero-preview");
    player.tap("HeroPropertyLayer/img_bg/btn_close").expectGone("HeroPropertyLayer");
    // Short of pieces, the button takes no tap; a purchase of some that leaves three missing offers those three.
    EXPECT_FALSE(player.find<Widget>("btn_unlock")->touchable());
    const auto piece = csv<MercenaryRow>(kShort)->piece_id();
    const auto pieces = owned(piece);
    buyPiecesOverTheRoster(2);
    player.expectShown("btn_1").wait(0.5);
    EXPECT_EQ(owned(piece), pieces + 2);
    this->snapshot("hero-pieces-offer");
    // Taken after the first two pieces were bought, so that their price is not mixed into the sum
    // checked below.
    const auto diamonds = sandbox.account(kCadet).point();
    player.tap("btn_1").wait(2);
    // Five pieces were missing and two were bought, so three are charged. At a price of 10 each
    // the balance falls by 30.
    EXPECT_EQ(sandbox.account(kCadet).point(), diamonds - 3 * csv<ItemRow>(piece)->buy_point());
    // Accepting the offer also unlocks the hero: btn_unlock was not tapped again.
    EXPECT_EQ(heroOf(kShort).unlock(), 1);
    expectHoldingsAgree();
}

// The roster follows the heroes: a hero who joins while it is open takes his type's place as an unlocked hero, the
// centred hero staying in the middle, and shows his figure and his panel when brought there.
TEST_P(HeroPictures, AHeroWhoJoinsWhileTheRosterIsOpenTakesHisPlaceAndTheCentredHeroStays) {
    openRoster();
    // The name in the middle stands for the centred hero. It must be the same after the push and a
    // different one after the scroll.
    const auto centred = player.text("panel_battle/img_name/text_name");
    const auto kinds = csvAll<MercenaryRow>();
    // Looks for a row whose id is also its hero type, since that number is used both to ask
    // whether the player has such a hero and as the new record's mercenary id.
    const auto missing = std::ranges::find_if(kinds, [](const MercenaryRow& row) {
        return row->id() == row->hero_type() && !state::hero().getHeroByType(row->id());
    });
    ASSERT_NE(missing, kinds.end());
    const int type = (*missing)->id();
    // A copy of a hero already held, so every field not set below has a usable value. It is taken
    // by value: changing it through a reference would alter the hero in the client's state. The
    // shifted id keeps the two records apart.
    auto joined = **state::hero().getHeroList().begin();
    joined.set_id(joined.id() + 1000000);
    joined.set_mercenary_id(type);
    joined.set_unlock(1);
    MercenaryInfoList pushed;
    *pushed.add_list() = joined;
    // Goes straight into the client's state, without the sandbox, as only the roster's reaction to
    // a changed list is tested.
    state::hero().changeHeroList(pushed);
    player.wait(0.5);
    EXPECT_EQ(player.text("panel_battle/img_name/text_name"), centred);
    focus(type);
    EXPECT_NE(player.text("panel_battle/img_name/text_name"), centred);
    player.expectShown(fmt::format("listview_hero/#{}/img_half", roster()->cellOfType(type)));
    EXPECT_FALSE(player.sees("panel_unlock")) << "he stands unlocked, as he joined";
    this->snapshot("hero-joined");
}

TEST_P(HeroPictures, ARefusedOfferOfTheMissingPiecesIsShownAndLeavesTheUnlockGrey) {
    openRoster(kCadet);
    focus(kShort);
    buyPiecesOverTheRoster(2);
    const auto diamonds = sandbox.account(kCadet).point();
    // The purchase is answered with a refusal after a delay. The two pieces were bought before
    // this is set, so it meets the purchase of the remaining three.
    sandbox.disturb(ITEM_BUY_USE_POINT, {.refuse = GameError_pb::ERROR_POINT_NOT_ENOUGH, .delay = 2});
    player.tap("btn_1");
    const auto refusal = sandbox::errorText(GameError_pb::ERROR_POINT_NOT_ENOUGH);
    // The sandbox holds the refusal's text in both languages, and the suite's parameter picks the
    // one on the screen.
    player.expectText(std::string_view(GetParam()) == "en" ? refusal.english : refusal.chinese);
    this->snapshot("hero-pieces-refused");
    EXPECT_FALSE(player.find<Widget>("btn_unlock")->touchable()) << "still three pieces short";
    EXPECT_EQ(sandbox.account(kCadet).point(), diamonds);
    EXPECT_EQ(heroOf(kShort).unlock(), 0);
    expectHoldingsAgree();
}

// Walks the tree depth first and adds a match before what lies under it, so the results keep the
// order of the children; the test below relies on this when it calls cells()[0] the first. Only
// the match's own visibility counts, and children of a hidden node are still searched. Results are
// appended, so the caller passes an empty vector.
void collectNamed(const Node& node, std::string_view name, std::vector<Ref<Node>>& found) {
    for (const auto& child : node.children()) {
        if (child->name() == name && child->visible()) found.push_back(child);
        collectNamed(*child, name, found);
    }
}

TEST_F(HeroJourney, TheSkillCellsComeInOneAfterAnotherGrowingAsTheyFadeIn) {
    openRoster();
    // Opened by the router itself, as a tap would wait past the first cells' turns.
    const auto hero =
        std::ranges::find_if(state::hero().getHeroList(), [](const auto& held) { return held->unlock(); });
    ASSERT_NE(hero, state::hero().getHeroList().end());
    helper::links::toHeroSkill((*hero)->id(), false, {});
    // A single short step: long enough for the pop-up to be there, and well before the first
    // cell's turn at 0.1 s.
    player.wait(1.0 / 30);
    const auto popup = player.find<Node>("HeroSkill");
    // Collected again at each call, so every check sees the cells that are there at that moment.
    const auto cells = [&] {
        std::vector<Ref<Node>> found;
        collectNamed(*popup, "skill_template", found);
        return found;
    };
    ASSERT_GE(cells().size(), 2u);
    // In the first tenth of a second none has come in yet, and each is still a little small.
    for (const auto& cell : cells()) {
        EXPECT_EQ(cell->opacity(), 0);
        EXPECT_DOUBLE_EQ(cell->scale(), 0.9);
    }
    // The first has its turn at 0.1 s and stands whole 0.08 s later, the second only begins at 0.15 s.
    player.wait(0.16);
    // About 0.19 s have passed since the opening, 1/30 and 0.16. The first cell is done at 0.1 +
    // 0.08 = 0.18 s, while the second, begun at 0.15 s, would need until 0.23 s.
    EXPECT_EQ(cells()[0]->opacity(), 255);
    EXPECT_LT(cells()[1]->opacity(), 255);
    player.wait(1);
    for (const auto& cell : cells()) {
        EXPECT_EQ(cell->opacity(), 255);
        EXPECT_DOUBLE_EQ(cell->scale(), 1);
    }
}

TEST_P(HeroPictures, ATapOnALockedPassiveTellsTheLayerOfPotentialThatOpensIt) {
    // The eighth layer of the first hero's potential opens a passive, which the server lists at level 0 until then.
    constexpr int kFirstHero = 1001;
    constexpr int kEighthLayer = 1008;
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const int passive = csv<PotentialRow>(kEighthLayer)->passive_id();
    ASSERT_GT(passive, 0);
    std::int64_t hero_id = 0;
    int skills_held = 0;
    sandbox.edit(kVeteran, [&](Role& role) {
        auto* hero = sandbox::findHero(role, kFirstHero);
        // An ASSERT in a lambda leaves only the lambda. The test itself goes on, with hero_id and
        // skills_held still 0.
        ASSERT_NE(hero, nullptr);
        hero_id = hero->id();
        auto& skills = *hero->mutable_skills()->mutable_array();
        const auto held = std::ranges::find(skills, passive, &Base_pb::Int32IDValue::id);
        // An entry the hero already has is reused and one is added only when there is none, so the
        // passive is not listed twice.
        auto* locked = held == skills.end() ? skills.Add() : &*held;
        locked->set_id(passive);
        locked->set_value(0);
        // Taken after a possible Add, so the search through the cells below also covers the new
        // entry.
        skills_held = skills.size();
    });
    player.wait(0.2);
    helper::links::toHeroSkill(hero_id, false, {});
    player.expectShown("HeroSkill").wait(1);
    // Finds the first cell whose name contains the passive's when `locked` is true, and the first
    // whose name does not when it is false. The comparison with `locked` serves both cases in one
    // loop. A lambda that returns a string cannot use ASSERT, so a miss is reported by ADD_FAILURE
    // and a path is returned all the same.
    const auto cellOf = [&](bool locked) {
        const auto name = csv<PassiveRow>(passive, 1)->name();
        for (int n = 0; n < skills_held; ++n) {
            const auto cell = fmt::format("listview/#{}", n);
            if ((player.text(cell + "/label_name").find(name) != std::string::npos) == locked) return cell;
        }
        ADD_FAILURE() << "no such cell";
        return std::string("listview/#0");
    };
    const auto told = LANG("SKILL_BREAK_POTENTIAL", {{"num", 8}});
    // A skill that can rise says nothing where its cell is tapped beside its button.
    player.tap(cellOf(false) + "/label_desc").wait(0.3);
    EXPECT_FALSE(player.sees(told));
    player.tap(cellOf(true) + "/label_desc").expectText(told);
    this->snapshot("hero-skill-locked-passive");
}

// Counts over the whole subtree the visible nodes named img_half whose tag is not 0. Visibility is
// judged on the node alone, not on its parents.
int figuresIn(const Node& node) {
    int count = node.name() == "img_half" && node.visible() && node.tag() != 0 ? 1 : 0;
    for (const auto& child : node.children()) count += figuresIn(*child);
    return count;
}

TEST_F(HeroJourney, TheFiguresComeInOneATenthOfASecondApartAfterFourTenths) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_hero");
    player.expectScene("HeroScene");
    std::vector<int> counts;
    // Thirty samples 0.05 s apart cover the first 1.5 s. Sampling starts as soon as the scene is
    // there, without the wait of openRoster, which would skip the entrance.
    for (int step = 0; step < 30; ++step) {
        counts.push_back(figuresIn(*roster()));
        player.wait(0.05);
    }
    EXPECT_EQ(counts.front(), 0);
    EXPECT_GE(counts.back(), 3);
    // Two samples lie a tenth of a second apart, and at most one figure may join in that time: 0,
    // 0, 1, 1, 2 passes, 0, 1, 2 does not. The loop starts at 2 because the index is unsigned and
    // `step - 2` would wrap round below that.
    for (std::size_t step = 2; step < counts.size(); ++step) {
        EXPECT_LE(counts[step] - counts[step - 2], 1) << "between samples " << step - 2 << " and " << step;
    }
}

TEST_F(HeroJourney, ASecondTapWhileASkillIsOnItsWayRaisesAndShowsOnlyTheFirst) {
    openRoster();
    player.tap("btn_skill").expectShown("HeroSkill").wait(1);
    // The reply is held back for a second, so the second tap surely falls while the first raise is
    // unanswered.
    sandbox.disturb(HERO_SKILL_LEVEL_UP, {.delay = 1});
    const auto before = sandbox.requests(HERO_SKILL_LEVEL_UP).size();
    player.tap("listview/#0/img_upgrade");
    // The request itself tells which hero and skill the first cell stands for, so the test need
    // not know how the list is sorted.
    const auto sent = RESP<MercenarySkillLevelUpReq>(sandbox.requests(HERO_SKILL_LEVEL_UP).back().body);
    const auto hero = state::hero().getHero(sent.id_mercenary());
    ASSERT_TRUE(hero);
    const auto held = std::ranges::find(hero->skills().array(), sent.skill_id(), &Base_pb::Int32IDValue::id);
    ASSERT_NE(held, hero->skills().array().end());
    // The reply has not come yet, so the held value is still the old level and the level reached
    // is one more.
    const std::string gain(SkillLevels::levelRow(sent.skill_id(), held->value() + 1).cell("update").text());
    ASSERT_FALSE(gain.empty());
    player.tap("listview/#1/img_upgrade");
    EXPECT_EQ(sandbox.requests(HERO_SKILL_LEVEL_UP).size(), before + 1);
    // The gain of the level reached rises from the skill that was raised when the reply comes, for 0.8 s.
    for (int step = 0; step < 40 && !player.sees(gain); ++step) player.wait(0.05);
    player.wait(0.3);
    EXPECT_TRUE(player.sees(gain));
    player.wait(0.6);
    EXPECT_FALSE(player.sees(gain)) << "it rose and faded within 0.8 s";
}

// The skills follow the hero's record and what the player holds: a push of either redraws the cells that stand open,
// with no reply of the pop-up's own.
TEST_P(HeroPictures, TheOpenSkillsRedrawWhenTheHerosRecordOrWhatPaysForThemChanges) {
    openRoster();
    const auto hero =
        *std::ranges::find_if(state::hero().getHeroList(), [](const auto& held) { return held->unlock(); });
    helper::links::toHeroSkill(hero->id(), false, {});
    player.expectShown("HeroSkill").wait(1);
    const auto shown_name = player.text("listview/#0/label_name");
    // The first cell's skill, by the name it shows.
    const auto first = std::ranges::find_if(hero->skills().array(), [&](const Base_pb::Int32IDValue& skill) {
        // A skill at level 0 is looked up at level 1 to get its name. The space after the name in
        // the comparison keeps a name that is only the beginning of a longer one from matching.
        const auto row = SkillLevels::levelRow(skill.id(), std::max(1, skill.value()));
        return row && shown_name.starts_with(std::string(row.cell("name").text()) + " ");
    });
    ASSERT_NE(first, hero->skills().array().end()) << shown_name;
    // Id and level are kept as plain numbers, because the writes below change the very record they
    // are read from.
    const int skill_id = first->id();
    const int level = first->value();
    ASSERT_TRUE(SkillLevels::levelRow(skill_id, level + 2)) << "the raised skill can rise further";
    // The price is taken from the row of level + 1, where the skill stands after the first write.
    // Granting that amount must therefore be enough to turn the label white again.
    const auto price = helper::logic::getSkillCost(SkillLevels::levelRow(skill_id, level + 1));
    const auto hero_id = hero->id();
    const auto price_colour = [&] { return player.find<Text>("listview/#0/label_price")->color(); };
    // The label has to start out white, or the red after the spending would prove no change.
    ASSERT_EQ(price_colour(), kWhite);

    // The writes build on one another and must stay in this order: the raise sets the level that
    // the later two still expect, the second empties the purse, and the third puts back just one
    // price.
    const std::tuple<const char*, std::function<void(Role&)>, std::string, Color> writes[]{
        {"the skill raised on the server",
         [&](Role& role) {
             for (auto& skill : *role.hero(hero_id).mutable_skills()->mutable_array()) {
                 if (skill.id() == skill_id) skill.set_value(level + 1);
             }
         },
         fmt::format("Lv.{}", level + 1), kWhite},
        {"what pays for it spent",
         [&](Role& role) { sandbox::pay(role, price.item_id, sandbox::amountOwned(role, price.item_id)); },
         fmt::format("Lv.{}", level + 1), COLOR_RED},
        {"and as much gained again", [&](Role& role) { sandbox::grant(role, price.item_id, price.cost_num); },
         fmt::format("Lv.{}", level + 1), kWhite},
    };
    for (const auto& [what, write, shown_level, colour] : writes) {
        SCOPED_TRACE(what);
        edit(write);
        EXPECT_TRUE(player.text("listview/#0/label_name").ends_with(shown_level))
            << player.text("listview/#0/label_name");
        EXPECT_EQ(price_colour(), colour);
    }
    // With no request sent, the new levels and colours can only have come from the writes on the
    // server.
    EXPECT_EQ(sandbox.requests(HERO_SKILL_LEVEL_UP).size(), 0u);
}

TEST_F(HeroJourney, ARefusedBatchOfExperienceLeavesTheLevelAndTheCountAsTheRecordsHaveThem) {
    openRoster();
    player.tap("btn_train").expectShown("HeroExp").wait(1);
    // The three labels are kept as shown before the hold. A refused batch changes no record, so
    // the same strings must stand there afterwards.
    const auto name = player.text("scrollview/#1/label_name");
    const auto progress = player.text("scrollview/#1/label_percent");
    const auto left = player.text("listview_items/item/label_num");
    sandbox.disturb(HERO_LEVEL_UP, {.refuse = GameError_pb::ERROR_ITEM_NOT_ENOUGH});
    player.hold("scrollview/#1", 3.5).wait(1);
    EXPECT_EQ(player.text("scrollview/#1/label_name"), name);
    EXPECT_EQ(player.text("scrollview/#1/label_percent"), progress);
    EXPECT_EQ(player.text("listview_items/item/label_num"), left);
}

TEST_F(HeroJourney, AHoldOnAHeroAlreadyAtTheCommandersLevelStopsAtItsFirstStepAndSendsOneItem) {
    // Done before the login, so the client loads each hero already level with the commander.
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& hero : role.heroes()) hero.set_level(role.player().level());
    });
    openRoster();
    player.tap("btn_train").expectShown("HeroExp").wait(1);
    const auto feeds = sandbox.requests(HERO_LEVEL_UP).size();
    player.hold("scrollview/#1", 3.5).wait(1);
    const auto sent = sandbox.requests(HERO_LEVEL_UP);
    ASSERT_EQ(sent.size(), feeds + 1);
    // A hold of the same length spends more than five items in the journey above, so a count of 1
    // shows that it stopped at its first step.
    EXPECT_EQ(RESP<MercenaryLevelUp>(sent.back().body).item_num(), 1) << "full from the start, the hold took no more";
}

TEST_F(HeroJourney, ThePickerSendsTheCentredHeroToTheSquadAndBackLeavesItAsItWas) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    me = kVeteran;
    Router::openPopup(PassSelectArgs{kFirstStage});
    player.wait(2).tap("role_panel1").expectShown("HeroScene").wait(2).snapshot("hero-picker");
    player.tap("btn_back").expectGone("HeroScene");
    // Leaving the picker by the back button must send nothing; only btn_battle below may send the
    // choice, and just once.
    EXPECT_EQ(sandbox.requests(HERO_TO_BATTLE_SINGLE).size(), 0u);

    player.tap("role_panel1").expectShown("HeroScene").wait(2);
    player.tap("btn_battle").expectGone("HeroScene").wait(1);
    EXPECT_EQ(sandbox.requests(HERO_TO_BATTLE_SINGLE).size(), 1u);
}

TEST_F(HeroJourney, AHeroWhoseRowIsMissingIsLeftOutAndTheRestOfTheRosterStands) {
    me = kVeteran;
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // A record of a hero that these tables do not know, as a newer server might send.
    MercenaryInfo stranger;
    // The loop ends with a copy of the last hero, so the stranger differs from a real record only
    // in its id and its mercenary id.
    for (const auto& hero : state::hero().getHeroList()) stranger = *hero;
    stranger.set_id(stranger.id() + 1000000);
    stranger.set_mercenary_id(99999);
    state::hero().putHero(stranger);
    player.tap("img_hero");
    player.expectScene("HeroScene").wait(2);
    // That a hero's properties open shows the roster was built around the stranger and still has a
    // centred hero to act on.
    player.tap("btn_detail").expectShown("HeroPropertyLayer");
}

TEST_F(HeroJourney, ACarriersSkillsRiseInTheSameListAndItsRecordFollowsTheReply) {
    me = kVeteran;
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    edit([](Role& role) { role.player().set_vip(4); });
    std::int64_t carrier_id = 0;
    edit([&](Role& role) {
        auto& carrier = role.carriers().at(0);
        carrier_id = carrier.id();
        carrier.set_level(role.player().level());
    });
    // The levels are summed because the test does not know which of the carrier's skills the batch
    // will raise.
    const auto levels = [&](const CarrierInfo& carrier) {
        int total = 0;
        for (const auto& skill : carrier.skills().array()) total += skill.value();
        return total;
    };
    helper::links::toCarrierSkill(carrier_id);
    player.expectShown("HeroSkill").wait(1).snapshot("hero-carrier-skill");
    const int before = levels(*state::carrier().getCarrierInfo(carrier_id));
    player.tap("btn_auto").wait(3);
    EXPECT_GE(sandbox.requests(CARRIER_SKILL_LEVEL_UP).size(), 1u);
    CarrierInfo kept;
    sandbox.edit(kVeteran, [&](Role& role) { kept = role.carrier(carrier_id); });
    EXPECT_GT(levels(kept), before);
    // The client's record must have followed the replies: its sum has to equal the sandbox's, not
    // merely have grown.
    EXPECT_EQ(levels(*state::carrier().getCarrierInfo(carrier_id)), levels(kept));
    expectHoldingsAgree();
}

TEST_F(HeroJourney, TheWayToAHerosSkillsCentresHimAndOpensThemAndBackLeadsToTheCity) {
    me = kVeteran;
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    std::int64_t last = 0;
    // Ends with the last unlocked hero of the list, or with 0 if none is unlocked.
    for (const auto& hero : state::hero().getHeroList()) {
        if (hero->unlock() != 0) last = hero->id();
    }
    helper::links::toSkill(last);
    player.expectScene("HeroScene").expectShown("HeroSkill");
    EXPECT_EQ(
        player.text("HeroSkill/img_bg/label_title"),
        LANG("HERO_SKILL_TITLE", {{"name", csv<MercenaryRow>(state::hero().getHero(last)->mercenary_id())->name()}}));
    player.tap("HeroSkill/img_bg/btn_close").expectGone("HeroSkill");
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_F(NarrowHeroJourney, TheNextHerosArrowStaysClearOfTheButtonsOnTheNarrowestScreen) {
    openRoster();
    const auto arrow = player.find("arrow2");
    // The arrow must really be on the screen, or boxes that do not overlap would say little.
    ASSERT_TRUE(player.sees("arrow2"));
    for (const auto* button : {"btn_potential", "btn_skill", "btn_detail", "btn_train"}) {
        EXPECT_TRUE(arrow->worldBox().intersection(player.find(button)->worldBox()).empty()) << button;
    }
}

TEST_F(HeroJourney, InTheRightToLeftEditionTheNextTitlesRowsReadFromTheRight) {
    // Set before the login, so what is built from then on is laid out for this edition.
    config().game.STRING_ORDER = "right";
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::openPopup(TeamTitleArgs{.preview = true});
    player.expectShown("TeamTitleUp").wait(1);
    const auto row = player.find<Node>("TeamTitleUp/listview/#1");
    // In this order the colon stands before the name, and the plus sign checked below stands at
    // the end of the value, not in front of it.
    EXPECT_EQ(row->child<engine::Text>("pre_name")->text(), " : " + LANG("PHY_ATK"));
    EXPECT_EQ(row->child<engine::Text>("pre_value")->text().back(), '+');
    EXPECT_EQ(player.find<engine::Text>("TeamTitleUp/listview/#0/now_name")->text(),
              " : " + LANG("HERO_TEAM_POWER_NEED_POWER"));
}

TEST_F(HeroJourney, ThePowerNeededForTheNextTitleIsRedOnlyWhileTheTeamLacksIt) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const int power = state::player().getPlayerInfo().power();
    // Opens the preview afresh for each reading, so the colour comes from the title just set, and
    // closes it again so the next reading finds a single pop-up.
    const auto neededColor = [&] {
        Router::openPopup(TeamTitleArgs{.preview = true});
        player.expectShown("TeamTitleUp").wait(1);
        const auto color = player.find<engine::Text>("TeamTitleUp/listview/#0/now_value")->color();
        player.tap("TeamTitleUp/img_bg/btn_close").expectGone("TeamTitleUp");
        return color;
    };
    // Finds a title whose next one asks for a power the team has, or has not, and returns the
    // level below it. With a power of 5000, a row of level 3 asking 4000 gives 2 for `reached`,
    // and a row of level 4 asking 8000 gives 3 otherwise. A row with no level below it is passed
    // over, and -1 means there is none.
    const auto titleBelow = [&](bool reached) {
        for (const auto& row : csvAll<BattleEffectivenessRow>()) {
            if ((row->power() <= power) == reached && csv<BattleEffectivenessRow>(row->lv() - 1)) return row->lv() - 1;
        }
        return -1;
    };
    for (const bool reached : {true, false}) {
        const int level = titleBelow(reached);
        ASSERT_GE(level, 0) << "no title whose power is " << (reached ? "reached" : "out of reach");
        sandbox.edit(kVeteran, [&](Role& role) { role.player().set_power_level(level); });
        // Written into the client's state as well, so the pop-up opened next reads the new title
        // without waiting for the sandbox's change to arrive.
        state::player().editPlayerInfo([&](auto& info) { info.set_power_level(level); });
        EXPECT_EQ(neededColor(), reached ? COLOR_GREEN : COLOR_RED) << "at title " << level;
    }
}

}  // namespace
// Pairs an edition's reading order with the side from which its bars are expected to fill.
struct FeedingEdition {
    const char* order;
    engine::Bar::From bar;
};

// Takes its parameter through WithParamInterface, since Journey is a fixture of its own and
// carries none.
class FeedingBlocks : public Journey, public testing::WithParamInterface<FeedingEdition> {
protected:
    FeedingBlocks() : Journey({.check_layouts = true}) {}
};

INSTANTIATE_TEST_SUITE_P(, FeedingBlocks,
                         testing::Values(FeedingEdition{"left", engine::Bar::From::Left},
                                         FeedingEdition{"right", engine::Bar::From::Right}),
                         [](const auto& info) { return std::string(info.param.order); });

TEST_P(FeedingBlocks, ComeInOneAfterAnotherFromTheRightAndFillTheirBarsFromTheEditionsStart) {
    config().game.STRING_ORDER = GetParam().order;
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::openPopup(HeroExpArgs{});
    // The blocks wait their turns hidden, a little to the right, and come a twentieth of a second apart. They are
    // made once the frame has popped in.
    player.expectShown("HeroExp").wait(0.3);
    const auto list = player.find<engine::CellView>("BagExp/img_bg/scrollview");
    player.waitFor("the blocks", [&] { return static_cast<bool>(list->cellAt(1)); });
    const auto first = list->cellAt(0);
    const auto second = list->cellAt(1);
    // Read while the block is still hidden at its waiting place; once it has its turn it moves,
    // and the distance could no longer be checked.
    const double waiting_at = first->pos().x;
    EXPECT_FALSE(first->visible());
    player.waitFor("the first block", [&] { return first->visible(); });
    EXPECT_FALSE(second->visible()) << "the second comes a twentieth later";
    // The limit of 0.07 s is just above the twentieth of a second between two blocks, so a second
    // block that lags behind fails here.
    player.waitFor(
        "the second block", [&] { return second->visible(); }, 0.07);
    player.wait(0.5);
    // The block ends 10 to the left of where it waited, from 110 to 100 for example. This holds in
    // both editions; only the bar's side below depends on the parameter.
    EXPECT_DOUBLE_EQ(first->pos().x, waiting_at - 10);
    EXPECT_EQ(first->child<engine::Bar>("loading")->from(), GetParam().bar);
}

}  // namespace korvane
