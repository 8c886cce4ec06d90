#pragma once

#include "app/Prelude.h"
#include "app/helper/links/LoginArgs.h"
#include "engine/display/Video.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// Types out the game's declaration and plays the opening film, once in an installation. A tap skips each.
class CGScene : public Layer {
public:
    explicit CGScene(CGArgs args);

private:
    enum class Status { Word, Cg, Skipped };

    void onEnter() override;
    void doCallback();
    void startTimer();
    void onCtrlPanelClick(const TouchEvent& event);
    void playCG();
    void startPlayer();
    /// Android's player sometimes fails to start.
    void checkPlayer(bool may_retry);
    void onOpenCGEvent(Video::Event event);
    void showSkipHint();

    std::string path;
    Answer<void()> callback;
    Ref<Panel> ctrl_panel;
    Ref<Video> open_cg;
    Ref<Node> label_hint;
    Status status = Status::Word;
    Timer start_timer_handler;
    bool can_start_cg = false;
    bool cg_done = false;
    bool is_hinting = false;
    bool callback_done = false;
};

}  // namespace korvane
