/*
 * Runs a list whose items are made from one template and numbered as they are pushed. Touches pass
 * through the list first, and those on its own items go on to the click handling.
 */
#include "app/component/DockView.h"

#include "app/system/Click.h"

namespace korvane {

namespace {

constexpr double kClickProtectSeconds = 0.5;

struct DockItem {
    int index = 0;
};

}  // namespace

DockView::DockView(Ref<Widget> item_template, DockViewOptions options) : options(std::move(options)) {
    // The docked length is worked out from the template's size, so an empty one is refused at
    // once.
    if (Rect(item_template->size()).empty()) fail("the item template {} has no size", item_template->path());
    itemModel(item_template);
    direction(this->options.vertical ? Direction::Vertical : Direction::Horizontal);
    onRest(this->options.item_adapt_func);
}

Ref<Widget> DockView::pushItem() {
    const auto item = ListView::pushItem<Widget>();
    // Taken after the push, so numbers start from 1 and the default of 0 marks a node that was
    // never numbered.
    index(item) = itemCount();
    item->touchable(true).cascadeColor(true);
    return item;
}

int& DockView::index(Ref<Node> item) {
    return item->state<DockItem>().index;
}

double DockView::dockedLength() const {
    return alongAxis(itemModel()->size().at({1, 1})) + margin();
}

void DockView::scrollToItem(Ref<Node> item, double seconds) {
    if (const auto place = indexOf(item)) scrollToItem(*place, seconds);
}

void DockView::observeTouch(const TouchEvent& event) {
    ListView::observeTouch(event);
    const auto* item = event.sender->findState<DockItem>();
    // The grandparent check leaves out items that belong to a dock nested in this one.
    if (item && item->index > 0 && event.sender->parent()->parent().get() == this) onScrollEvent(event);
}

void DockView::onScrollEvent(const TouchEvent& event) {
    if (item_click_effect) item_click_effect(event);
    if (event.phase == TouchPhase::Began) still_a_tap = true;
    // Once the finger has strayed too far, coming back doesn't make it a tap again; only the next
    // touch does.
    if ((event.pos - event.start).length() > kTapSlop) still_a_tap = false;
    if (event.phase != TouchPhase::Ended || !still_a_tap) return;
    ClickServices::clickProtect(event.sender, kClickProtectSeconds);
    if (options.item_click_func) options.item_click_func(event.sender, index(event.sender));
}

void DockView::onChildrenChanged() {
    ListView::onChildrenChanged();
    refreshArrows();
}

}  // namespace korvane
