#pragma once

#include "app/net/Reply.h"
#include "app/system/PopupLayer.h"

namespace korvane {

struct HeroListRow;

/// Lets the player choose the hero whose head stands for the account.
class ChangeAvator : public PopupLayer {
public:
    ChangeAvator();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void fillList(Node& img_bg);
    void setUpCell(Ref<Widget> cell, const HeroListRow& hero);
    void select(Ref<Widget> cell);
    void onBtnOk();
    void onSetAvatarResp(const Reply& reply);

    /// A cell's tag is its mercenary id.
    Ref<Widget> selected;
};

}  // namespace korvane
