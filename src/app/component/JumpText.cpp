/*
 * Sets the pieces of a split text side by side as labels and lets a repeating timer make them hop
 * in turn.
 */
#include "app/component/JumpText.h"

#include <algorithm>

#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/base/Strings.h"
#include "engine/widget/Text.h"

namespace korvane {

JumpText::JumpText(const JumpTextOptions& options) : speed(options.speed), jump_height(options.jump_height) {
    Size whole;
    for (const auto piece : split(options.text, options.spliter)) {
        if (piece.empty()) continue;
        const auto label = add<Text>(std::string(piece), TextStyle{.size = options.font_size});
        stroke(label)->color(options.font_color).tag(++piece_count).px(whole.width + label->size().width / 2);
        whole = {whole.width + label->size().width, std::max(whole.height, label->size().height)};
    }
    // The tallest label is known only after the loop above.
    for (const auto& label : children()) label->py(whole.height / 2);
    size(whole).anchor(kCenter).cascadeOpacity(true);
    // Without pieces no timer starts, so jump never divides by zero. At half of `speed`, a piece
    // sets off while the one before is still rising.
    if (piece_count > 0) perform([this] { jump(); }, speed / 2, {.count = -1, .call_first = true});
}

void JumpText::jump() {
    // With three pieces the tags run 1, 2, 3, 1.
    cur_index = cur_index % piece_count + 1;
    childByTag(cur_index)->run(helper::action::createMoveBackAction({0, jump_height}, speed, 1));
}

}  // namespace korvane
