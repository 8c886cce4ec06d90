// The cross-server war's map against the sandbox, as red: the home's neighbours in colour, another side's home
// refused, a tap on 2 proposing the first team's road, the team's march there (sent as its pop-up sends it), the
// battle on arrival left to the server, and the holder push that colours 2 and its neighbours 3 and 5.

#include "app/config/Lang.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/system/Request.h"
#include "app/system/Router.h"
#include "sandbox/Feature.h"
#include "sandbox/features/citadel/Citadel.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;

class CitadelJourney : public BilingualJourney {
protected:
    Ref<Node> map() {
        for (const auto& layer : Router::getCurScene().scene->children()) {
            if (layer->child("build1")) return layer;
        }
        return {};
    }
    Ref<Node> build(int pos) { return map()->child(fmt::format("build{}", pos)); }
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
    player.waitFor("the road check", [&] { return !sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).empty(); });
    const auto asked =
        RESP<LogicMsg_pb::RemoteArenaPosCheckList>(sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).back().body);
    ASSERT_EQ(asked.list_size(), 2);
    EXPECT_EQ(asked.index(), 2);
    EXPECT_THAT(asked.list(0).array().array(), ::testing::ElementsAre(2));
    EXPECT_EQ(asked.list(0).size(), 1);
    EXPECT_EQ(asked.list(1).team_no(), 2);

    LogicMsg_pb::RemoteArenaFastInfo order;
    order.set_no(1);
    order.set_pos_index(2);
    tell(GameCmd_pb::REMOTE_ARENA_MARCH, order);
    player.wait(1);
    const auto army = map()->child("army1");
    EXPECT_NEAR(army->pos().x, build(2)->pos().x, 1);

    player.wait(sandbox::kCitadelStepSeconds);
    player.expectShown("BattleBeginLayer").wait(0.5);
    snapshot("citadel-begin");
    player.tap("BattleBeginLayer/btn_auto").expectGone("BattleBeginLayer");
    player.waitFor("the holder push", [&] { return inColour(3); });
    EXPECT_TRUE(inColour(2) && inColour(5));
    snapshot("citadel-taken");
}

TEST_P(CitadelJourney, AMapWhoseFirstListFailedAsksAgainOnATap) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    sandbox.disturb(GameCmd_pb::REMOTE_ARENA_POS_SIMPLE_LIST, {.refuse = GameError_pb::ERROR_LOGIC});
    Router::enterScene(CitadelArgs{});
    player.expectScene("CitadelScene").wait(2);
    EXPECT_FALSE(inColour(2));
    const auto infos = sandbox.requests(GameCmd_pb::REMOTE_ARENA_PLAYER_INFO).size();

    player.tap("build3").wait(1);
    EXPECT_EQ(sandbox.requests(GameCmd_pb::REMOTE_ARENA_PLAYER_INFO).size(), infos + 1);
    EXPECT_TRUE(sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).empty()) << "no road without the list";
    EXPECT_TRUE(inColour(2) && inColour(18));
    player.tap("build3");
    player.waitFor("the road check", [&] { return !sandbox.requests(GameCmd_pb::REMOTE_ARENA_CHECK_ROAD).empty(); });
}

}  // namespace
}  // namespace korvane
