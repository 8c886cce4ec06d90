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
class RecordDock : public RecordCells<Docked<CellView>, Record, RecordDock<Record>> {
    using Binding = RecordCells<Docked<CellView>, Record, RecordDock<Record>>;

public:
    template <class... Args>
    explicit RecordDock(Args&&... args) : Binding(std::forward<Args>(args)...) {
        this->direction(ScrollView::Direction::Horizontal);
        this->allCells(true);
    }

    /// Shows these records from now on, where the dock stands as far as it still reaches.
    RecordDock& records(std::vector<Record> records) {
        Binding::records(std::move(records));
        this->refreshArrows();
        return *this;
    }
    using Binding::records;

    /// The dock's own tap, for a dock whose items have no click of their own: a touch that moved the finger 10 points
    /// or less, after which the item is deaf for half a second.
    RecordDock& onItemTap(typename Binding::Tap tap) {
        this->tapped.connect(Owner(this), [this, tap = std::move(tap)](int place) {
            const double now = runtime().clock.monotonic();
            auto& deaf_until = deaf[place];
            if (now < deaf_until) return;
            deaf_until = now + kItemDeaf;
            helper::music::playClickSound();
            tap(this->record(place), place);
        });
        return *this;
    }

    static constexpr double kItemDeaf = 0.5;

protected:
    int dockedCount() const override { return this->count(); }
    double dockedLength() const override { return this->alongAxis(this->cellSize().at({1, 1})) + this->margin(); }

private:
    /// Till when each place takes no tap.
    std::map<int, double> deaf;
};

}  // namespace korvane
