#pragma once

#include <functional>

#include "app/component/PageArrow.h"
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
class DockView : public ListView {
public:
    static constexpr double kScrollSeconds = 0.3;

    /// The template is taken out of its parent.
    explicit DockView(Ref<Widget> item_template, DockViewOptions options = {});

    /// Appends a copy of the template.
    Ref<Widget> pushItem();
    /// What a tap on the item reports: its number from 1, unless a screen sets another. From 0 down it takes no taps.
    static int& index(Ref<Node> item);
    /// `MyApp::commClickEffect` or `MyApp::tintClickEffect`.
    void setItemClickEffect(ClickServices::Effect effect) { item_click_effect = effect; }

    /// Brings the item to the start, as far as the view stays full. Without time, no adapt call follows.
    void scrollToItem(int place, double seconds = kScrollSeconds);
    void scrollToItem(Ref<Node> item, double seconds = kScrollSeconds);
    int getFirstIndex() const;
    /// 0 when all items fit.
    int lastFirstIndex() const;

    /// Arrows that step this list and show only where it has more. The caller places them.
    Ref<PageArrow> makeArrows(double distance, PageArrowOptions look = {});

protected:
    void observeTouch(const TouchEvent& event) override;
    void onRelease(Vec2 travel) override;
    void onArrival() override;
    void onChildrenChanged() override;
    void onResize() override;
    bool scrollByWheel(Vec2 notches) override;

private:
    void onScrollEvent(const TouchEvent& event);
    void refreshArrows();
    double along(Vec2 vector) const { return options.vertical ? vector.y : vector.x; }
    double itemLength() const;

    DockViewOptions options;
    ClickServices::Effect item_click_effect = nullptr;
    Ref<PageArrow> page_arrow;
    int first_index = 0;
    bool is_auto_scrolling = false;
    bool still_a_tap = false;
};

}  // namespace korvane
