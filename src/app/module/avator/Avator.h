#pragma once

#include "app/face/PopupLayer.h"
#include "app/net/Reply.h"

namespace korvane {

/// The player panel: who the player is, and the ways to the account, the notices, feedback and the settings.
class Avator : public PopupLayer {
public:
    Avator();

protected:
    void onEnter() override;

private:
    void showAvator() const;
    void showName() const;
    void showProgress() const;
    void setUpEntries();

    Ref<Node> img_bg;
};

}  // namespace korvane
