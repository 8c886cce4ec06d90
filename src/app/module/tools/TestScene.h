#pragma once

#include <optional>

#include "app/Ui.h"
#include "app/face/Request.h"
#include "app/module/tools/OuterNet.h"
#include "app/protobuf/Base.pb.h"

namespace korvane {

/// A network bench: one action of the second stack, and one question on the game channel.
class TestScene : public Layer {
public:
    static constexpr int kAction = 100;

    TestScene();

    /// Asks the game server whether the test account has a role; nothing calls it until a tester wires it to a
    /// connection.
    void onConnected();

private:
    std::optional<outer::ActionRecord> onAction(outer::OuterReader& reader);
    void onCheckHasPlayerResp(const Base_pb::Int32IDValue& reply);

    /// What the bench talks to while no real stack is installed; it ends with the bench.
    outer::FakeOuterNet stand_in;
    outer::OuterNetManager& stack;
    Request<Base_pb::Int32IDValue> check_has_player;
};

}  // namespace korvane
