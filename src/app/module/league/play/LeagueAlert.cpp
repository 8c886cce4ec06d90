/*
 * Builds a two-button question from CommAlert.csb, where either button removes the popup and then
 * runs its own answer, if it was given one.
 */
#include "app/module/league/play/LeagueAlert.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;

}  // namespace

LeagueAlert::LeagueAlert(std::string text, Answer<void()> on_sure, Answer<void()> on_cancel)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}) {
    name("LeagueAlert");
    const auto panel = Layouts::loadJson(*this, "CommAlert.csb")->child("img_bg");
    panel->child<Text>("text")->setRich(text);
    // Captures panel by reference, which holds because wire is called only within this
    // constructor; the touch handler outlives it and so keeps just this and the moved answer.
    const auto wire = [this, &panel](const char* name, Answer<void()> answer) {
        const auto button = panel->child<Button>(name);
        stroke(button);
        button->onTouch(ClickServices::commClickHandler(this, [this, answer = std::move(answer)] {
            removeFromParent();
            if (answer) answer();
        }));
    };
    wire("Button_1", std::move(on_sure));
    wire("Button_2", std::move(on_cancel));
}

}  // namespace korvane
