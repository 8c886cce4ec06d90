#pragma once

#include "app/face/PopupLayer.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {

/// The small pop-up of one friend, beside his row: delete him, view him or chat with him.
class FriendDetail : public PopupLayer {
public:
    /// Opens above the point when it lies in the lower half of the screen, else below it. A confirmed removal answers
    /// with the friend's account.
    FriendDetail(LogicMsg_pb::PlayerSimpleInfo card, Vec2 point, Answer<void(std::int64_t)> on_delete);

private:
    void onBtnDelete();
    void onBtnDetail();
    void onBtnChat();

    LogicMsg_pb::PlayerSimpleInfo card;
    Answer<void(std::int64_t)> on_delete;
};

}  // namespace korvane
