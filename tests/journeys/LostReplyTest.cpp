#include "app/protobuf/GameCmd.pb.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

TEST_F(Journey, ANameWhoseReplyIsLostDoesNotTrapThePlayer) {
    player.enterCity("recruit").type("IntitleLayer/input_name", "Falcon");
    sandbox.disturb(GameCmd_pb::PLAYER_SET_NAME, {.drop_after = 0});
    player.tap("IntitleLayer/btn_ok").wait(15);
    ASSERT_EQ(sandbox.account("recruit").name(), "Falcon");
    player.tap("IntitleLayer/btn_ok").expectGone("IntitleLayer").expectText("panel_avator/label_name", "Falcon");
}

}  // namespace
}  // namespace korvane
