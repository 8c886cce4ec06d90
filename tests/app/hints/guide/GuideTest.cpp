/*
 * Runs the guide on a small city of two buttons: which step starts, what is written about it, and
 * how its spotlight and dialogue treat the player's taps. Most tests begin a step either by asking
 * checkGuide, which weighs the conditions and the scene, or by starting it directly and putting a
 * spotlight on the right button. The fixture records the clicks that get through and the statuses
 * that are sent, in order, and the tests compare those lists. Scores of stages serve to make a
 * step due or to end it.
 */
#include "app/csv/rows/GuideRow.h"
#include "app/face/Click.h"
#include "app/face/Router.h"
#include "app/global/GlobalObj.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/hints/guide/DialogManager.h"
#include "app/hints/guide/GuideLayer.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/guide/GuideSteps.h"
#include "app/system/Screens.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/player/Screen.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using support::msg;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Gives the name under which a bare layer is registered, so that the router can enter it.
struct CityArgs {
    static constexpr auto kScreen = "MainScene";
};
struct ElsewhereArgs {
    static constexpr auto kScreen = "Elsewhere";
};

// Of the shipped steps, these two have no dialogue, and only the first is compulsory.
constexpr int kForced = 102;
constexpr int kFree = 130;

/// A city of two buttons, with the shipped steps.
template <class Base>
class City : public Base {
protected:
    City() {
        screens().addWithoutArgs<Layer, CityArgs>();
        screens().addWithoutArgs<Layer, ElsewhereArgs>();
        this->logIn({.player = "level: 1"}).hooks.tell = [this](int, const google::protobuf::MessageLite& body) {
            // The cast is unchecked: a test that makes the session send another kind of message
            // through this hook would read the wrong type.
            const auto& status = static_cast<const LogicMsg_pb::GuideStatus&>(body);
            sent.emplace_back(status.guide_id(), status.guide_status());
        };
        city = enter("MainScene");
        city->add<Image>("ui/asset/comm_full_bg.jpg")->pos(screenSize().center());
        right = addButton("right", {700, 400});
        addButton("wrong", {260, 400});
    }

    Ref<Node> enter(std::string_view name) {
        Router::enterScene(name);
        // The base depends on the template's parameter, so its members are only found through
        // this->.
        this->wait(0.1);
        return Router::getCurScene().scene;
    }

    Ref<Node> addButton(std::string name, Vec2 pos) {
        const auto button = city->add<Button>("ui/public/btn_primary.png");
        // The click goes through the same handler as the real screens use, and a name is recorded
        // only if the tap was not swallowed on its way.
        button->title(name).onTouch(ClickServices::commClickHandler(city, [this, name] { clicks.push_back(name); }));
        return button->name(name).pos(pos);
    }

    void spotlight(int step, const MaskOptions& options = {}) {
        // Starts the step directly, so a test needs no scores that make it due.
        guide().startGuideById(step);
        guide().makeMask(*city, right, options);
    }

    void say(std::string_view script) {
        state::dialog().start_dialog(cells::dialogue(script));
        state::dialog().showDailog();
        this->wait(0.1);
    }

    static void scores(std::string text) { state::pass().setData(msg(std::move(text))); }
    static GuideManager& guide() { return state::guide(); }

    Ref<Node> city;
    Ref<Node> right;
    std::vector<std::string> clicks;
    // Pairs of step and status: 1 for started, 2 for ended and 0 for put back.
    std::vector<std::pair<int, int>> sent;
};

using GuideTest = City<support::KitTest>;
using GuidePictures = City<support::BilingualKitTest>;

TEST_F(GuideTest, TheShippedStepsLeadThroughTheFirstChapter) {
    scores("list { enemy_team_id: 1001 score: -1 }");
    EXPECT_EQ(guide().checkGuide(), 300);
    guide().stopGuide();

    int stage = 1001;
    for (const int step : {102, 104, 103, 150, 151}) {
        EXPECT_EQ(guide().checkGuideInAnyScene(), step);
        EXPECT_EQ(guide().checkGuideInAnyScene(), step) << "a lost battle leads to the same stage";
        // Each call hands over the whole list. In the first round stage 1001 is won with 3 and
        // 1002 stands at -1, open but not won, which makes 104 the next step.
        scores(fmt::format("list {{ enemy_team_id: {} score: 3 }} list {{ enemy_team_id: {} score: -1 }}", stage,
                           stage + 1));
        ++stage;
    }
    for (const int step : {301, 130}) {
        EXPECT_EQ(guide().checkGuide(), step);
        guide().stopGuide();
    }
    EXPECT_EQ(guide().checkGuide(), std::nullopt);
    // Nobody stopped this step; winning its stage ended it.
    EXPECT_TRUE(guide().isGuideEndById(151));
}

TEST_F(GuideTest, ACompulsorySpotlightOffTheScreenBlocksNothing) {
    // A block here would leave the player stuck, since the one button that could lift it is out of
    // reach.
    right->pos(3000, 400);
    spotlight(kForced);
    player.tap("wrong");
    EXPECT_THAT(clicks, ElementsAre("wrong"));
}

TEST_F(GuideTest, EveryShippedStepHasItsScenesAndFollowsOnlyShippedSteps) {
    for (const auto& step : csvAll<GuideRow>()) {
        EXPECT_FALSE(guide::scenesOf(step->guide_id()).empty()) << step->guide_id();
        if (step->trigger_type() == static_cast<int>(GuideTriggerType::AfterGuide)) {
            // For this trigger the condition is the id of the step before, which needs a row of
            // its own.
            EXPECT_TRUE(csv<GuideRow>(step->trigger_condition())) << step->guide_id();
        }
    }
    EXPECT_EQ(guide().checkNextScene(104), "MissionScene");
    EXPECT_EQ(guide().checkNextScene(138), "ShopScene");
    for (const int step : {178, 165}) EXPECT_EQ(guide().checkNextScene(step), std::nullopt) << step;
}

TEST_F(GuideTest, ARunningStepIsKeptInItsScenesAndClosedOutside) {
    scores("list { enemy_team_id: 1001 score: -1 } list { enemy_team_id: 1005 score: 1 }");
    // The list is a ranking: 999 has no row, and the free step comes before the compulsory one
    // although both are due.
    EXPECT_EQ(guide().checkGuide({999, kFree, kForced}), kFree);
    // The running step stays in its own scene, even when another is asked for.
    EXPECT_EQ(guide().checkGuide(kForced), kFree);
    enter("Elsewhere");
    EXPECT_EQ(guide().checkGuideInAnyScene(), kFree);
    sent.clear();

    EXPECT_EQ(guide().checkGuide(kForced), kForced);
    EXPECT_EQ(guide().checkGuide({kForced, kFree}), kFree);
    // Outside its scenes the free step is put back to 0 and can start again, as it does at the
    // end. The compulsory one is closed with 2, so the second question passes it over though it
    // comes first in the list.
    EXPECT_THAT(sent, ElementsAre(Pair(kFree, 0), Pair(kForced, 1), Pair(kForced, 2), Pair(kFree, 1)));
}

TEST_F(GuideTest, TheOpeningEndsAtOnceAndTheCityGrowsInOverBlack) {
    // The opening is no step of the shipped tutorial, which begins after the first battle.
    support::TableFixture tables;
    tables.add("guide", {{"guide_id", 101}, {"trigger_type", static_cast<int>(GuideTriggerType::FirstShow)}});
    tables.load();
    enter("Elsewhere");
    sent.clear();
    guide().startGuideById(101);
    EXPECT_THAT(sent, ElementsAre(Pair(101, 1), Pair(101, 2)));
    EXPECT_EQ(guide().curGuide(), std::nullopt);
    // Read while the change of scene is still under way; it takes 0.3 seconds, and the wait of 0.5
    // below outlasts it.
    const auto& way = director().sceneTransition();
    EXPECT_EQ(way.kind, Transition::Kind::ShrinkGrow);
    EXPECT_DOUBLE_EQ(way.seconds, 0.3);
    EXPECT_EQ(way.color, kBlack);
    this->wait(0.5);
    EXPECT_EQ(Router::getCurScene().name, "MainScene");
}

TEST_F(GuideTest, TheRepeatableNudgeGivesWayAndComesBackUpToItsLevel) {
    // Gets the first step out of the way, so that only the mark on the city can make something
    // due.
    guide().stopGuide(300);
    EXPECT_EQ(guide().checkGuide(), std::nullopt);
    city->state<GuideIdleMark>().is_5 = true;
    EXPECT_EQ(guide().checkGuide(), 201);
    // Stopping does not end this step for good: the next question starts it again.
    guide().stopGuide();
    EXPECT_EQ(guide().checkGuide(), 201);
    scores("list { enemy_team_id: 1001 score: -1 }");
    EXPECT_EQ(guide().checkGuide(), kForced);
    state::player().editPlayerInfo([&](auto& info) { info.set_level(21); });
    EXPECT_FALSE(guide().checkGuideById(201));
}

TEST_F(GuideTest, NothingStartsWhenSkippedOrWithoutARow) {
    guide().startGuideById(999);
    state::player().editPlayerFlag([&](auto& flags) { flags.set_skip_guide(1); });
    EXPECT_EQ(guide().checkGuide(), std::nullopt);
    // The player's own flag just leaves no step due, whereas this switch gives a result of its own
    // and makes every step count as ended.
    config.game.IS_SKIP_GUIDE = true;
    EXPECT_EQ(guide().checkGuide(), GuideManager::kAllSkipped);
    EXPECT_TRUE(guide().isGuideEndById(300));
    EXPECT_FALSE(guide().isGuideStartById(300));
    EXPECT_THAT(sent, IsEmpty());
}

// The statuses are a record of the session's: the login's list and each step's own write say so, once each.
TEST_F(GuideTest, EachWriteOfTheStepsStatusesSaysSoOnce) {
    int told = 0;
    // The connection is made in this object's name, so it has to live as long as the telling is
    // counted.
    const engine::Object listener;
    guide().changed.connect(&listener, [&] { ++told; });
    guide().setData(msg("list { guide_id: 300 guide_status: 1 }"));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(guide().isGuideStartById(300));
    guide().sendGuide(300, GuideStatusCode::End);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(guide().isGuideEndById(300));
}

TEST_F(GuideTest, AStrayTapIsSwallowedAndTheRightOneWorks) {
    spotlight(kForced, {.is_last = true});
    // The player's tap by name fails and names the layer that covers the button. Tapping at the
    // bare position does reach the layer, which swallows it and shows the hint.
    EXPECT_THAT([&] { player.tap("wrong"); }, support::failsWith("guide_layer"));
    player.tapAt({260, 400}).expectShown("guide_layer/hint").dragAt({260, 400}, {440, 0});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(guide().curGuide(), kForced);

    // With is_last the right tap ends the step too, so the wrong button works straight after.
    player.expectShown("right/guide").tap("right").expectGone("right/guide").expectGone("hint").tap("wrong");
    EXPECT_THAT(clicks, ElementsAre("right", "wrong"));
    EXPECT_TRUE(guide().isGuideEndById(kForced));
}

TEST_F(GuideTest, AnOptionalSpotlightLetsEverythingThrough) {
    spotlight(kFree, {.delay = 0.5, .offset = {-33, 0}});
    // One tap before the spotlight comes and one after: both reach the wrong button. The offset
    // moves the lit area from 700 to 667.
    player.tapAt({260, 400}).wait(0.5).tap("wrong");
    EXPECT_EQ(guide().getGuideLayer()->area()->center(), Vec2(667, 400));
    player.tap("right");
    EXPECT_THAT(clicks, ElementsAre("wrong", "wrong", "right"));
    EXPECT_FALSE(guide().isGuideNow());
    // The spotlight is gone, but without is_last the step itself runs on.
    EXPECT_EQ(guide().curGuide(), kFree);
}

TEST_F(GuideTest, ADelayedCompulsorySpotlightBlocksUntilItComes) {
    spotlight(kForced, {.delay = 2});
    // Stops what runs on the target; the block and the delayed spotlight have to outlast it.
    right->stop();
    // Until the spotlight comes, even the target itself is blocked.
    player.tapAt({700, 400}).tapAt({260, 400});
    EXPECT_THAT(clicks, IsEmpty());
    player.tap("right");
    EXPECT_THAT(clicks, ElementsAre("right"));
}

TEST_F(GuideTest, TheBlockLiftsWhenItsTargetDies) {
    // The delay is far longer than the test, so only the target's end can lift the block.
    spotlight(kForced, {.delay = 60});
    right->removeFromParent();
    player.tapAt({260, 400});
    EXPECT_THAT(clicks, ElementsAre("wrong"));

    right = addButton("right", {700, 400});
    spotlight(kForced, {.delay = 60});
    EXPECT_TRUE(guide().isGuideNow());
    const auto next = enter("Elsewhere");
    // The layer moves on to the new scene, but with its target gone it shows and blocks nothing.
    EXPECT_EQ(guide().getGuideLayer()->parent(), next);
    EXPECT_FALSE(guide().isGuideNow());
}

TEST_F(GuideTest, ANewLoginLeavesNoSpotlightOrDialogueBehind) {
    spotlight(104);
    player.expectShown("panel_say");
    logIn();
    player.expectGone("right/guide").tapAt({260, 400});
    EXPECT_THAT(clicks, ElementsAre("wrong"));
}

TEST_F(GuideTest, OnlyTheFirstSpotlightOfAStepOpensItsDialogue) {
    spotlight(104);
    // The tap lies over the right button, yet it only closes the dialogue and does not reach what
    // is below.
    player.expectTextContaining("content", "first win").tapAt({700, 400}).expectGone("DialogLayer");
    EXPECT_THAT(clicks, IsEmpty());
    // The step is not started anew, so this second spotlight comes without words.
    guide().makeMask(*city, city->child("wrong"));
    player.wait(1).expectGone("right/guide").expectShown("wrong/guide");
    EXPECT_FALSE(player.sees("DialogLayer"));
}

TEST_F(GuideTest, SpeakersTakeTurnsAndTheEndCallsBackOnce) {
    int ends = 0;
    guide().setCallBack([&] { ++ends; });
    // A closing tag is optional, as the next opening one ends the words too. The "@g" is taken as
    // an escape, while the last "@" is shown as it stands.
    say("<say:101>one @gtwo@</say><say:101>again</say><say:102>mine>kept</say><say:7>nobody's");
    EXPECT_TRUE(state::dialog().isDialoging());
    player.expectText("content", "one two@").expectText("title", "Adjutant Ellie").expectShown("half");
    player.tap("bg").expectText("content", "again").expectShown("half").expectGone("half_2");
    // The words run to the end of their line, and a speaker that the table lacks has neither name nor figure.
    player.tap("bg").expectText("content", "mine>kept").expectShown("half_2").expectGone("half");
    player.tap("bg").expectText("content", "nobody's").expectText("title", "").expectGone("half").expectGone("half_2");
    player.tap("bg").expectGone("DialogLayer");
    EXPECT_FALSE(state::dialog().isDialoging());

    say("<say:102>still me");
    player.expectShown("half_2").tap("bg");
    // Two dialogues have ended by now, but the callback was set once and has run once.
    EXPECT_EQ(ends, 1);
}

TEST_F(GuideTest, ADialogueIsOverWhenItsSceneGoes) {
    say("<say:101>one");
    Router::enterScene("Elsewhere", {Transition::Kind::CrossFade});
    EXPECT_FALSE(state::dialog().isDialoging()) << "the new scene asks while the old one fades";

    wait(1);
    say("<say:101>two");
    EXPECT_TRUE(state::dialog().isDialoging());
    // Changes the scene without the router, which must end the dialogue just as well.
    director().replaceScene(make<Layer>());
    wait(0.1);
    EXPECT_FALSE(state::dialog().isDialoging());
}

TEST_P(GuidePictures, DialogueAndSpotlight) {
    for (const auto& step : csvAll<GuideRow>()) {
        const auto lines = step->half_say();
        if (lines.empty()) continue;
        guide().startGuideById(step->guide_id());
        // With no target allowed, the mask serves only to open the dialogue, and the step is ended
        // at once.
        guide().makeMask(*city, nullptr, {.allow_nil = true});
        EXPECT_TRUE(guide().isGuideEndById(step->guide_id()));
        for (std::size_t line = 0; line < lines.size(); ++line) {
            player.wait(2.5);
            if (step->guide_id() == 300 && line < 2) snapshot(fmt::format("tutorial-dialog-{}", line + 1));
            // Every line is checked for faults of layout in the language on show, though only two
            // of them are kept as pictures.
            EXPECT_THAT(support::screen::faults(player.options.english), IsEmpty()) << lines[line].words;
            player.tap("bg");
        }
        player.expectGone("DialogLayer");
    }
    spotlight(kForced);
    player.tapAt({260, 400});
    snapshot("tutorial-spotlight");
}

INSTANTIATE_TEST_SUITE_P(, GuidePictures, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
