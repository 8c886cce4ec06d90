#pragma once

#include "app/component/Docked.h"
#include "app/component/RecordView.h"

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

protected:
    int dockedCount() const override { return this->count(); }
    double dockedLength() const override { return this->alongAxis(this->cellSize().at({1, 1})) + this->margin(); }
};

}  // namespace korvane
