#pragma once

#include <optional>
#include <vector>

#include "engine/widget/ScrollView.h"

namespace engine {

/// A scroll view that lines its children up as items, from the top or from the left. Items count from 0.
/// Each takes the room of its size, whatever its scale.
class ListView : public ScrollView {
public:
    /// Where items stand across the list. The start is the left, or the top.
    enum class Gravity { Start, Center, End };

    ListView() = default;
    ListView(const ListView& other);

    double margin() const { return item_margin; }
    ListView& margin(double between_items);
    ListView& gravity(Gravity gravity);

    /// What `pushItem()` copies. The list takes it out of its parent and keeps it.
    ListView& itemModel(Ref<Node> model);
    Ref<Node> itemModel() const { return model; }
    /// Appends a visible copy of the model, and returns it.
    template <class T = Widget>
    Ref<T> pushItem() {
        const auto item = pushItem(copyOfModel());
        if (!item.as<T>()) fail("the items of {} are of the class {}", path(), item->className());
        return item.as<T>();
    }
    Ref<Node> pushItem(Ref<Node> item) { return insertItem(std::move(item), itemCount()); }
    Ref<Node> insertItem(Ref<Node> item, int index);
    /// Does nothing when there is no such item.
    void removeItem(int index);
    void removeAllItems() { removeAllChildren(); }

    int itemCount() const { return static_cast<int>(slots.size()); }
    std::vector<Ref<Node>> items() const;
    /// Empty when there is no such item.
    Ref<Node> item(int index) const;
    /// The place of the item that is, or holds, the node.
    std::optional<int> indexOf(Ref<Node> node) const;
    /// The item on which the last touch began.
    std::optional<int> selectedIndex() const { return indexOf(selected); }

    /// Places the items at once. Without it they are placed before the list is next measured, moved or drawn.
    ListView& refreshView();

protected:
    void arrange() override;
    void react(const TouchEvent& event) override;
    void onChildrenChanged() override;
    void onResize() override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    /// An item with the size and anchor that it was placed for.
    struct Slot {
        Ref<Node> item;
        Size size;
        Vec2 anchor;
    };

    Ref<Node> copyOfModel() const;
    void placeItems();

    double item_margin = 0;
    Gravity item_gravity = Gravity::Center;
    Kept<Node> model;
    std::vector<Slot> slots;
    Ref<Node> selected;
    /// The direction that the items were placed for; absent when they have to be placed anew.
    std::optional<Direction> placed_for;
};

}  // namespace engine
