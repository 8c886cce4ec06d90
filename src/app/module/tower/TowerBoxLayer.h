#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/TowerArgs.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The offer of a treasure box found in the tower: what it may hold and the price of the next opening. It is opened
/// again and again, each time for the next price, until it is left; the mask does not close it.
class TowerBoxLayer : public PopupLayer {
public:
    explicit TowerBoxLayer(TowerBoxArgs args);

private:
    void showPrice();
    void onBtnOpen();
    void onBtnLeave();
    void onOpened(const ConfigMsg_pb::MissionReward& reward);
    void onOpenEnded();

    TowerBoxArgs args;
    Ref<Panel> root;
    Ref<Widget> btn_leave;
    bool closed = false;
    Request<ConfigMsg_pb::MissionReward> open;
};

}  // namespace korvane
