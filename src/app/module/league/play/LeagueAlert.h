#pragma once

#include <string>

#include "app/face/PopupLayer.h"
#include "engine/base/Object.h"

namespace korvane {

/// The slot machine's question before a paid spin: a tap on the dark around it puts it away, as its cancel does.
class LeagueAlert : public PopupLayer {
public:
    LeagueAlert(std::string text, Answer<void()> on_sure, Answer<void()> on_cancel = {});
};

}  // namespace korvane
