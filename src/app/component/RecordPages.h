#pragma once

#include "app/component/RecordView.h"
#include "engine/widget/Paged.h"

namespace korvane {

/// A page view of records: a page to a record, as large as the view, made only for the pages on screen and refilled
/// in place. A drag turns one page, and `turned` tells on which it came to rest.
template <class Record>
class RecordPages : public RecordCells<Paged<CellView>, Record, RecordPages<Record>> {
    using Binding = RecordCells<Paged<CellView>, Record, RecordPages<Record>>;

public:
    using Binding::Binding;

    /// Shows these records from now on, on the page that was shown as far as they still reach.
    RecordPages& records(std::vector<Record> records) {
        Binding::records(std::move(records));
        this->keepPage();
        return *this;
    }
    using Binding::records;

protected:
    int pageCount() const override { return this->count(); }
    void onResize() override {
        // A page is as large as the view.
        this->cellSize(this->size());
        Binding::onResize();
    }
};

}  // namespace korvane
