#pragma once

#include "app/face/PopupLayer.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {

class FriendScene;

/// The small pop-up of one friend, beside his row: delete him, view him or chat with him.
class FriendDetail : public PopupLayer {
public:
    /// Opens above the point when it lies in the lower half of the screen, else below it.
    FriendDetail(LogicMsg_pb::PlayerSimpleInfo card, Vec2 point, Ref<FriendScene> scene);

private:
    void onBtnDelete();
    void onBtnDetail();
    void onBtnChat();

    LogicMsg_pb::PlayerSimpleInfo card;
    Ref<FriendScene> scene;
};

}  // namespace korvane
