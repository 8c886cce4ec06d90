/*
 * Connects the server channel to the screen: waiting requests drive the indicator, and error texts
 * become floating messages.
 */
#include "app/system/ChannelDisplay.h"

#include "app/config/Lang.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

/// Errors are floating messages for as long as there is a stage.
struct FloatingErrors {
    ~FloatingErrors() { helper::msg::setErrorDisplay(std::move(previous)); }

    // Setting the display returns the one before it, which the destructor puts back.
    helper::msg::ErrorDisplay previous = helper::msg::setErrorDisplay({
        .show = [](const std::string& text) { helper::pop::message(text); },
        .unknown_error =
            [](int code) {
                // Code 57, for instance, is passed to the text as its `code` value.
                return LANG("UNKNOW_ERROR", {{"code", code}});
            },
    });
};

}  // namespace

void installChannelDisplay(MsgCenter& net) {
    net.hooks.set_waiting = [](std::string_view reason, bool waiting) {
        helper::pop::waiting(waiting, {.reason = reason});
    };
    director().service<FloatingErrors>();
}

}  // namespace korvane
