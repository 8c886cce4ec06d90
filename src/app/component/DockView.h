#pragma once

#include <map>

#include "app/component/Docked.h"
#include "app/component/RecordView.h"
#include "app/helper/ui/MusicHelper.h"
#include "engine/base/Runtime.h"

namespace korvane {

/// A dock of records: a short strip of equal cells, one to a record and refilled in place, that comes to rest on a
/// whole cell and steps by its arrows and the wheel. Its direction is the placeholder's, or sideways when it is made
/// on its own.
template <class Record>
class DockView : public RecordCells<Docked<CellView>, Record, DockView<Record>> {
    using Binding = RecordCells<Docked<CellView>, Record, DockView<Record>>;

public:
    template <class... Args>
    explicit DockView(Args&&... args) : Binding(std::forward<Args>(args)...) {
        this->direction(ScrollView::Direction::Horizontal);
        this->allCells(true);
        this->tapped.connect(Owner(this), [this](int place) { onScrollEvent(place); });
    }

    /// Shows these records from now on, where the dock stands as far as it still reaches.
    DockView& records(std::vector<Record> records) {
        Binding::records(std::move(records));
        this->refreshArrows();
        return *this;
    }
    using Binding::records;

    /// The dock's own tap, for a dock whose items have no click of their own: a touch that moved the finger 10 points
    /// or less, after which the item is deaf for half a second.
    DockView& onItemTap(typename Binding::Tap tap) {
        item_click_func = std::move(tap);
        return *this;
    }

    static constexpr double kItemDeaf = 0.5;

protected:
    int dockedCount() const override { return this->count(); }
    double dockedLength() const override { return this->alongAxis(this->cellSize().at({1, 1})) + this->margin(); }
    double dockedMargin() const override { return this->margin(); }

private:
    /// The end of a touch that stayed a tap on a place: the click, unless the place is still deaf from the last one.
    void onScrollEvent(int place) {
        if (!item_click_func) return;
        const double now = runtime().clock.monotonic();
        auto& deaf_until = deaf[place];
        if (now < deaf_until) return;
        deaf_until = now + kItemDeaf;
        helper::music::playClickSound();
        item_click_func(this->record(place), place);
    }

    typename Binding::Tap item_click_func;
    /// Till when each place takes no tap.
    std::map<int, double> deaf;
};

}  // namespace korvane
