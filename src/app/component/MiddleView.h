#pragma once

#include <optional>
#include <vector>

#include "app/component/PageArrow.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A carousel with arrows of its own: the item in the middle is full size and bright, the others shrink and darken
/// with their distance. Items count from 1. A drag may begin on a button inside an item, which then gets no click.
class MiddleView : public Panel {
public:
    /// Gets the item in the middle when a scroll has ended.
    using Adapt = Answer<void(Ref<Widget> item, int index)>;

    /// The template is taken out of its parent.
    explicit MiddleView(Ref<Widget> item_template, Adapt item_adapt_func = {});

    /// Above 1, items shrink sooner.
    void setScrollingScale(double sharpness) { scrolling_scale = sharpness; }
    /// Appends a copy of the template.
    Ref<Widget> pushItem();
    const std::vector<Ref<Widget>>& getItems() const { return items; }
    /// An index beyond an end means the item there.
    void scrollToItem(int index, double seconds = 0.3);
    /// The item that was last scrolled to; empty and 0 before the first scroll.
    Ref<Widget> getGoodItem() const { return good_index > 0 ? items[good_index - 1] : nullptr; }
    int goodIndex() const { return good_index; }

protected:
    void onResize() override;
    void react(const TouchEvent& event) override { handleTouch(event); }
    void observeTouch(const TouchEvent& event) override;
    DragInterest dragInterest(const Touch& touch) const override;
    bool scrollByWheel(Vec2 notches) override;

private:
    void handleTouch(const TouchEvent& event);
    void drag(double step);
    void onBtnArrow(bool is_left) { scrollToItem(good_index + (is_left ? -1 : 1)); }
    void onScrolling();
    void onScrollEnd();
    /// How far the item stands to the right of the view's middle.
    double offCenter(const Node& item) const { return inner_panel->px() + item.px() - size().width / 2; }
    /// The index of the item nearest the middle.
    int goodItem() const;

    Kept<Widget> item_template;
    Adapt item_adapt_func;
    Ref<Node> inner_panel = add<Node>();
    Ref<PageArrow> page_arrow;
    std::vector<Ref<Widget>> items;
    double scrolling_scale = 1;
    int good_index = 0;
    int last_good_index = 0;
    bool scrolled = false;
};

}  // namespace korvane
