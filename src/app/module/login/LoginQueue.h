#pragma once

#include <functional>

#include "app/face/PopupLayer.h"
#include "app/global/Announced.h"
#include "engine/widget/Text.h"

namespace korvane {

/// The player's place in a full zone's queue, as the zone's last push gave it; each new place says so.
class QueuePlace {
public:
    Changed changed;

    int number() const { return *place; }
    void take(int number) { place.take(number); }

private:
    Announced<int> place{changed};
};

/// Shows the player's place while a full zone holds the login back, and lets the player give up.
class LoginQueue : public PopupLayer {
public:
    /// Shows the place when it opens and after each change of it: the place says so while it lives.
    LoginQueue(QueuePlace& place, Answer<void()> on_cancel);

private:
    void showPlace();
    void onBtnCancel();

    const QueuePlace& place;
    Answer<void()> on_cancel;
    Ref<Text> label_msg;
};

}  // namespace korvane
