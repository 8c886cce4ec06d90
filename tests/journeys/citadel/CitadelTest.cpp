// The cross-server war's map against the sandbox, as red: the home's neighbours in colour, another side's home
// refused, a hero set at home, a tap on 2 proposing the first team's road, the march there, the hurry, the battle
// left to the server, and the holder push that colours 2 and its neighbours 3 and 5.

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Request.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/arena/Install.h"
#include "app/module/citadel/Install.h"
#include "app/module/main/Install.h"
#include "app/system/Screens.h"
#include "app/system/ServerTime.h"
#include "engine/widget/ListView.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/citadel/Citadel.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using namespace LogicMsg_pb;

/// Stands for the hero picker, and lets the test pick in its place.
struct OpenedPicker : Node {
    // The node's name is what the test finds it by, as "opened", once the citadel has asked for a
    // screen that takes HeroListArgs.
    explicit OpenedPicker(HeroListArgs args) : args(std::move(args)) { name("opened"); }
    // Holds the on_pick callback along with the list type, so the test can answer as the picker
    // would.
    HeroListArgs args;
};

// Reads the map's state from the node tree of the current scene. The helpers look the nodes up
// anew on each call, so no stale building is kept when the scene changes.
class CitadelJourney : public BilingualJourney {
protected:
    CitadelJourney() : BilingualJourney({.check_layouts = true}) {}

    // The map layer is recognised by its child build1 and not by a name of its own. Without such a
    // layer the result is an empty Ref, so build() and inColour() need the citadel to be the
    // current scene.
    Ref<Node> map() {
        for (const auto& layer : Router::getCurScene().scene->children()) {
            if (layer->child("build1")) return layer;
        }
        return {};
    }
    Ref<Node> build(int pos) { return map()->child(fmt::format("build{}", pos)); }
    // A building is in colour when it has no grey filter; the colour of the side that holds it is
    // not looked at.
    bool inColour(int pos) { return !build(pos)->greyFilter(); }
};
INSTANTIATE_TEST_SUITE_P(, CitadelJourney, support::kBothLanguages, support::languageName);

TEST_P(CitadelJourney, MarchToTwoTakeItAndColourItsNeighbours) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::enterScene(CitadelArgs{});
    player.expectScene("CitadelScene").wait(1);
    EXPECT_TRUE(inColour(1) && inColour(2) && inColour(18));
    EXPECT_FALSE(inColour(3) || inColour(8) || inColour(15));
    snapshot("citadel");

    player.tap("build8").expectText(LANG("CITADEL_ERROR_SUPREME")).wait(2);

    player.tap("build2");
    // The request must have arrived before back() reads the list of requests, since back() on an
    // empty list is undefined.
    player.waitFor("the road check", [&] { return !sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).empty(); });
    const auto asked =
        RESP<LogicMsg_pb::RemoteArenaPosCheckList>(sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).back().body);
    // One entry for each of the two teams. The first team's road from home at 1 is the single step
    // {2}, so its size is 1; of the second entry only the team number is checked.
    ASSERT_EQ(asked.list_size(), 2);
    EXPECT_EQ(asked.index(), 2);
    EXPECT_THAT(asked.list(0).array().array(), ::testing::ElementsAre(2));
    EXPECT_EQ(asked.list(0).size(), 1);
    EXPECT_EQ(asked.list(1).team_no(), 2);

    // The order goes straight to the server as a message, without the march pop-up: team 1 to
    // building 2. The longer journey below sends the same two numbers by tapping the buttons.
    LogicMsg_pb::RemoteArenaFastInfo order;
    order.set_no(1);
    order.set_pos_index(2);
    tell(GameCmd_pb::REMOTE_ARENA_MARCH, order);
    player.wait(1);
    const auto army = map()->child("army1");
    // The army's marker already stands level with its goal one second after the order, well before
    // the battle begins. Only x is compared, with one point of tolerance.
    EXPECT_NEAR(army->pos().x, build(2)->pos().x, 1);

    // The road is one step long, so one step's time brings the army to the battle.
    player.wait(sandbox::kCitadelStepSeconds);
    player.expectShown("BattleBeginLayer").wait(0.5);
    snapshot("citadel-begin");
    player.tap("BattleBeginLayer/btn_auto").expectGone("BattleBeginLayer");
    // Building 3 was grey at the start, so its colour shows that the new holder has reached the
    // map. Building 2 was in colour from the beginning and would prove nothing by itself.
    player.waitFor("the holder push", [&] { return inColour(3); });
    EXPECT_TRUE(inColour(2) && inColour(5));
    snapshot("citadel-taken");
}

TEST_P(CitadelJourney, AMapWhoseFirstListFailedAsksAgainOnATap) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // Set before the scene is entered, because the map asks for this list as it opens. The refusal
    // does not last: the tap below gets its answer and the colours come.
    sandbox.disturb(GameCmd_pb::REMOTE_ARENA_POS_SIMPLE_LIST, {.refuse = GameError_pb::ERROR_LOGIC});
    Router::enterScene(CitadelArgs{});
    player.expectScene("CitadelScene").wait(2);
    EXPECT_FALSE(inColour(2));
    const auto infos = sandbox.requests(GameCmd_pb::REMOTE_ARENA_PLAYER_INFO).size();

    // The first tap is spent on loading the map again: one more player info request and no road
    // check. The second tap on the same building then asks for the road.
    player.tap("build3").wait(1);
    EXPECT_EQ(sandbox.requests(GameCmd_pb::REMOTE_ARENA_PLAYER_INFO).size(), infos + 1);
    EXPECT_TRUE(sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).empty()) << "no road without the list";
    EXPECT_TRUE(inColour(2) && inColour(18));
    player.tap("build3");
    player.waitFor("the road check", [&] { return !sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).empty(); });
}

TEST_P(CitadelJourney, SetAHeroAtHomeMarchFromTheDetailHurryFightAndReadTheReports) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // The registry is emptied and filled again with three modules, so that HeroListArgs leads to
    // OpenedPicker. This has to be done before the scene that opens the picker is entered.
    screens() = {};
    screens().misses_expected = true;
    installMainScene(screens());
    installCitadel(screens());
    installArena(screens());
    screens().add<OpenedPicker, HeroListArgs>();
    Router::enterScene(CitadelArgs{});
    player.expectScene("CitadelScene").wait(1);

    // At home, the second team's empty place takes a hero.
    player.tap("build1").expectShown("FormLayer").wait(1);
    player.expectText("MarchItem13/march/info", LANG("CITADEL_MARCH_STATE_WAIT_BATTLE"));
    player.expectGone("MarchItem13/item3/lv");
    player.tap("MarchItem13/item3");
    const auto picker = player.find<OpenedPicker>("opened");
    // Copied out so that on_pick can be called after the picker has left the scene.
    const auto args = picker->args;
    picker->removeFromParent();
    EXPECT_EQ(args.pop_type, BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2);
    std::int64_t hero = 0;
    // The last hero in the role's list is picked; the id is needed outside the edit, hence the
    // variable captured by reference.
    sandbox.edit(kVeteran, [&](sandbox::Role& role) { hero = role.heroes().rbegin()->id(); });
    args.on_pick(hero);
    player.wait(1);
    const auto sent = RESP<HeroToBattleSingleRequest>(sandbox.requests(GameCmd_pb::HERO_TO_BATTLE_SINGLE).back().body);
    EXPECT_EQ(sent.type(), 0);
    EXPECT_EQ(sent.battle_list_type(), BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2);
    // Places count from 1: item3 is sent as place 3, which the server keeps at index 2 of the
    // line-up.
    EXPECT_EQ(sent.battle_pos(), 3);
    EXPECT_TRUE(player.find<Node>("MarchItem13/item3/lv")->visible());
    player.tapAt({20, 20}).expectGone("FormLayer").wait(1);

    player.tap("build2").expectShown("FactoryLayer").wait(1);
    EXPECT_TRUE(player.find<Node>("FactoryLayer/bg/RunButton")->visible());
    snapshot("citadel-detail");

    player.tap("FactoryLayer/bg/RunButton").expectShown("MarchLayer").wait(1);
    // The row names run 11 ahead of the team numbers: MarchItem12 is team 1 and MarchItem13 is
    // team 2, as the order sent below with no 1 shows.
    EXPECT_TRUE(player.find<Node>("MarchLayer/MarchItem12")->visible());
    EXPECT_TRUE(player.find<Node>("MarchLayer/MarchItem13")->visible()) << "a team without a line-up is listed";
    snapshot("citadel-march");

    player.tap("MarchLayer/MarchItem12/Button_1").expectGone("MarchLayer").wait(1);
    const auto order = RESP<RemoteArenaFastInfo>(sandbox.requests(GameCmd_pb::REMOTE_ARENA_MARCH).back().body);
    EXPECT_EQ(order.pos_index(), 2);
    EXPECT_EQ(order.no(), 1);
    EXPECT_TRUE(player.find<Node>("FactoryLayer/bg/bottom2")->visible()) << "the team marching here";
    // The price behind the diamond is written in the blue of a blue team's name, as the price's own key gives it.
    const auto price = player.find<engine::RichFlow>("FactoryLayer/bg/bottom2/cost_text")->pieces().back().as<Text>();
    ASSERT_TRUE(price);
    // The price is a text that holds a flow of its own, so the colour is read from the first piece
    // of that inner flow and not from the text around it.
    EXPECT_EQ(price->rich().as<engine::RichFlow>()->pieces().front()->color(), COLOR_BLUE);
    snapshot("citadel-detail-march");

    const auto diamonds = state::player().point();
    player.tap("FactoryLayer/bg/bottom2/FastButton");
    // The battle opens without the step's time being waited out, which shows that the payment
    // ended the march.
    player.expectShown("BattleBeginLayer").wait(0.5);
    EXPECT_EQ(state::player().point(), diamonds - 1) << "one diamond for the 20 s left";
    player.tap("BattleBeginLayer/btn_auto").expectGone("BattleBeginLayer");
    player.waitFor("the holder push", [&] { return inColour(3); });

    player.tapAt({20, 20}).expectGone("FactoryLayer").wait(1);
    player.tap("build1").expectShown("FormLayer").wait(1);
    snapshot("citadel-form");
    player.tap("FormLayer/bg/btn2").wait(1);
    player.expectTextContaining("panel_military_exploit/militart_value", "0");
    snapshot("citadel-exploit");
    player.tap("FormLayer/bg/btn3").wait(1);
    snapshot("citadel-rank");
    // Back to the first tab, since the report button belongs to panel_form.
    player.tap("FormLayer/bg/btn1").wait(1);
    player.tap("panel_form/ReportButton").expectShown("ReportLayer");
    const auto reports = player.find<ListView>("ReportLayer/bg/list");
    // Looks for the waiting node at each call, because it comes and goes while the reports load.
    const auto waiting = [] { return bool(Router::getCurScene().scene->child("_waiting_")); };
    player.waitFor("the first report", [&] { return reports->itemCount() > 0; });
    EXPECT_TRUE(waiting()) << "the player waits while the rows come in";
    // The order of the checks matters: the fourth row and the waiting node must be seen together,
    // and 0.2 s later the node must be gone.
    player.waitFor("the last report", [&] { return reports->itemCount() == 4; });
    EXPECT_TRUE(waiting()) << "until the run after the last row";
    player.wait(0.2);
    EXPECT_FALSE(waiting());
    snapshot("citadel-report");
    player.tap("ReportLayer/bg/Button_1").expectGone("ReportLayer");
}

// Here the registry is left alone, so the real hero scene opens and its own button makes the
// choice.
TEST_P(CitadelJourney, AHeroPickedFromTheMarchPopUpStandsInItsPlace) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::enterScene(CitadelArgs{});
    player.expectScene("CitadelScene").wait(1);
    player.tap("build2").expectShown("FactoryLayer").wait(1);
    player.tap("FactoryLayer/bg/RunButton").expectShown("MarchLayer").wait(1);
    player.expectGone("MarchLayer/MarchItem13/item3/lv");

    // The picker stands above the pop-up that opened it, which waits beneath for the hero.
    player.tap("MarchLayer/MarchItem13/item3").expectShown("HeroScene").wait(1);
    player.tap("btn_battle").expectGone("HeroScene").wait(1);
    const auto sent = RESP<HeroToBattleSingleRequest>(sandbox.requests(GameCmd_pb::HERO_TO_BATTLE_SINGLE).back().body);
    EXPECT_EQ(sent.battle_list_type(), BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2);
    EXPECT_EQ(sent.battle_pos(), 3);
    int level = 0;
    sandbox.edit(kVeteran, [&](sandbox::Role& role) {
        const auto& line_up = role.lineUp(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2).id_heros();
        // A failed assertion here leaves only the lambda. The level then stays 0, and the check of
        // the label below runs with "lv.0".
        ASSERT_GE(line_up.array_size(), 3);
        EXPECT_EQ(line_up.array(2), sent.id_hero());
        level = role.hero(sent.id_hero()).level();
    });
    player.expectText("MarchLayer/MarchItem13/item3/lv", fmt::format("lv.{}", level));
    snapshot("citadel-march-picked");
}

TEST_P(CitadelJourney, AFinishedRecoveryOffersNoPaidEnd) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    sandbox.edit(kVeteran, [](sandbox::Role& role) {
        auto& team = *sandbox::citadelTeams(role).mutable_teams()->mutable_list(0);
        team.set_status(RA_TEAM_STATUS_PREPARE);
        // The field holds the moment the recovery ends, not its length. The waits before the
        // button is checked add up to 2 s, so 3 s leaves it on show, and the 4 s after that carry
        // the clock past the end.
        team.set_cd(role.world.now() + 3);
    });
    Router::enterScene(CitadelArgs{});
    player.expectScene("CitadelScene").wait(1);
    player.tap("build1").expectShown("FormLayer").wait(1);
    player.expectShown("MarchItem12/Button_1").expectShown("MarchItem12/cost_text");
    const auto diamonds = state::player().point();

    // The recovery runs out: no button charges for its end, and the row shows the team ready, as the server has it.
    player.wait(4);
    player.expectGone("MarchItem12/Button_1").expectGone("MarchItem12/cost_text");
    player.expectText("MarchItem12/march/info", LANG("CITADEL_MARCH_STATE_WAIT_BATTLE"));
    EXPECT_EQ(state::player().point(), diamonds);
    // The server's own count is compared as well as the player's copy, so a charge that was not
    // yet pushed would show too.
    EXPECT_EQ(sandbox.account(kVeteran).point(), diamonds);
}

TEST_P(CitadelJourney, TheRoundsEndTakesThePlayerFromTheMapToTheCity) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // Ten seconds before the end of the first afternoon round.
    clock.setDate(engine::ManualClock::kDefaultStart + 60 * 60 - 10);
    // The clock has just jumped, so the server's time is asked for again before the map opens.
    server_time::ask();
    player.wait(1);
    Router::enterScene(CitadelArgs{});
    player.expectScene("CitadelScene").wait(5);
    // Of the 10 s left, 1 and 5 have been waited, so the player must still be on the map. The next
    // 6 make 12, which is 2 s past the end.
    player.expectScene("CitadelScene");
    player.wait(6);
    player.expectScene("MainScene");
}

}  // namespace
}  // namespace korvane
