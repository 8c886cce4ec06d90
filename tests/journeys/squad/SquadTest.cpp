#include <gmock/gmock.h>

#include "app/config/Lang.h"
#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/SquadArgs.h"
#include "app/module/main/Install.h"
#include "app/module/squad/Install.h"
#include "app/net/MsgCenter.h"
#include "app/system/Screens.h"
#include "engine/animation/Armature.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using sandbox::Role;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kFirstStage = 1001;
// A stage hard enough that the veteran's first hero is marked with HERO_POWER_BAD, whereas
// kFirstStage brings up no advice panel.
constexpr int kHardStage = 21060;

/// Stands for a screen that the squad opens, and lets the test answer in its place.
template <class Args>
struct Opened : Node {
    explicit Opened(Args args) : args(std::move(args)) { name("opened"); }
    Args args;
};

// Holds the open squad and the veteran's ids in the order of the role's lists. The tests count on
// that order: the common line-up starts as heroes[0], heroes[1], heroes[2], with heroes[3] and
// heroes[4] outside it.
template <class Base>
class WithSquad : public Base {
protected:
    WithSquad() : Base({.check_layouts = true}) {}

    void enter() {
        this->player.logIn("veteran").expectScene("MainScene");
        screens() = {};
        screens().misses_expected = true;
        installMainScene(screens());
        installSquad(screens());
        screens().add<Opened<HeroListArgs>, HeroListArgs>();
        screens().add<Opened<CarrierListArgs>, CarrierListArgs>();
        screens().add<Opened<PassNeedArgs>, PassNeedArgs>();
        edit([&](Role& role) {
            for (const auto& hero : role.heroes()) heroes.push_back(hero.id());
            for (const auto& carrier : role.carriers()) carriers.push_back(carrier.id());
        });
    }

    // Must run before tapToOpen() or pick(), which read squad. Opening again replaces the
    // reference, so squad is the latest pop-up.
    void open(PassSelectArgs args) {
        squad = Router::openPopup(std::move(args));
        this->player.wait(2);
    }

    void edit(const std::function<void(Role&)>& action) {
        this->sandbox.edit("veteran", action);
        this->player.wait(0.1);
    }

    // Places count from 1, the array from 0: {2} writes 0 at index 1. The carrier is emptied as
    // well, whichever places are given. The change is made on the sandbox's role, so it is called
    // before the squad opens.
    void emptyPlaces(std::initializer_list<int> places) {
        edit([&](Role& role) {
            auto& line_up = role.lineUp(BATTLE_LIST_TYPE_COMMON);
            for (const int place : places) line_up.mutable_id_heros()->set_array(place - 1, 0);
            line_up.mutable_id_carriers()->set_array(0, 0);
        });
    }

    template <class Args>
    Args tapToOpen(std::string_view target) {
        this->player.tap(target);
        // A picker is a pop-up like any other: it stands on the scene above the squad, not among its children.
        const auto screen = this->player.template find<Opened<Args>>("opened");
        EXPECT_EQ(screen->parent(), squad->parent());
        screen->removeFromParent();
        return screen->args;
    }

    // Slots count from 1. The wait leaves time for the change to reach the sandbox and for its
    // answer to be drawn.
    void pick(int slot, std::int64_t hero) {
        tapToOpen<HeroListArgs>(fmt::format("role_panel{}", slot)).on_pick(hero);
        this->player.wait(1);
    }

    // Returns the ids in slot order as the sandbox holds them, with 0 for an empty slot; index 0
    // is role_panel1.
    std::vector<std::int64_t> saved(BattleListTypes type = BATTLE_LIST_TYPE_COMMON) {
        std::vector<std::int64_t> ids;
        edit([&](Role& role) {
            for (const auto id : role.lineUp(type).id_heros().array()) ids.push_back(id);
        });
        return ids;
    }

    // Returns the node itself, so comparing two results tells whether a figure was moved or built
    // anew.
    Ref<Node> figure(int slot) { return this->player.find(fmt::format("role_panel{}/my_armature", slot)); }
    std::string name(int slot) { return this->player.text(fmt::format("role_panel{}/label_name", slot)); }

    Ref<Node> squad;
    std::vector<std::int64_t> heroes;
    std::vector<std::int64_t> carriers;
};

using SquadJourney = WithSquad<Journey>;
using SquadPictures = WithSquad<BilingualJourney>;
INSTANTIATE_TEST_SUITE_P(, SquadPictures, support::kBothLanguages, support::languageName);

TEST_P(SquadPictures, AFullSquadAndOneWithGaps) {
    enter();
    bool backed_out = false;
    // The callback writes to a local of this test and must run when the back button closes the
    // squad; until then the flag stays false.
    open({kFirstStage, owned(applicationOwner(), [&] { backed_out = true; })});
    snapshot("squad-full");
    EXPECT_FALSE(player.sees("guide_hand"));
    EXPECT_FALSE(player.sees("panel_need"));
    player.tap("PassSelect/btn_back").expectGone("PassSelect");
    EXPECT_TRUE(backed_out);

    emptyPlaces({2});
    open({kHardStage});
    // emptyPlaces({2}) left both the carrier and slot 2 empty, and each of them gets a guiding
    // hand. The full squad above showed none.
    player.expectShown("carrier/guide_hand").expectShown("role_panel2/guide_hand");
    player.expectText("role_panel1/label_ok", LANG("HERO_POWER_BAD"));
    snapshot("squad-gaps");
}

// The slots follow the heroes and carriers while the squad is open: a hero's level and power, or the carrier's level,
// that a push or another screen writes show at once.
TEST_P(SquadPictures, TheSlotsFollowTheHeroesAndTheCarrier) {
    enter();
    open({kFirstStage});
    const auto line_up = state::comm().getBattleList()->id_heros();
    // A copy is changed and put back into the client's state without the sandbox taking part. The
    // slots must therefore follow that state by themselves, with no line-up pushed: a hero of
    // level 30 must read 31.
    auto hero = *state::hero().getHero(line_up.array(0));
    hero.mutable_attrs()->set_power(hero.attrs().power() + 1000);
    hero.set_level(hero.level() + 1);
    state::hero().putHero(hero);
    const auto carrier_id = state::comm().getBattleList()->id_carriers().array(0);
    auto carrier = *state::carrier().getCarrierInfo(carrier_id);
    carrier.set_level(carrier.level() + 1);
    state::carrier().updateCarrierList(carrier);
    player.wait(0.5);
    player.expectText("role_panel1/battle_num", numberText(hero.attrs().power()));
    EXPECT_THAT(name(1), HasSubstr(std::to_string(hero.level())));
    player.expectTextContaining("carrier/label_name", fmt::format("Lv.{}", carrier.level()));
}

TEST_F(SquadJourney, ChangesAreSavedAndASwapIsDrawnFromThePushedLineUp) {
    enter();
    open({kFirstStage});
    const auto first = figure(1), second = figure(2);
    const auto first_name = name(1), second_name = name(2), third_name = name(3);
    // The first hero already stands in slot 1, so picking him for slot 2 swaps the two: 0, 1, 2
    // becomes 1, 0, 2. Both figures must be the same nodes as before, in each other's place.
    pick(2, heroes[0]);
    EXPECT_THAT(saved(), ElementsAre(heroes[1], heroes[0], heroes[2]));
    EXPECT_EQ(figure(1), second);
    EXPECT_EQ(figure(2), first);
    EXPECT_EQ(name(1), second_name);
    EXPECT_EQ(name(2), first_name);

    // This hero stood in no slot, so he replaces the third and the other two stay where they are.
    pick(3, heroes[4]);
    EXPECT_THAT(saved(), ElementsAre(heroes[1], heroes[0], heroes[4]));
    EXPECT_NE(name(3), third_name);

    const auto old_carrier = player.text("carrier/label_name");
    tapToOpen<CarrierListArgs>("carrier").on_pick(carriers[1]);
    player.wait(15);
    EXPECT_NE(player.text("carrier/label_name"), old_carrier);
    EXPECT_EQ(state::comm().getBattleList()->id_carriers().array(0), carriers[1]);
}

TEST_F(SquadJourney, AHeroWhoMovesToAnEmptySlotLeavesHisOwnEmpty) {
    enter();
    emptyPlaces({2});
    open({kFirstStage});
    const auto moved = figure(1);
    // Slot 2 held nobody, so there is nothing to swap back: the line-up goes from (h0, 0, h2) to
    // (0, h0, h2), and the figure travels along.
    pick(2, heroes[0]);
    EXPECT_EQ(figure(2), moved);
    player.expectShown("role_panel1/slot").expectGone("role_panel1/my_armature").expectGone("role_panel1/label_name");
}

TEST_F(SquadJourney, AHeroOrCarrierNoLongerHeldLeavesHisSlotEmpty) {
    enter();
    // As a garbled push could leave it: the server would refuse such a line-up.
    LogicMsg_pb::BattleHerosList lists;
    // Copies the common line-up and puts in ids that the role must not hold: index 1 is slot 2.
    // The client then has this one list only.
    auto& line_up = *lists.add_list() = *korvane::state::comm().getBattleList();
    line_up.mutable_id_heros()->set_array(1, 987654);
    line_up.mutable_id_carriers()->set_array(0, 987655);
    korvane::state::comm().setBattleHerosList(lists);
    open({kFirstStage});
    player.expectShown("role_panel2/slot").expectGone("role_panel2/label_name").expectShown("role_panel1/label_name");
    player.expectShown("carrier/img_plus");
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(SquadJourney, AHeroWhoGoesOrLosesHisRowWhileTheSquadIsOpenLeavesHisSlotEmpty) {
    enter();
    open({kFirstStage});
    const auto line_up = state::comm().getBattleList()->id_heros();
    // As a garbled push could leave them: the first hero of an unknown row, the third no longer held.
    LogicMsg_pb::MercenaryInfoList list;
    // The list is rebuilt because setting it replaces all heroes. The third slot's hero is left
    // out, the first slot's gets row 0, and the rest are copied unchanged.
    for (const auto& held : state::hero().getHeroList()) {
        if (held->id() == line_up.array(2)) continue;
        auto& hero = *list.add_list() = *held;
        if (hero.id() == line_up.array(0)) hero.set_mercenary_id(0);
    }
    state::hero().seHeroList(list);
    // The picker is left by its back callback, without a pick, so what the slots show afterwards
    // cannot come from a changed line-up.
    tapToOpen<HeroListArgs>("role_panel2").on_back();
    player.wait(0.5);
    for (const int slot : {1, 3}) {
        player.expectShown(fmt::format("role_panel{}/slot", slot))
            .expectGone(fmt::format("role_panel{}/label_name", slot));
    }
    // Slot 2 was not touched, which shows that only the affected slots are cleared.
    player.expectShown("role_panel2/label_name");
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(SquadJourney, TheTowerHasItsOwnLineUpAndNoPowerAdvice) {
    enter();
    // The scene's name makes the pick go to the tower's line-up, while the common one keeps
    // heroes[0]. The stage is the hard one, so the missing advice is due to the tower and not to
    // an easy stage.
    open({.pass_id = kHardStage, .scene_name = "TowerScene"});
    pick(1, heroes[3]);
    EXPECT_EQ(saved(BATTLE_LIST_TYPE_TOWER)[0], heroes[3]);
    EXPECT_EQ(saved()[0], heroes[0]);
    EXPECT_FALSE(player.sees("panel_need"));
    EXPECT_FALSE(player.sees("total_battle_num"));
}

TEST_F(SquadJourney, TheScreenComesBackAfterARefusedIgnoredOrDroppedChange) {
    enter();
    open({kFirstStage});
    const auto before = name(1);
    // One change is answered with an error and the next gets no answer. In both cases the slot
    // must show the former hero again.
    for (const sandbox::Fault& fault : {sandbox::Fault{.refuse = GameError_pb::ERROR_HERO_DIE}, {.silent = true}}) {
        sandbox.disturb(HERO_TO_BATTLE_SINGLE, fault);
        pick(1, heroes[3]);
        player.wait(2);
        EXPECT_EQ(name(1), before);
    }
    player.wait(10);

    // The picker is opened before the connection is renewed and answered after it, so its pick is
    // the dropped change. The last pick then shows that the squad still accepts changes.
    const auto picker = tapToOpen<HeroListArgs>("role_panel1");
    net().reconnect();
    picker.on_pick(heroes[3]);
    player.wait(5);
    EXPECT_EQ(name(1), before);
    pick(1, heroes[3]);
    EXPECT_NE(name(1), before);
}

TEST_F(SquadJourney, WeakHeroesAreAdvisedOnceAndThenTheBattleStarts) {
    enter();
    emptyPlaces({1, 2, 3});
    open({kHardStage});
    // With no hero in any slot the challenge is met by a message, and no advice is opened.
    player.tap("btn_challenge").expectText(LANG("PASS_SELECTED_FIGHTER_SOLDIER"));

    pick(3, heroes[0]);
    const auto advice = tapToOpen<PassNeedArgs>("btn_challenge");
    ASSERT_EQ(advice.heros_list.size(), 1u);
    // The advice names the slot counting from 1, so the only hero, at index 2, is reported as 3.
    EXPECT_EQ(advice.heros_list[0].slot, 3);
    player.tap("btn_challenge");
    EXPECT_FALSE(state::comm().isInBattle()) << "the second tap came too soon";

    // A tap right after the advice is ignored; after 1.5 more it starts the battle without asking
    // again. No carrier was picked since emptyPlaces() cleared it, and that does not hold the
    // start back.
    player.wait(1.5).tap("btn_challenge");
    EXPECT_TRUE(state::comm().isInBattle());
    // The client counts itself in battle before the request need have reached the sandbox, so the
    // request is waited for.
    player.waitFor("the battle's start", [&] { return !sandbox.requests(TABLE_START_SINGLE_BATTLE).empty(); });
}

// Runs without enter(), on the screens registered by default, because the tutorial goes on into
// the battle scene, which enter() does not install.
TEST_F(SquadJourney, TheTutorialLeadsANewPlayerThroughTheSquadIntoTheFirstStage) {
    sandbox.createRole("ann");
    sandbox.edit("ann", [](Role& role) { role.player().set_name("Ann"); });
    player.enterCity("ann").followTutorial("the squad", [&] { return player.sees("PassSelect"); });
    player.tapSpotlit().expectScene("BattleScene");
}

}  // namespace
}  // namespace korvane
