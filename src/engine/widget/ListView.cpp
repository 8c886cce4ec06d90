/*
 * Keeps one slot per item, in list order, and lays the items out from them. onChildrenChanged()
 * matches the slots to the children, after which insertItem() can move a new slot into place.
 * Changes of margin, gravity, children or size only clear `placed_for`; arrange() later sees that,
 * or an item whose size or anchor differs from its slot, and calls placeItems(), which sets the
 * positions and the content size.
 */
#include "engine/widget/ListView.h"

#include <algorithm>
#include <ranges>

namespace engine {

// The slots and the selection refer to the other list's items, so the copy starts without them.
ListView::ListView(const ListView& other)
    : ScrollView(other), item_margin(other.item_margin), item_gravity(other.item_gravity), model(other.model) {}

ListView& ListView::margin(double between_items) {
    item_margin = between_items;
    placed_for.reset();
    return *this;
}

ListView& ListView::gravity(Gravity gravity) {
    item_gravity = gravity;
    placed_for.reset();
    return *this;
}

ListView& ListView::itemModel(Ref<Node> new_model) {
    model = new_model;
    model->removeFromParent();
    return *this;
}

Ref<Node> ListView::copyOfModel() const {
    if (!model) fail("{} has no item model", path());
    return clone<Node>(model)->show();
}

Ref<Node> ListView::insertItem(Ref<Node> item, int index) {
    if (index < 0 || index > itemCount()) fail("{} has {} items and cannot take one at {}", path(), itemCount(), index);
    addChild(item);
    // The item's enter handler may have changed the list.
    if (index < itemCount() - 1 && slots.back().item == item) {
        // The new slot is the last one: X put at 1 in A B C turns A B C X into A X B C.
        std::rotate(slots.begin() + index, slots.end() - 1, slots.end());
        // Drawing and cloning follow the order of arrival.
        for (const auto& later : slots | std::views::drop(index + 1)) later.item->zOrder(later.item->zOrder());
    }
    return item;
}

void ListView::removeItem(int index) {
    if (const auto found = item(index)) found->removeFromParent();
}

std::vector<Ref<Node>> ListView::items() const {
    std::vector<Ref<Node>> all;
    for (const auto& slot : slots) all.push_back(slot.item);
    return all;
}

Ref<Node> ListView::item(int index) const {
    if (index < 0 || index >= itemCount()) return Ref<Node>::absent(fmt::format("no item {} in {}", index, path()));
    return slots[index].item;
}

std::optional<int> ListView::indexOf(Ref<Node> node) const {
    // Climbs from the node, so a label within an item finds that item; a null node, or one outside
    // the items, ends at nothing.
    for (; node; node = node->parent()) {
        const auto slot = std::ranges::find(slots, node, &Slot::item);
        if (slot != slots.end()) return slot - slots.begin();
    }
    return std::nullopt;
}

void ListView::onChildrenChanged() {
    placed_for.reset();
    // Children stand in the content node, so the grandparent of an item must be this list.
    std::erase_if(slots, [this](const Slot& slot) {
        const auto content = slot.item ? slot.item->parent() : nullptr;
        return !content || content->parent().get() != this;
    });
    const auto all = children();
    // After a mere removal the counts agree again and the loop ends at once.
    for (auto child = all.rbegin(); child != all.rend() && slots.size() < all.size(); ++child) {
        if (std::ranges::find(slots, *child, &Slot::item) == slots.end()) slots.push_back({*child});
    }
}

void ListView::onResize() {
    ScrollView::onResize();
    placed_for.reset();
}

ListView& ListView::refreshView() {
    placed_for.reset();
    arrange();
    return *this;
}

void ListView::arrange() {
    // Only on a change, so that items can be moved by actions in between.
    const auto changed = [](const Slot& slot) {
        return slot.size != slot.item->size() || slot.anchor != slot.item->anchor();
    };
    if (placed_for != direction() || std::ranges::any_of(slots, changed)) placeItems();
}

void ListView::placeItems() {
    // Set first, since contentSize() below can emit scroll signals whose handlers may lead back
    // into arrange().
    placed_for = direction();
    const bool horizontal = direction() == Direction::Horizontal;
    const auto length = horizontal ? &Size::width : &Size::height;
    // Starts one margin short, as n items have n - 1 gaps: three of 50 with a margin of 10 give
    // -10 + 3 * 60 = 170.
    double total = slots.empty() ? 0 : -item_margin;
    for (auto& slot : slots) {
        slot.size = slot.item->size();
        slot.anchor = slot.item->anchor();
        total += slot.size.*length + item_margin;
    }
    auto whole = size();
    whole.*length = std::max(whole.*length, total);

    const double across = item_gravity == Gravity::Start ? 0 : item_gravity == Gravity::Center ? 0.5 : 1;
    double along = 0;
    for (const auto& [item, room, item_anchor] : slots) {
        // y grows upwards, so the start is the high end: in a height of 100, an item of 40 goes to
        // y = 60 for Start and to 0 for End.
        const auto corner = horizontal ? Vec2(along, (whole.height - room.height) * (1 - across))
                                       : Vec2((whole.width - room.width) * across, whole.height - along - room.height);
        item->pos(corner + room.at(item_anchor));
        along += room.*length + item_margin;
    }
    contentSize(whole);
}

void ListView::react(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        selected = event.sender;
        for (const auto& slot : slots) {
            if (event.sender.get() == this && slot.item->hitTest(event.pos)) selected = slot.item;
        }
        // The item itself is remembered, because the touched part of it may be replaced.
        if (const auto index = selectedIndex()) selected = item(*index);
    }
    ScrollView::react(event);
}

}  // namespace engine
