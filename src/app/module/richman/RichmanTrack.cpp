/*
 * Holds the track as a table of cells and derives from it places, drawing order and the outline of
 * the way. Grid ids count from 1 and index the table less one, while stepsBetween, nextPosition
 * and facesLeft take positions from 0. createPath works in whole half-cell corners and turns them
 * into points at the very end.
 */
#include "app/module/richman/RichmanTrack.h"

namespace korvane::richman {
namespace {

// Each cell lies one row or one column from the one before it, and the first likewise from the
// last; createPath depends on this when it reads the direction of a step.
constexpr std::array<Cell, kGrids> kTrack{{
    {6, 2}, {6, 3}, {6, 4}, {7, 4}, {7, 5}, {7, 6}, {6, 6}, {5, 6}, {5, 7}, {5, 8}, {4, 8}, {3, 8}, {3, 7},
    {2, 7}, {2, 6}, {1, 6}, {1, 5}, {1, 4}, {2, 4}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2},
}};

constexpr double kLeft = 52;
constexpr double kBottom = 55;
constexpr double kCellWidth = 107;
constexpr double kCellHeight = 66;
constexpr int kFrontZ = 200;
/// The stretch on which the hero walks leftwards, by position.
constexpr int kLeftFrom = 10;
constexpr int kLeftTo = 21;

/// A corner in half cells: a cell's centre is at (2r - 1, 2c - 1).
struct Corner {
    // Whole numbers make == exact, which addCorner needs to find a shared corner.
    int r = 0;
    int c = 0;
    bool operator==(const Corner&) const = default;
};

engine::Vec2 pointOf(Corner corner) {
    return {kLeft + corner.c * kCellWidth / 2, kBottom + corner.r * kCellHeight / 2};
}

/// Adds a corner to an edge, unless either edge ends with it: then that end is dropped, and so is the corner.
void addCorner(std::vector<Corner>& edge, std::vector<Corner>& other, Corner corner) {
    if (!edge.empty() && edge.back() == corner) return edge.pop_back();
    if (!other.empty() && other.back() == corner) return other.pop_back();
    edge.push_back(corner);
}

}  // namespace

std::optional<Cell> cellOf(int grid_id) {
    if (grid_id < 1 || grid_id > kGrids) return std::nullopt;
    return kTrack[grid_id - 1];
}

engine::Vec2 gridPoint(Cell cell) {
    return {kLeft + (cell.column - 0.5) * kCellWidth, kBottom + (cell.row - 0.5) * kCellHeight};
}

int gridZ(Cell cell) {
    // Lower rows are drawn in front: row 1 gets 199 and row 7 gets 193.
    return kFrontZ - cell.row;
}

int stepsBetween(int from, int to, int grid_count) {
    // From 24 to 1 on 26 grids is 1 - 24 + 26 = 3. Equal positions give 0, not a full lap.
    return to - from + (to < from ? grid_count : 0);
}

int nextPosition(int position, int grid_count) {
    return grid_count > 0 ? (position + 1) % grid_count : 0;
}

bool facesLeft(int position) {
    return position >= kLeftFrom && position <= kLeftTo;
}

Outline createPath(int first_grid, int steps) {
    std::vector<Corner> left;
    std::vector<Corner> right;
    // first_grid must be from 1 to kGrids. Its cell only gives the first direction, and is
    // outlined if the way comes round to it.
    auto previous = *cellOf(first_grid);
    int grid = first_grid;
    for (int step = 0; step < steps; ++step) {
        grid = grid % kGrids + 1;
        const auto cell = *cellOf(grid);
        const int r = 2 * cell.row - 1;
        const int c = 2 * cell.column - 1;
        // The corners on each side of the way in, in walking order.
        std::array<Corner, 2> on_left;
        std::array<Corner, 2> on_right;
        // Entering row 6, column 3 from column 2 gives r = 11 and c = 5, with the corners (12, 4)
        // and (12, 6) on the left.
        if (cell.column > previous.column) {
            on_left = {{{r + 1, c - 1}, {r + 1, c + 1}}};
            on_right = {{{r - 1, c - 1}, {r - 1, c + 1}}};
        } else if (cell.column < previous.column) {
            on_left = {{{r - 1, c + 1}, {r - 1, c - 1}}};
            on_right = {{{r + 1, c + 1}, {r + 1, c - 1}}};
        } else if (cell.row > previous.row) {
            on_left = {{{r - 1, c - 1}, {r + 1, c - 1}}};
            on_right = {{{r - 1, c + 1}, {r + 1, c + 1}}};
        } else {
            on_left = {{{r + 1, c + 1}, {r - 1, c + 1}}};
            on_right = {{{r + 1, c - 1}, {r - 1, c - 1}}};
        }
        // On a straight way a cell's first corner meets the last one of the cell before and both
        // go, so the edge keeps just its two ends.
        for (const auto& corner : on_left) addCorner(left, right, corner);
        for (const auto& corner : on_right) addCorner(right, left, corner);
        previous = cell;
    }
    Outline outline;
    for (const auto& corner : left) outline.left.push_back(pointOf(corner));
    for (const auto& corner : right) outline.right.push_back(pointOf(corner));
    return outline;
}

}  // namespace korvane::richman
