#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widget/ScrollView.h"

namespace engine {

/// A scroll view of equal cells, in lines of one or more: rows from the top, or columns from the left when it
/// scrolls sideways. It makes cells only for the places on screen and hands them on to other places as it scrolls,
/// so a list of a thousand costs what its window shows. Places count from 0.
class CellView : public ScrollView {
public:
    using MakeCell = std::function<Ref<Node>()>;
    /// Sets a cell up for a place. A cell handed on from another place is filled again, so it sets all it shows.
    using FillCell = std::function<void(Ref<Node> cell, int place)>;

    CellView();

    Size cellSize() const { return cell_size; }
    CellView& cellSize(Size size);
    /// Cells side by side in each line, which share the view's width (its height, sideways) equally.
    CellView& columns(int across);
    int columns() const { return across; }
    /// Between two lines.
    CellView& margin(double between_lines);
    double margin() const { return line_margin; }
    CellView& cells(MakeCell make, FillCell fill);
    /// Gives each line its own length along the view, for a view of one cell to a line: a row's height, or a column's
    /// width sideways. The cell is sized to it before it is filled. Asked again whenever the places are counted anew.
    CellView& lengths(std::function<double(int place)> length_of);
    /// Makes a cell for every place rather than for those on screen, for a short strip that slides a whole cell at a
    /// time, whose cells must all be ready as they slide in. Cells are still reused when the places are counted anew.
    CellView& allCells(bool on);
    /// Whether lines too few to fill the view stand at its far end, the right or the bottom, rather than its start.
    CellView& fromEnd(bool on);
    /// Whether the cells of a line run from the right, as a grid reads in the right-to-left edition. A view that
    /// scrolls sideways has its lines as columns and is not changed by it.
    CellView& fromRight(bool on);
    /// Stands where the placeholder stood, with its name, place, size, direction, bounce, inertia and a list's margin,
    /// and takes it away. Layouts declare a list view where the code puts cells.
    CellView& takePlaceOf(ScrollView& placeholder);

    int count() const { return places; }
    /// Sets the number of places, and fills every cell on screen again. The view stays where it is, as far as the
    /// content still reaches.
    CellView& count(int places);
    CellView& refill() { return count(places); }

    /// The cell that shows the place, or empty when it is off screen.
    Ref<Node> cellAt(int place);
    /// The place whose cell is, or holds, the node.
    std::optional<int> placeOf(Ref<Node> node) const;
    /// The place whose slot holds the point, if it is in the view.
    std::optional<int> placeAt(Vec2 world);
    /// How many cells have been made since the view was.
    int cellsMade() const { return made; }

    /// Brings the line of the place to the start of the view, as far as the content allows.
    CellView& scrollToPlace(int place, double seconds = 0);
    /// The first place of the line at the start of the view.
    int firstPlace();

    /// A touch that has not moved the view ended on a place.
    Signal<int> tapped;

protected:
    void arrange() override;
    void react(const TouchEvent& event) override;
    void onResize() override;
    /// A view bound to its cells and its callbacks makes no copies.
    Ref<Node> copy() const override { return nullptr; }

private:
    struct Shown {
        Ref<Node> cell;
        int place = 0;
    };

    int lines() const { return (places + across - 1) / across; }
    /// A cell's slot across its line from its column, and back: the same but from the right.
    int acrossLine(int column) const { return from_right && vertical() ? across - 1 - column : column; }
    bool vertical() const { return direction() != Direction::Horizontal; }
    double pitch() const;
    /// Where the line starts along the view, from the first line's start, and how long it is.
    double lineStart(int line) const;
    double lineLength(int line) const;
    /// The line in which the distance from the start falls. Equal lines count on past either end; lines with lengths
    /// of their own give -1 before the first and the last beyond it.
    int lineAt(double distance) const;
    /// The length of the lines, without the margin after the last.
    double linesLength() const;
    double along(Vec2 vector) const;
    void layOut();
    void showPlaces(int first, int end);
    Ref<Node> takeCell();
    void placeCell(Node& cell, int place) const;
    void fill(const Ref<Node>& cell, int place) const;

    Size cell_size;
    int across = 1;
    double line_margin = 0;
    int places = 0;
    MakeCell make_cell;
    FillCell fill_cell;
    std::function<double(int)> length_of;
    /// With lengths, where each line starts and, last, where the one after the last would.
    std::vector<double> starts;
    std::vector<Shown> shown;
    std::vector<Ref<Node>> spare;
    int made = 0;
    bool laid_out = false;
    Direction laid_for = Direction::Vertical;
    bool refill_all = false;
    bool from_end = false;
    bool from_right = false;
    bool all_cells = false;
};

}  // namespace engine
