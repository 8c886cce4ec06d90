#pragma once

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/HeroManager.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {

/// Lets the player choose the hero whose head stands for the account.
class ChangeAvator : public PopupLayer {
public:
    ChangeAvator();

private:
    void fillList(Node& img_bg);
    void setUpCell(Widget& cell, const HeroListRow& hero);
    void select(int hero_id);
    void markSelected(Widget& cell);
    void onBtnOk(Ref<Widget> button);
    void onSetAvatarResp();

    /// A cell's tag is its mercenary id.
    Ref<RecordView<HeroListRow>> list;
    /// The mercenary id of the chosen head; 0 before a choice.
    int selected = 0;
    Request<> set_avatar{this, GameCmd_pb::PLAYER_SET_AVATAR, &ChangeAvator::onSetAvatarResp};
};

}  // namespace korvane
