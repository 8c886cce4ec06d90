#pragma once

#include "app/protobuf/GameCmd.pb.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"

namespace korvane {

struct HeroListRow;

/// Lets the player choose the hero whose head stands for the account.
class ChangeAvator : public PopupLayer {
public:
    ChangeAvator();

private:
    void fillList(Node& img_bg);
    void setUpCell(Ref<Widget> cell, const HeroListRow& hero);
    void select(Ref<Widget> cell);
    void onBtnOk(Ref<Widget> button);
    void onSetAvatarResp();

    /// A cell's tag is its mercenary id.
    Ref<Widget> selected;
    Request<> set_avatar{this, GameCmd_pb::PLAYER_SET_AVATAR, &ChangeAvator::onSetAvatarResp};
};

}  // namespace korvane
