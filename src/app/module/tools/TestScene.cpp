/*
 * Tries out two ways to the network. The constructor prepares action 100 on the second stack: it
 * writes the request value, sets the callback that reads an answer, and adds a listener that logs
 * the record. The game channel is used only when `onConnected` runs, and its reply is just logged.
 */
#include "app/module/tools/TestScene.h"

#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

/// The account that the bench asks about; any text serves.
constexpr auto kTestAccount = "kv1001";
constexpr int kTestLevel = 1001;

}  // namespace

TestScene::TestScene()
    : stack(outer::net_new(stand_in)),
      check_has_player(this, GameCmd_pb::CHECK_HAS_PLAYER, &TestScene::onCheckHasPlayerResp, {.silent = "a bench"}) {
    stack.writer().put("ActionId", kAction);
    // An installed stack is not owned by the scene and may still hold this callback after the
    // scene has ended, so the owner is asked before `this` is touched.
    stack.setCallback(kAction,
                      [owner = Owner(this), this](outer::OuterReader& reader) -> std::optional<outer::ActionRecord> {
                          if (!owner.alive()) return std::nullopt;
                          return onAction(reader);
                      });
    stack.addListen(kAction, this, [](const outer::ActionRecord& record) {
        log::info("TestScene: action {} gave {}", kAction, record.result);
    });
    log::info("TestScene: listening for action {}", kAction);
}

std::optional<outer::ActionRecord> TestScene::onAction(outer::OuterReader& reader) {
    // An answer other than 0 is shown and makes no record, so the listener stays quiet.
    if (reader.result() != 0) {
        stack.toast(Ref<Node>(this), reader.errorMessage());
        return std::nullopt;
    }
    auto text = reader.readText();
    log::info("TestScene: {}", text);
    return outer::ActionRecord{std::move(text)};
}

void TestScene::onConnected() {
    Base_pb::StringMsg request;
    request.set_msg(kTestAccount);
    request.set_level(kTestLevel);
    check_has_player.send(request);
}

void TestScene::onCheckHasPlayerResp(const Base_pb::Int32IDValue& reply) {
    log::info("-----------------------id:{}, value:{}", reply.id(), reply.value());
}

}  // namespace korvane
