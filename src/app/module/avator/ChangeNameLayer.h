#pragma once

#include <string>

#include "app/component/EditBox.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {

/// Buys the player a new name. The rules for names, and the charge, are the server's.
class ChangeNameLayer : public PopupLayer {
public:
    ChangeNameLayer();

private:
    void showPrice(Ref<Node> root);
    void onBtnOk(Ref<Widget> button);
    void onChangeNameResp(const Base_pb::StringKey& accepted);

    Ref<EditBox> input_name;
    std::string confirmation;
    Request<Base_pb::StringKey> change_name{this, GameCmd_pb::PLAYER_CHANGE_NAME, &ChangeNameLayer::onChangeNameResp};
};

}  // namespace korvane
