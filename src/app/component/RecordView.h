#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/face/Click.h"
#include "app/global/Changed.h"
#include "engine/base/Runtime.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// Binds a cell view to a vector of records: cells are made only for what is on screen and reused while it scrolls,
/// and a screen keeps no cells: it sets the records again when they change, and the view keeps its place. The kit's
/// list, dock and page view are this binding on their own kind of cell view.
template <class Base, class Record, class Self>
class RecordCells : public Base {
public:
    /// Makes a cell show a record. A reused cell showed another, so this sets everything that differs.
    using Fill = std::function<void(Widget& cell, const Record& record, int place)>;
    using Tap = std::function<void(const Record& record, int place)>;
    /// How a cell answers the finger: darkening under it, or shrinking and bouncing back as a button does, and for
    /// how long after a click it takes no other.
    struct TapLook {
        bool shrink = false;
        double guard = ClickOptions{}.protect;
    };

    /// Each cell is a copy of the template, which is taken out of its parent.
    RecordCells(Ref<Widget> cell_template, Fill fill) : model(cell_template) {
        model->removeFromParent();
        bind(
            [this]() -> Ref<Widget> {
                const auto cell = clone(Ref<Widget>(model));
                cell->show();
                return cell;
            },
            model->size(), std::move(fill));
    }
    /// Each cell is what `make_cell` gives, at the cell size.
    RecordCells(Size cell_size, std::function<Ref<Widget>()> make_cell, Fill fill) {
        bind(
            [make_cell = std::move(make_cell), cell_size] {
                auto cell = make_cell();
                cell->size(cell_size);
                return cell;
            },
            cell_size, std::move(fill));
    }

    /// Puts the list where a layout has a list or scroll view, with its name, place, size, direction and margin.
    static Ref<Self> inPlaceOf(Ref<ScrollView> placeholder, Ref<Widget> cell_template, Fill fill) {
        const auto list = make<Self>(std::move(cell_template), std::move(fill));
        list->takePlaceOf(*placeholder);
        return list;
    }

    /// The same, with the cell template that the layout gives the list as its model.
    static Ref<Self> inPlaceOf(Ref<ListView> placeholder, Fill fill) {
        const auto model = placeholder->itemModel().template as<Widget>();
        if (!model) fail("{} has no item model to make cells of", placeholder->path());
        return inPlaceOf(Ref<ScrollView>(placeholder), model, std::move(fill));
    }

    const std::vector<Record>& records() const { return shown_records; }
    /// Shows these records from now on, refilling the cells on screen.
    Self& records(std::vector<Record> records) {
        filler.cancel();
        shown_records = std::move(records);
        this->count(static_cast<int>(shown_records.size()));
        return self();
    }
    /// Shows what `source` gives, now and again after each change of the manager's records, where the list stands:
    /// the view follows its records, and the screen sets them no more.
    Self& records(Changed& changed, std::function<std::vector<Record>()> source) {
        return records(Changes{changed}, std::move(source));
    }
    /// The same for rows that derive from more than one manager's records, after a change of any of them:
    /// `records({state::hero().changed, state::item().changed}, [this] { return rows(); })`.
    Self& records(Changes changes, std::function<std::vector<Record>()> source) {
        // Through the view's own records(), so that a dock's arrows and a page view's page follow each change too.
        self().records(source());
        follow(changes, Owner(this), [this, source = std::move(source)] { self().records(source()); });
        return self();
    }
    /// The same, one record more at each frame, as the long lists of pop-ups fill: the first shows in the next frame
    /// and the last as many frames later as there are records. Setting records again ends the filling, and so does
    /// the view's end.
    Self& recordsOneAFrame(std::vector<Record> records) {
        filler.cancel();
        shown_records = std::move(records);
        this->count(0);
        if (shown_records.empty()) return self();
        filler = runtime().scheduler.eachFrame(Owner(this), [this](double) {
            this->count(this->count() + 1);
            if (this->count() >= static_cast<int>(shown_records.size())) filler.cancel();
        });
        return self();
    }
    /// The same, one record more every `seconds`, the first at once, as a list that its rows fill one by one.
    Self& recordsEvery(double seconds, std::vector<Record> records) {
        filler.cancel();
        shown_records = std::move(records);
        this->count(shown_records.empty() ? 0 : 1);
        if (this->count() >= static_cast<int>(shown_records.size())) return self();
        filler = runtime().scheduler.every(Owner(this), seconds, [this] {
            this->count(this->count() + 1);
            if (this->count() >= static_cast<int>(shown_records.size())) filler.cancel();
        });
        return self();
    }
    /// Takes the records as they now are without filling the view again: the records that have come stay, where they
    /// now stand, with those put in among them, and a filling under way goes on to the rest. `key` tells one record
    /// from another.
    template <class Key>
    Self& update(std::vector<Record> records, Key key) {
        if (!filler.active()) return this->records(std::move(records));
        int shown = 0;
        for (int place = 0; place < this->count(); ++place) {
            const auto now = std::ranges::find(records, key(shown_records[place]), key);
            if (now != records.end()) shown = std::max(shown, static_cast<int>(now - records.begin()) + 1);
        }
        shown_records = std::move(records);
        this->count(shown);
        if (shown >= static_cast<int>(shown_records.size())) filler.cancel();
        return self();
    }
    /// Whether `recordsOneAFrame` or `recordsEvery` has records still to show.
    bool isFilling() const { return filler.active(); }
    /// The place of the first record that the predicate picks, such as the one with the id that the screen keeps.
    template <class Predicate>
    std::optional<int> find(Predicate picks) const {
        const auto found = std::ranges::find_if(shown_records, picks);
        if (found == shown_records.end()) return std::nullopt;
        return static_cast<int>(found - shown_records.begin());
    }
    const Record& record(int place) const {
        if (place < 0 || place >= static_cast<int>(shown_records.size()))
            fail("{} has {} records and none at {}", this->path(), shown_records.size(), place);
        return shown_records[place];
    }

    /// Called with the record whose cell is clicked, as a button is: the cell darkens or shrinks under the finger, as
    /// its look says, the click sounds, and a second click within the guard is ignored. A touch that a child of the
    /// cell takes, such as an icon showing its tip, is no click of the cell. Set it before the view first shows its
    /// cells.
    Self& onTap(Tap tap, TapLook look = {}) {
        on_tap = std::move(tap);
        tap_look = look;
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

private:
    void bind(std::function<Ref<Widget>()> make_cell, Size cell_size, Fill fill) {
        this->cellSize(cell_size);
        this->cells(
            [this, make_cell = std::move(make_cell)]() -> Ref<Node> {
                const auto cell = make_cell();
                if (on_tap) {
                    const auto click = [this](Ref<Widget> clicked) {
                        if (const auto place = this->placeOf(clicked)) on_tap(record(*place), *place);
                    };
                    const ClickOptions options{.protect = tap_look.guard};
                    cell->onTouch(tap_look.shrink ? ClickServices::commClickHandler(Owner(this), click, options)
                                                  : ClickServices::tintClickHandler(Owner(this), click, options));
                }
                return cell;
            },
            [this, fill = std::move(fill)](Ref<Node> cell, int place) {
                fill(*cell.template as<Widget>(), record(place), place);
            });
    }

    Kept<Widget> model;
    std::vector<Record> shown_records;
    Timer filler;
    Tap on_tap;
    TapLook tap_look;
};

/// The kit's list, and with more than one column its grid.
template <class Record>
class RecordView : public RecordCells<CellView, Record, RecordView<Record>> {
public:
    using RecordCells<CellView, Record, RecordView<Record>>::RecordCells;

    /// Gives each line the length that its record needs along the list, for a list of one column whose rows differ
    /// in height (or in width, sideways). The length must follow from the record alone, as its cell is made later.
    RecordView& lengths(std::function<double(const Record& record)> length_of) {
        CellView::lengths(
            [this, length_of = std::move(length_of)](int place) { return length_of(this->record(place)); });
        return *this;
    }
};

}  // namespace korvane
