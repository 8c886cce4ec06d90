#include "app/component/DockView.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr double kClickProtectSeconds = 0.5;

struct DockItem {
    int index = 0;
};

}  // namespace

DockView::DockView(Ref<Widget> item_template, DockViewOptions options) : options(std::move(options)) {
    if (Rect(item_template->size()).empty()) fail("the item template {} has no size", item_template->path());
    itemModel(item_template);
    direction(this->options.vertical ? Direction::Vertical : Direction::Horizontal).inertia(false);
}

Ref<Widget> DockView::pushItem() {
    const auto item = ListView::pushItem<Widget>();
    index(item) = itemCount();
    item->touchable(true).cascadeColor(true);
    return item;
}

int& DockView::index(Ref<Node> item) {
    return item->state<DockItem>().index;
}

double DockView::itemLength() const {
    return along(itemModel()->size().at({1, 1})) + margin();
}

int DockView::getFirstIndex() const {
    return std::min(first_index, lastFirstIndex());
}

int DockView::lastFirstIndex() const {
    const int in_view = std::ceil(along(size().at({1, 1})) / itemLength());
    return std::max(0, itemCount() - in_view);
}

void DockView::scrollToItem(int place, double seconds) {
    if (lastFirstIndex() == 0) return;
    first_index = std::clamp(place, 0, lastFirstIndex());
    is_auto_scrolling = seconds > 0;
    // The list drops the part that is across its axis.
    scrollToOffset(Vec2(1, 1) * (first_index * itemLength()), seconds);
}

void DockView::scrollToItem(Ref<Node> item, double seconds) {
    if (const auto place = indexOf(item)) scrollToItem(*place, seconds);
}

void DockView::onRelease(Vec2) {
    if (lastFirstIndex() > 0) return scrollToItem(std::floor(along(offset()) / itemLength() + 0.5));
    ListView::onRelease({});
}

void DockView::onArrival() {
    refreshArrows();
    if (std::exchange(is_auto_scrolling, false) && options.item_adapt_func) options.item_adapt_func(getFirstIndex());
}

bool DockView::scrollByWheel(Vec2 notches) {
    const double forwards = along({notches.x, -notches.y});
    if (forwards == 0 || !touchable() || lastFirstIndex() == 0) return false;
    scrollToItem(getFirstIndex() + (forwards > 0 ? 1 : -1));
    return true;
}

void DockView::observeTouch(const TouchEvent& event) {
    ListView::observeTouch(event);
    const auto* item = event.sender->findState<DockItem>();
    if (item && item->index > 0 && event.sender->parent()->parent().get() == this) onScrollEvent(event);
}

void DockView::onScrollEvent(const TouchEvent& event) {
    if (item_click_effect) item_click_effect(event);
    if (event.phase == TouchPhase::Began) still_a_tap = true;
    if ((event.pos - event.start).length() > kTapSlop) still_a_tap = false;
    if (event.phase != TouchPhase::Ended || !still_a_tap) return;
    ClickServices::clickProtect(event.sender, kClickProtectSeconds);
    if (options.item_click_func) options.item_click_func(event.sender, index(event.sender));
}

Ref<PageArrow> DockView::makeArrows(double distance, PageArrowOptions look) {
    look.vertical = options.vertical;
    const auto step = [this](bool is_left) { scrollToItem(getFirstIndex() + (is_left == options.vertical ? 1 : -1)); };
    page_arrow = make<PageArrow>(distance, owned(this, step), look);
    refreshArrows();
    return page_arrow;
}

void DockView::refreshArrows() {
    if (!page_arrow) return;
    const bool before = getFirstIndex() > 0;
    const bool after = getFirstIndex() < lastFirstIndex();
    page_arrow->setArrowVisible(options.vertical ? after : before, options.vertical ? before : after);
}

void DockView::onChildrenChanged() {
    ListView::onChildrenChanged();
    refreshArrows();
}

void DockView::onResize() {
    ListView::onResize();
    refreshArrows();
}

}  // namespace korvane
