#pragma once

#include <functional>
#include <string>

#include "app/component/EditBox.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {

/// Asks a new player for a name. It closes only when the server has accepted one.
class IntitleLayer : public PopupLayer {
public:
    explicit IntitleLayer(Answer<void(const std::string&)> ok_callback);

private:
    void onBtnDice();
    void onBtnOk(Ref<Widget> button);
    void onSetNameResp(const Base_pb::StringKey& accepted);
    void finish(const std::string& name);

    Answer<void(const std::string&)> ok_callback;
    Ref<EditBox> input_name;
    Request<Base_pb::StringKey> set_name{this, GameCmd_pb::PLAYER_SET_NAME, &IntitleLayer::onSetNameResp};
};

}  // namespace korvane
