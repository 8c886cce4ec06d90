#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

/// The dice board's track: 26 grids in walking order on a board of 7 rows and 8 columns, row 1 at the bottom.
namespace korvane::richman {

inline constexpr int kGrids = 26;

struct Cell {
    int row = 0;
    int column = 0;
};

/// The cell of a grid, by its id from 1; absent for another id.
std::optional<Cell> cellOf(int grid_id);
/// Where a grid's node stands in the board's panel.
engine::Vec2 gridPoint(Cell cell);
/// Lower rows stand in front.
int gridZ(Cell cell);
/// The steps from one position to another, forward round the track.
int stepsBetween(int from, int to, int grid_count = kGrids);
/// The next position, wrapping after the last grid.
int nextPosition(int position, int grid_count = kGrids);
/// The hero faces left on this stretch of the track.
bool facesLeft(int position);

/// The two edges of the track, as points of the board's panel: the left one in walking order, the right one in the
/// same order, for a particle to run along each. Straight runs keep only their ends.
struct Outline {
    std::vector<engine::Vec2> left;
    std::vector<engine::Vec2> right;
};
Outline createPath(int first_grid = 2, int steps = kGrids);

}  // namespace korvane::richman
