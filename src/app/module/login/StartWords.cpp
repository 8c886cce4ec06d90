/*
 * Types the opening words out line by line, each finished line calling for the next, and then goes
 * on through `on_start`; a tap does the same at once.
 */
#include "app/module/login/StartWords.h"

#include "app/Ui.h"
#include "app/config/Config.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ComponentHelper.h"

namespace korvane {

StartWords::StartWords(Answer<void()> on_start) : on_start(std::move(on_start)) {
    fill(kBlack).name("StartWords").anchor(0, 0).size(screenSize());
    Layouts::loadJson(*this, "StartWords.csb", {.spread = true});
    onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) start();
    });
    const auto words = LANG("GAME_START_TITLE");
    for (const auto& line : split(words, '|')) {
        if (!line.empty()) lines.emplace_back(line);
    }
    showLine(0);
}

void StartWords::showLine(std::size_t index) {
    // This also ends a text without lines: `showLine(0)` then calls `on_start` from inside the
    // constructor.
    if (index == lines.size()) return start();
    const auto on_typed = [this, index](const auto& piece) {
        if (piece.is_last) onLineTyped(index);
    };
    const auto line = helper::component::addTypeWords(lines[index], on_typed, ISLEFT() ? 25 : 30);
    if (ISLEFT()) {
        line->anchor(0, 0).pos(120, size().height / 2);
    } else {
        line->anchor(1, 0).pos(size().width - 200, size().height / 2 - 40);
    }
    addChild(line);
    shown.push_back(line);
}

void StartWords::onLineTyped(std::size_t index) {
    constexpr double kLineGap = 5;
    const bool is_last = index + 1 == lines.size();
    if (!is_last) {
        // Each shown line rises by its own height and the gap, 35 for a height of 30, and is in
        // place after 0.2 seconds, before the next line begins at 0.5.
        for (const auto& line : shown) line->run(act::moveBy(0.2, {0, line->size().height + kLineGap}));
    }
    perform([this, index] { showLine(index + 1); }, is_last ? 2 : 0.5);
}

void StartWords::start() {
    // A tap and the timer after the last line can both come here, and the flag lets only the first
    // through.
    if (!std::exchange(is_guide_stared, true)) on_start();
}

}  // namespace korvane
