#pragma once

#include <string>
#include <vector>

#include "app/face/PopupLayer.h"

namespace korvane {

/// The tutorial's dialogue: one line at a time, typed out beside the speaker's bust. A tap anywhere goes on.
class DialogLayer : public PopupLayer {
public:
    DialogLayer();

    /// Shows the manager's first line, or closes the dialogue when none is left.
    void makeDialog();

protected:
    void onExit() override { typing.cancel(); }

private:
    void onNextOrEnd();
    void showSpeaker(int speaker_id);
    void startTyping(const std::string& words);
    void typeNext();

    Ref<Panel> root;
    Timer typing;
    std::vector<std::string> characters;
    std::size_t typed = 0;
    std::string markup;
};

}  // namespace korvane
