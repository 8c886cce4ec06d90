#pragma once

#include <functional>

#include "app/face/PopupLayer.h"
#include "engine/widget/Text.h"

namespace korvane {

/// Shows the player's place while a full zone holds the login back, and lets the player give up.
class LoginQueue : public PopupLayer {
public:
    LoginQueue(int number, Answer<void()> on_cancel);

    void updateNum(int number);

private:
    void onBtnCancel();

    Answer<void()> on_cancel;
    Ref<Text> label_msg;
};

}  // namespace korvane
