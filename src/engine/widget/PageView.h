#pragma once

#include <optional>

#include "engine/widget/ListView.h"

namespace engine {

/// A horizontal list whose items are pages as large as the view, and which comes to rest on one of them.
class PageView : public ListView {
public:
    static constexpr double kTurnSeconds = 0.3;

    PageView();

    /// The page that is shown or is being turned to, from 0.
    int page() const;
    /// Does nothing when there is no such page.
    PageView& scrollToPage(int index, double seconds = kTurnSeconds);
    PageView& jumpToPage(int index) { return scrollToPage(index, 0); }
    /// How far a drag must go to turn the page. A quarter of the width by default.
    PageView& turnThreshold(double points);

    /// The view has come to rest on a page after a drag or a scripted turn; perhaps on the same one.
    Signal<int> turned;

protected:
    void arrange() override;
    void onRelease(Vec2 travel) override;
    void onArrival() override;
    bool scrollByWheel(Vec2 notches) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    Vec2 offsetOf(int index) const { return {index * (size().width + margin()), 0}; }

    int current_page = 0;
    std::optional<double> threshold;
};

}  // namespace engine
