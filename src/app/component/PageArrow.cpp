/*
 * Sets two arrow images on either side of the node's centre and keeps them bobbing. A touch goes
 * through onArrowClick to the long toucher, whose step handler oneProcess tells the callback which
 * side was touched. Each arrow's motion runs under one tag, so a new bob can replace the old.
 */
#include "app/component/PageArrow.h"

#include "app/face/Click.h"
#include "app/helper/ui/ActionHelper.h"

namespace korvane {

namespace {

constexpr int kBobTag = 1;

}  // namespace

PageArrow::PageArrow(double distance, Answer<void(bool is_left)> arrow_callback, const PageArrowOptions& options)
    : arrow_callback(std::move(arrow_callback)),
      axis(options.vertical ? Vec2(0, 1) : Vec2(1, 0)),
      reach(distance / 2 + 5),
      long_toucher([this](Ref<Widget> touched, double) { return oneProcess(touched); }, {.interval = 0.2}) {
    name("_page_arrow_");
    const auto* common = options.vertical ? "#ui/public/down_arrow.png" : "#ui/public/page_arrow.png";
    for (const bool is_left : {true, false}) {
        const auto image = arrow(is_left);
        // By default this is false for the first arrow and true for the second, so the second is
        // flipped; with mirror_second false it is the other way round.
        const bool mirrored = is_left != options.mirror_second;
        image->texture(options.picture.empty() ? common : options.picture);
        image->onTouch(handler(this, &PageArrow::onArrowClick)).propagates(false);
        image->name(is_left ? "arrow1" : "arrow2");
        image->flipX(mirrored && !options.vertical).flipY(mirrored && options.vertical);
        arrowSpeed(is_left, false);
    }
}

void PageArrow::setArrowVisible(std::optional<bool> left, std::optional<bool> right) {
    if (left) left_arrow->visible(*left);
    if (right) right_arrow->visible(*right);
}

void PageArrow::setArrowStop(bool is_left) {
    arrow(is_left)->stop(kBobTag).pos(outwards(is_left) * reach);
}

void PageArrow::arrowSpeed(bool is_left, bool fast) {
    // Back to the resting place first, or a bob cut off midway would shift the next one.
    setArrowStop(is_left);
    const auto swing = outwards(is_left) * (fast ? 20 : 5);
    arrow(is_left)->run(helper::action::createMoveBackAction(swing, fast ? 0.2 : 0.5), kBobTag);
}

void PageArrow::onArrowClick(const TouchEvent& event) {
    ClickServices::commClickEffect(event);
    long_toucher.listen(event);
}

bool PageArrow::oneProcess(Ref<Widget> touched) const {
    // The callback comes before the visibility is read, since it may hide the arrow.
    arrow_callback(touched == left_arrow);
    // An arrow that is hidden under the finger has come to the end of its list.
    return touched->visible();
}

}  // namespace korvane
