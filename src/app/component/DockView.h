#pragma once

#include <functional>

#include "app/component/Docked.h"
#include "app/system/Click.h"
#include "engine/widget/ListView.h"

namespace korvane {

struct DockViewOptions {
    /// Gets a tapped item with its `index`.
    std::function<void(Ref<Widget> item, int index)> item_click_func;
    /// Gets the first index when the list has glided to rest.
    std::function<void(int first_index)> item_adapt_func;
    bool vertical = false;
};

/// A list of equal items that comes to rest on a whole item. Places count from 0, as in every list.
class DockView : public Docked<ListView> {
public:
    /// The template is taken out of its parent.
    explicit DockView(Ref<Widget> item_template, DockViewOptions options = {});

    /// Appends a copy of the template.
    Ref<Widget> pushItem();
    /// What a tap on the item reports: its number from 1, unless a screen sets another. From 0 down it takes no taps.
    static int& index(Ref<Node> item);
    /// `MyApp::commClickEffect` or `MyApp::tintClickEffect`.
    void setItemClickEffect(ClickServices::Effect effect) { item_click_effect = effect; }

    using Docked::scrollToItem;
    void scrollToItem(Ref<Node> item, double seconds = kScrollSeconds);

protected:
    int dockedCount() const override { return itemCount(); }
    double dockedLength() const override;
    void observeTouch(const TouchEvent& event) override;
    void onChildrenChanged() override;

private:
    void onScrollEvent(const TouchEvent& event);

    DockViewOptions options;
    ClickServices::Effect item_click_effect = nullptr;
    bool still_a_tap = false;
};

}  // namespace korvane
