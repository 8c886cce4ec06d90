/*
 * Moves one inner panel behind a clipping view and restyles the items by their distance from the
 * middle. Drags shift the panel directly, while the arrows, the wheel and the end of a drag go
 * through scrollToItem, which glides to one item. When the glide is over, the arrows are updated
 * and the callback gets that item.
 */
#include "app/component/MiddleView.h"

#include <algorithm>
#include <cmath>

#include "app/helper/ui/MusicHelper.h"
#include "engine/action/Actions.h"

namespace korvane {

namespace {

constexpr double kDragThreshold = 5;

}  // namespace

MiddleView::MiddleView(Ref<Widget> item_template, Adapt item_adapt_func)
    : item_template(item_template), item_adapt_func(std::move(item_adapt_func)) {
    item_template->cascadeColor(true).removeFromParent();
    inner_panel->cascadeOpacity(true);
    clips(true).touchable(true).size(item_template->size());
}

void MiddleView::onResize() {
    // The arrows are built for one width, so a new size needs new ones. The chosen item is then
    // centred again without a glide.
    if (page_arrow) page_arrow->removeFromParent();
    page_arrow = add<PageArrow>(size().width - 100, handler(this, &MiddleView::onBtnArrow));
    page_arrow->pos(size().center() - Vec2(0, 20)).zOrder(1000);
    if (good_index > 0) scrollToItem(good_index, 0);
}

Ref<Widget> MiddleView::pushItem() {
    const auto item = clone<Widget>(item_template);
    item->show().anchor(0.5, 0).pos((items.size() + 0.5) * item->size().width, 0).addTo(inner_panel);
    return items.emplace_back(item);
}

void MiddleView::scrollToItem(int index, double seconds) {
    if (items.empty()) return;
    good_index = std::clamp<int>(index, 1, std::ssize(items));
    // Shifting the panel by the item's offset centres it: in a view 600 wide, an item at 500 is
    // 200 off, so the panel goes from 0 to -200.
    const auto target = inner_panel->pos() - Vec2(offCenter(*getGoodItem()), 0);
    if (seconds <= 0) inner_panel->pos(target);
    onScrolling();

    const auto shade = act::tween(seconds, [this](Node&) { return [this](double) { onScrolling(); }; });
    const auto glide = act::spawn({act::moveTo(seconds, target), shade});
    inner_panel->stop().run(act::sequence({glide, act::call([this] { onScrollEnd(); })}));
}

void MiddleView::onScrolling() {
    for (const auto& item : items) {
        const double distance = std::abs(offCenter(*item)) / size().width;
        // Half a view's width away, at scale 1, the share is 1 - 0.5^1.25, about 0.58, and the
        // grey about 112. From a full width on, both are 0.
        const double share = std::max(0.0, 1 - std::pow(distance, 1.25 / scrolling_scale));
        const auto grey = toChannel(std::pow(share, 1.5) * 255);
        item->scale(share).color({grey, grey, grey});
    }
}

void MiddleView::onScrollEnd() {
    getGoodItem()->scale(1).color(kWhite);
    page_arrow->setArrowVisible(good_index > 1, good_index < std::ssize(items));
    if (item_adapt_func) item_adapt_func(getGoodItem(), good_index);
}

int MiddleView::goodItem() const {
    const auto distance = [this](const auto& item) { return std::abs(offCenter(*item)); };
    // With no items this yields 1, and scrollToItem then returns early.
    return std::ranges::min_element(items, {}, distance) - items.begin() + 1;
}

Widget::DragInterest MiddleView::dragInterest(const Touch& touch) const {
    const auto travel = touch.pos - touch.start;
    const bool sideways = std::abs(travel.x) >= std::max(kDragThreshold, std::abs(travel.y));
    return touchable() && sideways ? DragInterest::Strong : DragInterest::None;
}

void MiddleView::observeTouch(const TouchEvent& event) {
    if (event.scroller.get() == this) handleTouch(event);
}

void MiddleView::handleTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Moved) {
        if (std::exchange(scrolled, false)) scrollToItem(goodItem());
        return;
    }
    if (!scrolled && std::abs(event.pos.x - event.start.x) < kDragThreshold) return;
    // The first step counts from the press, so the travel below the threshold is not lost.
    const auto from = std::exchange(scrolled, true) ? event.previous : event.start;
    drag(toLocal(event.pos).x - toLocal(from).x);
}

void MiddleView::drag(double step) {
    if (const int nearest = goodItem(); std::exchange(last_good_index, nearest) != nearest) {
        helper::music::playSound("listscroll");
    }
    // Stopping a glide also drops its closing call, so no end is reported until the release
    // scrolls again.
    inner_panel->stop().px(inner_panel->px() + step);
    onScrolling();
}

bool MiddleView::scrollByWheel(Vec2 notches) {
    if (notches.x == 0 || !touchable() || scrolled) return false;
    onBtnArrow(notches.x < 0);
    return true;
}

}  // namespace korvane
