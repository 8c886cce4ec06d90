#pragma once

#include "app/face/Request.h"
#include "app/module/welfare/WelfarePage.h"

namespace korvane {

class EditBox;

/// Gift codes: a code typed in is sent, and what it gives arrives by mail or push.
class GiftPage : public WelfarePage {
public:
    GiftPage(Ref<WelfareLayer> frame, Ref<Node> panel);

    void enter() override;

private:
    /// The gift page's banner light and the glow of its button.
    void showGetGiftPanel();
    void onGetGiftBtnClick(Ref<Widget> button);
    void onCardReardGetResp();

    Ref<EditBox> input_text;
    Request<> gift_code;
};

}  // namespace korvane
