/*
 * Collects the container's widgets, sorts them by place and keeps one of them current. Taps and
 * setCurrentIndex both end in select, which moves the highlight and then calls the callbacks, the
 * former item's first.
 */
#include "app/component/RadioTab.h"

#include <algorithm>

namespace korvane {

RadioTab::RadioTab(Ref<Node> container, Callback to_bright, Callback to_normal, BtnType type)
    : to_bright(std::move(to_bright)), to_normal(std::move(to_normal)) {
    const auto on_touch = owned(this, [this, type](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) select(event.sender, type == BtnType::TAB_TYPE_BTN);
    });
    for (const auto& node : container->children()) {
        if (const auto item = node.as<Widget>()) items.emplace_back(item->onTouch(on_touch));
    }
    radioTabSortWidget();
}

bool RadioTab::checkDirection() const {
    // With fewer than two items there is nothing to compare, so they count as a row.
    if (items.size() < 2) return true;
    const auto apart = items[0]->pos() - items[1]->pos();
    return std::abs(apart.x) > std::abs(apart.y);
}

void RadioTab::radioTabSortWidget() {
    const bool row = checkDirection();
    // The y is negated so that the highest item comes first.
    std::ranges::stable_sort(items, {}, [row](const auto& item) { return row ? item->px() : -item->py(); });
}

void RadioTab::select(Ref<Widget> item, bool restyle) {
    if (item == current) return;
    // Current changes before the callbacks run, so a callback that selects again starts from the
    // new item.
    const auto former = std::exchange(current, item);
    for (const auto& changed : {former, item}) {
        if (const auto button = changed.as<Button>(); button && restyle) button->highlighted(changed == item);
    }
    if (former && to_normal) to_normal(former);
    if (to_bright) to_bright(item);
}

}  // namespace korvane
