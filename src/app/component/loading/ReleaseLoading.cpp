/*
 * Stacks a black panel, a picture, a progress bar and a jumping tip. The tip can be replaced at
 * any time, and percentages from the base class move the bar.
 */
#include "app/component/loading/ReleaseLoading.h"

#include "app/component/JumpText.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Panel.h"

namespace korvane {
namespace {

// Above the screen's lower edge.
constexpr double kBarHeight = 68;
constexpr double kTipHeight = 100;

}  // namespace

ReleaseLoading::ReleaseLoading(const std::optional<std::string>& tip) {
    add<Panel>()->fill(kBlack).touchable(true).size(size()).anchor(kCenter).pos(size().center());
    add<Sprite>("ui/asset/update_bg.jpg")->pos(size().center());
    const Vec2 bar_place{size().width / 2, kBarHeight};
    add<Sprite>("ui/asset/release_progress_bg.png")->name("progress_bg").pos(bar_place);
    progress = add<Bar>();
    // The bar fills from the left or the right as `ISLEFT()` says.
    progress->texture("ui/asset/release_progress.png").from(ISLEFT() ? Bar::From::Left : Bar::From::Right).percent(0);
    progress->name("progress").anchor(kCenter).pos(bar_place);
    setTipString(tip ? *tip : LANG("RESOURCE_SET_UP"));
}

void ReleaseLoading::setTipString(const std::string& text) {
    // The old tip is found by its name and removed first, or each new text would lie over the
    // last.
    removeChild("tip_text");
    add<JumpText>(JumpTextOptions{.text = text, .jump_height = 16})->name("tip_text").pos(size().width / 2, kTipHeight);
}

void ReleaseLoading::showPercent(double percent) {
    log::debug("resources at {:.0f}%", percent);
    // Stopping the earlier run keeps two actions from pulling at the bar. The 0.1 seconds match
    // the delay before the base class removes the overlay at 100.
    progress->stop().run(act::progressTo(0.1, percent));
}

}  // namespace korvane
