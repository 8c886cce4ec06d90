#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "app/component/PageArrow.h"
#include "engine/widget/ScrollView.h"

namespace korvane {

/// What makes a list of equal items a dock: it comes to rest on a whole item, its arrows and the wheel step it by
/// one, and its arrows show only where it has more. `Base` is the scroll view that holds the items; the dock asks it
/// how many there are and how far one reaches with the margin after it. Places count from 0.
template <class Base>
class Docked : public Base {
public:
    static constexpr double kScrollSeconds = 0.3;
    using Rest = std::function<void(int first_place)>;

    /// Called with the first place when the view has glided to rest after an arrow, the wheel or a timed scroll.
    Docked& onRest(Rest rest) {
        on_rest = std::move(rest);
        return *this;
    }

    /// Brings the item to the start, as far as the view stays full. Without time, no rest call follows.
    void scrollToItem(int place, double seconds = kScrollSeconds) {
        if (lastFirstIndex() == 0) return;
        first_index = std::clamp(place, 0, lastFirstIndex());
        is_auto_scrolling = seconds > 0;
        // The view drops the part that is across its axis.
        this->scrollToOffset(Vec2(1, 1) * (first_index * dockedLength()), seconds);
    }
    int getFirstIndex() const { return std::min(first_index, lastFirstIndex()); }
    /// 0 when all items fit.
    int lastFirstIndex() const {
        const double length = dockedLength();
        if (length <= 0) return 0;
        // The whole cells that the view holds, the last without its margin: a part of one more that it has room for
        // is not one, or the dock would never rest with its last cell whole in view.
        constexpr double kRounding = 1e-6;
        const double view = alongAxis(this->size().at({1, 1})) + dockedMargin();
        const int in_view = std::max(1, static_cast<int>(std::floor(view / length + kRounding)));
        return std::max(0, dockedCount() - in_view);
    }

    /// Arrows that step this view and show only where it has more. The caller places them.
    Ref<PageArrow> makeArrows(double distance, PageArrowOptions look = {}) {
        look.vertical = isVertical();
        const auto step = [this](bool is_left) { scrollToItem(getFirstIndex() + (is_left == isVertical() ? 1 : -1)); };
        page_arrow = make<PageArrow>(distance, owned(this, step), look);
        refreshArrows();
        return page_arrow;
    }

protected:
    Docked() { this->inertia(false); }

    virtual int dockedCount() const = 0;
    /// One item along the axis, with the margin after it.
    virtual double dockedLength() const = 0;
    /// The margin after each item.
    virtual double dockedMargin() const = 0;

    bool isVertical() const { return this->direction() == ScrollView::Direction::Vertical; }
    double alongAxis(Vec2 vector) const { return isVertical() ? vector.y : vector.x; }

    void refreshArrows() {
        if (!page_arrow) return;
        const bool before = getFirstIndex() > 0;
        const bool after = getFirstIndex() < lastFirstIndex();
        page_arrow->setArrowVisible(isVertical() ? after : before, isVertical() ? before : after);
    }

    void onRelease(Vec2) override {
        if (lastFirstIndex() > 0) return scrollToItem(std::floor(alongAxis(this->offset()) / dockedLength() + 0.5));
        Base::onRelease({});
    }
    void onArrival() override {
        Base::onArrival();
        refreshArrows();
        if (std::exchange(is_auto_scrolling, false) && on_rest) on_rest(getFirstIndex());
    }
    bool scrollByWheel(Vec2 notches) override {
        const double forwards = alongAxis({notches.x, -notches.y});
        if (forwards == 0 || !this->touchable() || lastFirstIndex() == 0) return false;
        scrollToItem(getFirstIndex() + (forwards > 0 ? 1 : -1));
        return true;
    }
    void onResize() override {
        Base::onResize();
        refreshArrows();
    }

private:
    Rest on_rest;
    Ref<PageArrow> page_arrow;
    int first_index = 0;
    bool is_auto_scrolling = false;
};

}  // namespace korvane
