#include "engine/widget/PageView.h"

#include <algorithm>

namespace engine {

PageView::PageView() {
    direction(Direction::Horizontal);
}

int PageView::page() const {
    return std::max(0, std::min(current_page, itemCount() - 1));
}

PageView& PageView::scrollToPage(int index, double seconds) {
    if (index < 0 || index >= itemCount()) return *this;
    current_page = index;
    scrollToOffset(offsetOf(index), seconds, true);
    return *this;
}

PageView& PageView::turnThreshold(double points) {
    threshold = points;
    return *this;
}

void PageView::arrange() {
    for (int i = 0; i < itemCount(); ++i) item(i)->size(size());
    ListView::arrange();
    current_page = page();
}

void PageView::onRelease(Vec2 travel) {
    if (travel == Vec2() && offset() == offsetOf(page())) return;
    const bool turns = std::abs(travel.x) >= threshold.value_or(size().width / 4);
    const int wanted = page() + (!turns ? 0 : travel.x > 0 ? 1 : -1);
    if (item(wanted)) current_page = wanted;
    scrollToOffset(offsetOf(page()), kTurnSeconds, true);
}

void PageView::onArrival() {
    if (itemCount() > 0) turned.emit(page());
}

bool PageView::scrollByWheel(Vec2 notches) {
    if (!touchable() || notches.x == 0) return false;
    if (!moving()) scrollToPage(page() + (notches.x > 0 ? 1 : -1));
    return true;
}

}  // namespace engine
