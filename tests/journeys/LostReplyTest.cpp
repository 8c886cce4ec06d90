/*
 * Covers the choice of a name when the server's answer goes astray in three ways: dropped, empty
 * after a push, and empty with the pushed name gone as well. In each case the layer must close in
 * the end and the label must show the name that the account holds.
 */
#include "app/global/PlayerManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

TEST_F(Journey, ANameWhoseReplyIsLostDoesNotTrapThePlayer) {
    player.enterCity("recruit").type("IntitleLayer/input_name", "Falcon");
    sandbox.disturb(GameCmd_pb::PLAYER_SET_NAME, {.drop_after = 0});
    player.tap("IntitleLayer/btn_ok").wait(15);
    // The request did arrive: the account has the name while the client still shows the layer, so
    // the second tap sends a name that is already set.
    ASSERT_EQ(sandbox.account("recruit").name(), "Falcon");
    player.tap("IntitleLayer/btn_ok").expectGone("IntitleLayer").expectText("panel_avator/label_name", "Falcon");
}

TEST_F(Journey, ANameWhoseReplyCameEmptyIsTheOneThatTheServerPushed) {
    player.enterCity("recruit").type("IntitleLayer/input_name", "Falcon");
    sandbox.disturb(GameCmd_pb::PLAYER_SET_NAME, {.silent = true});
    player.tap("IntitleLayer/btn_ok");
    sandbox.edit("recruit", [](sandbox::Role& role) { role.player().set_name("Falcon"); });
    // An empty message takes the place of the reply that was silenced, so the name can come from
    // the earlier push alone.
    sandbox.push(GameCmd_pb::PLAYER_SET_NAME, Base_pb::StringKey());
    player.expectGone("IntitleLayer").expectText("panel_avator/label_name", "Falcon");
}

TEST_F(Journey, ANameThatBothThePushAndTheReplyLostIsLearntByTheNextTry) {
    player.enterCity("recruit").type("IntitleLayer/input_name", "Falcon");
    sandbox.disturb(GameCmd_pb::PLAYER_SET_NAME, {.silent = true});
    player.tap("IntitleLayer/btn_ok");
    sandbox.edit("recruit", [](sandbox::Role& role) { role.player().set_name("Falcon"); });
    player.waitFor("the push", [] { return !state::player().getPlayerInfo().name().empty(); });
    // Wiping the client's copy after the push has landed makes it as if the push were lost too.
    // The wait above matters, since a push arriving later would fill the name in again.
    state::player().editPlayerInfo([&](auto& info) { info.clear_name(); });
    sandbox.push(GameCmd_pb::PLAYER_SET_NAME, Base_pb::StringKey());
    player.expectShown("IntitleLayer").type("IntitleLayer/input_name", "Heron").tap("IntitleLayer/btn_ok");
    player.expectGone("IntitleLayer").expectText("panel_avator/label_name", "Falcon");
    EXPECT_EQ(sandbox.account("recruit").name(), "Falcon");
}

}  // namespace
}  // namespace korvane
