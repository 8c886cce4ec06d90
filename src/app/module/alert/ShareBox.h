#pragma once

#include "app/module/alert/DialogBox.h"
#include "app/net/Reply.h"
#include "app/sdk/SdkScreens.h"

namespace korvane {

/// Offers to share an achievement through the publisher's kit, for a reward.
class ShareBox : public DialogBox, public SdkShareBox {
public:
    explicit ShareBox(ShareType type);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBtnShare();
    void onShareRewardResp(const Reply& reply);
};

}  // namespace korvane
