#pragma once

#include <functional>
#include <string>

#include "app/face/PopupLayer.h"
#include "engine/widget/TextField.h"

namespace korvane {

class EditBox;

/// Founding a guild: its name, which may not be empty; the server judges the rest and charges the cost.
class LeagueCreate : public PopupLayer {
public:
    explicit LeagueCreate(Answer<void(const std::string&)> on_create);

private:
    void onCreate();

    Answer<void(const std::string&)> on_create;
    Ref<EditBox> input;
};

/// The notice editor. It opens with the notice as it stands, so that confirming it unchanged keeps it; an emptied
/// field still sends the empty notice.
class LeagueChange : public PopupLayer {
public:
    LeagueChange(const std::string& notice, Answer<void(const std::string&)> on_ok);

private:
    Ref<TextField> input;
};

/// Asks whether to start a vote that removes the head.
class LeagueAccuse : public PopupLayer {
public:
    LeagueAccuse(const std::string& head_name, Answer<void()> on_sure);
};

}  // namespace korvane
