/*
 * Shows a long list through a few cells that are reused. Setters only mark the layout as stale;
 * arrange() then calls layOut(), which measures the lines and sizes the content, and works out
 * which places are in view. showPlaces() puts cells that left that range into the spare list and
 * takes cells for the places that entered it. Everything is measured along the scroll axis from
 * the first line's start, and placeCell() and placeAt() convert between that and coordinates whose
 * y runs upwards.
 */
#include "engine/widget/CellView.h"

#include <algorithm>
#include <cmath>

#include "engine/widget/ListView.h"

namespace engine {

CellView::CellView() {
    direction(Direction::Vertical);
}

CellView& CellView::cellSize(Size size) {
    if (Rect(size).empty()) fail("{} cannot take cells of no size", path());
    cell_size = size;
    laid_out = false;
    return *this;
}

CellView& CellView::columns(int cells_across) {
    if (cells_across < 1) fail("{} cannot take {} cells in a line", path(), cells_across);
    across = cells_across;
    laid_out = false;
    return *this;
}

CellView& CellView::margin(double between_lines) {
    line_margin = between_lines;
    laid_out = false;
    return *this;
}

// Counting the same places again makes the next arrangement fill the cells on screen with the new
// callback.
CellView& CellView::cells(MakeCell make, FillCell fill) {
    make_cell = std::move(make);
    fill_cell = std::move(fill);
    return count(places);
}

CellView& CellView::lengths(std::function<double(int place)> given) {
    length_of = std::move(given);
    return count(places);
}

// A negative count becomes 0. The cells are not filled here: refill_all stays set until
// showPlaces() next runs.
CellView& CellView::count(int new_count) {
    places = std::max(0, new_count);
    laid_out = false;
    refill_all = true;
    return *this;
}

CellView& CellView::takePlaceOf(ScrollView& placeholder) {
    name(placeholder.name()).pos(placeholder.pos()).anchor(placeholder.anchor()).visible(placeholder.visible());
    size(placeholder.size());
    direction(placeholder.direction() == Direction::Horizontal ? Direction::Horizontal : Direction::Vertical)
        .bounce(placeholder.bounces())
        .inertia(placeholder.coasts());
    if (const auto* list = dynamic_cast<const ListView*>(&placeholder)) margin(list->margin());
    if (const auto parent = placeholder.parent()) addTo(parent, placeholder.zOrder());
    placeholder.removeFromParent();
    return *this;
}

CellView& CellView::fromRight(bool on) {
    from_right = on;
    laid_out = false;
    return *this;
}

CellView& CellView::allCells(bool on) {
    all_cells = on;
    laid_out = false;
    return *this;
}

CellView& CellView::fromEnd(bool on) {
    from_end = on;
    laid_out = false;
    return *this;
}

// The content size and the slots across a line depend on the view's size, so both must be worked
// out again.
void CellView::onResize() {
    ScrollView::onResize();
    laid_out = false;
}

double CellView::pitch() const {
    return (vertical() ? cell_size.height : cell_size.width) + line_margin;
}

double CellView::along(Vec2 vector) const {
    return vertical() ? vector.y : vector.x;
}

// With own lengths, the line after the last is valid too. Lengths 30 and 50 with a margin of 10
// give the starts 0, 40 and 100, so lineLength(1) is 100 - 40 - 10 = 50.
double CellView::lineStart(int line) const {
    if (length_of) return starts.at(line);
    return line * pitch();
}

double CellView::lineLength(int line) const {
    if (length_of) return starts.at(line + 1) - starts.at(line) - line_margin;
    return vertical() ? cell_size.height : cell_size.width;
}

int CellView::lineAt(double distance) const {
    if (!length_of) return static_cast<int>(std::floor(distance / pitch()));
    // The last start at or before the distance.
    return static_cast<int>(std::ranges::upper_bound(starts.begin(), starts.end() - 1, distance) - starts.begin()) - 1;
}

// Without lines there is no last margin to take off, and the result would be negative.
double CellView::linesLength() const {
    return places == 0 ? 0 : lineStart(lines()) - line_margin;
}

void CellView::layOut() {
    laid_out = true;
    // Remembered because a change of direction does not clear laid_out; arrange() compares the
    // two.
    laid_for = direction();
    if (length_of) {
        if (across != 1) fail("{} gives its lines lengths of their own, so it takes one cell to a line", path());
        starts.assign(1, 0);
        for (int place = 0; place < places; ++place) {
            const double length = length_of(place);
            // Written this way round, the test also rejects NaN. The binary searches over the
            // starts need them in ascending order.
            if (!(length > 0)) fail("{} was given no length for place {}", path(), place);
            starts.push_back(starts.back() + length + line_margin);
        }
    }
    const double length = linesLength();
    contentSize(vertical() ? Size(size().width, length) : Size(length, size().height));
    // A cell whose place the count no longer holds is put aside by the arrangement that follows.
    for (const auto& [cell, place] : shown) {
        // The starts have no entry for a place past the count, so looking one up would throw.
        if (cell && place < places) placeCell(*cell, place);
    }
}

// Does nothing until a cell size is set. With a pitch of 50, a view of 120 and an offset of 60,
// the lines run from 1 up to but not including ceil(180 / 50) = 4; with two columns and 7 places
// that shows places 2 to 6.
void CellView::arrange() {
    if (Rect(cell_size).empty()) return;
    if (!laid_out || laid_for != direction()) layOut();
    const double view_length = vertical() ? size().height : size().width;
    // An offset before the start, as in a bounce, counts as 0.
    const double start = std::max(0.0, along(offset()));
    const int first = std::clamp(lineAt(start), 0, lines());
    // The lines that start before the view's far end.
    const double far = start + view_length;
    const int end =
        length_of ? static_cast<int>(std::ranges::lower_bound(starts.begin(), starts.end() - 1, far) - starts.begin())
                  : std::min(lines(), static_cast<int>(std::ceil(far / pitch())));
    if (all_cells) return showPlaces(0, places);
    showPlaces(first * across, std::min(places, end * across));
}

// Takes the places from first up to but not including end. Cells are released before new ones are
// taken, so that one scrolled out can serve a place scrolled in during the same pass.
void CellView::showPlaces(int first, int end) {
    const bool refill = std::exchange(refill_all, false);
    std::erase_if(shown, [&](const Shown& each) {
        // The reference is empty once its cell is gone; the place then gets another cell below.
        if (!each.cell) return true;
        if (each.place >= first && each.place < end) return false;
        spare.push_back(each.cell);
        each.cell->hide();
        return true;
    });
    // Only cells that keep their place need this; those taken below are filled anyway.
    if (refill) {
        for (const auto& [cell, place] : shown) fill(cell, place);
    }
    for (int place = first; place < end; ++place) {
        if (std::ranges::find(shown, place, &Shown::place) != shown.end()) continue;
        const auto cell = takeCell();
        if (!cell) return;
        // Recorded before it is filled, so that placeOf() already knows the cell inside the fill
        // callback.
        shown.push_back({cell, place});
        placeCell(*cell, place);
        fill(cell, place);
    }
}

// A spare cell is still a child of the view, merely hidden, so only a new one is added. Without a
// maker the result is null, and showPlaces() stops there.
Ref<Node> CellView::takeCell() {
    std::erase_if(spare, [](const Ref<Node>& cell) { return !cell; });
    if (!spare.empty()) {
        auto cell = spare.back();
        spare.pop_back();
        cell->show();
        return cell;
    }
    if (!make_cell) return nullptr;
    const auto cell = make_cell();
    if (!cell) fail("{} was given no cell to show", path());
    ++made;
    addChild(cell);
    return cell;
}

void CellView::placeCell(Node& cell, int place) const {
    const auto whole = contentNode()->size();
    const int line = place / across;
    const int column = acrossLine(place % across);
    // How far the lines stand from the start.
    const double lead = from_end ? std::max(0.0, (vertical() ? whole.height : whole.width) - linesLength()) : 0;
    const double start = lead + lineStart(line);
    const double length = lineLength(line);
    if (length_of) cell.size(vertical() ? Size(cell_size.width, length) : Size(length, cell_size.height));
    // The middle of the cell's slot.
    const Vec2 middle = vertical() ? Vec2((column + 0.5) * whole.width / across, whole.height - start - length / 2)
                                   : Vec2(start + length / 2, whole.height - (column + 0.5) * whole.height / across);
    // Steps from the middle to the cell's corner and then to its anchor, so cells with any anchor
    // land in the same slot.
    cell.pos(middle - cell.size().at({0.5, 0.5}) + cell.size().at(cell.anchor()));
}

void CellView::fill(const Ref<Node>& cell, int place) const {
    // The cells are filled while the view is drawn, where a fault must cost only that cell.
    if (fill_cell) guarded([&] { fill_cell(cell, place); });
}

// Arranges first, so that a count or an offset changed since the last drawing is taken into
// account.
Ref<Node> CellView::cellAt(int place) {
    arrange();
    const auto found = std::ranges::find(shown, place, &Shown::place);
    if (found == shown.end()) return Ref<Node>::absent(fmt::format("place {} of {} is off screen", place, path()));
    return found->cell;
}

// Climbs from the node through its parents until one is a shown cell. A spare cell has no place.
std::optional<int> CellView::placeOf(Ref<Node> node) const {
    for (; node; node = node->parent()) {
        const auto found = std::ranges::find(shown, node, &Shown::cell);
        if (found != shown.end()) return found->place;
    }
    return std::nullopt;
}

// Undoes placeCell(). acrossLine() is its own inverse: with three columns from the right, x 250 of
// 300 falls in slot 2, which is column 0.
std::optional<int> CellView::placeAt(Vec2 world) {
    if (Rect(cell_size).empty() || !hitTest(world)) return std::nullopt;
    const auto local = toLocal(world);
    const auto whole = contentSize();
    const double lead = from_end ? std::max(0.0, (vertical() ? whole.height : whole.width) - linesLength()) : 0;
    const double from_start = (vertical() ? size().height - local.y + offset().y : local.x + offset().x) - lead;
    const double across_from_start = vertical() ? local.x : size().height - local.y;
    const int line = lineAt(from_start);
    const int column = acrossLine(
        static_cast<int>(std::floor(across_from_start / (vertical() ? whole.width : whole.height) * across)));
    if (line < 0 || line >= lines() || column < 0 || column >= across) return std::nullopt;
    if (from_start - lineStart(line) >= lineLength(line)) return std::nullopt;
    const int place = line * across + column;
    // The last line may have fewer cells than columns.
    return place < places ? std::optional(place) : std::nullopt;
}

CellView& CellView::scrollToPlace(int place, double seconds) {
    // Own lengths are known only after a layout, while equal lines can be computed at once.
    if (length_of && !laid_out) layOut();
    const double target = lineStart(std::clamp(place, 0, std::max(0, places - 1)) / across);
    // The view drops the part that is across its axis.
    scrollToOffset(Vec2(target, target), seconds);
    return *this;
}

int CellView::firstPlace() {
    arrange();
    // A view at rest on a line may stand a rounding error short of it.
    constexpr double kRounding = 1e-6;
    return std::clamp(lineAt(std::max(0.0, along(offset())) + kRounding), 0, std::max(0, lines() - 1)) * across;
}

void CellView::react(const TouchEvent& event) {
    ScrollView::react(event);
    // A touch that has a scroller or ended beyond the slop is a drag, not a tap.
    if (event.phase != TouchPhase::Ended || event.scroller || (event.pos - event.start).length() > kTapSlop) return;
    if (const auto place = placeAt(event.pos)) tapped.emit(*place);
}

}  // namespace engine
