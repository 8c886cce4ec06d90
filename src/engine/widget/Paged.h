#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/widget/ScrollView.h"

namespace engine {

/// What makes a sideways scroll view a page view: its pages are as large as the view, a drag turns at most one, and
/// it comes to rest on a whole page. `Base` holds the pages and says how many there are; pages stand `margin()` apart.
template <class Base>
class Paged : public Base {
public:
    static constexpr double kTurnSeconds = 0.3;

    /// The page that is shown or is being turned to, from 0.
    int page() const { return std::max(0, std::min(current_page, pageCount() - 1)); }
    /// Does nothing when there is no such page.
    Paged& scrollToPage(int index, double seconds = kTurnSeconds) {
        if (index < 0 || index >= pageCount()) return *this;
        current_page = index;
        this->scrollToOffset(offsetOf(index), seconds, true);
        return *this;
    }
    Paged& jumpToPage(int index) { return scrollToPage(index, 0); }
    /// How far a drag must go to turn the page. A quarter of the width by default.
    Paged& turnThreshold(double points) {
        threshold = points;
        return *this;
    }

    /// The view has come to rest on a page after a drag or a scripted turn; perhaps on the same one.
    Signal<int> turned;

protected:
    Paged() { this->direction(ScrollView::Direction::Horizontal); }

    virtual int pageCount() const = 0;
    /// Keeps the page within the pages that there are, after they have changed.
    void keepPage() { current_page = page(); }

    void onRelease(Vec2 travel) override {
        if (travel == Vec2() && this->offset() == offsetOf(page())) return;
        const bool turns = std::abs(travel.x) >= threshold.value_or(this->size().width / 4);
        const int wanted = page() + (!turns ? 0 : travel.x > 0 ? 1 : -1);
        if (wanted >= 0 && wanted < pageCount()) current_page = wanted;
        this->scrollToOffset(offsetOf(page()), kTurnSeconds, true);
    }
    void onArrival() override {
        if (pageCount() > 0) turned.emit(page());
    }
    bool scrollByWheel(Vec2 notches) override {
        if (!this->touchable() || notches.x == 0) return false;
        if (!this->moving()) scrollToPage(page() + (notches.x > 0 ? 1 : -1));
        return true;
    }

private:
    Vec2 offsetOf(int index) const { return {index * (this->size().width + this->margin()), 0}; }

    int current_page = 0;
    std::optional<double> threshold;
};

}  // namespace engine
