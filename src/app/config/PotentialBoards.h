#pragma once

#include <optional>
#include <vector>

namespace korvane {

/// A place on the hexagon grid of a potential board: seven rows, the odd ones of four cells, the even ones of five.
struct PotentialCell {
    int row = 1;
    int col = 1;
    /// For a link to the next cell that is not straight: the direction in which it leaves, in steps of 60 degrees.
    std::optional<int> out;
    /// The turn of such a link's second segment, in steps of 60 degrees.
    int dir = 1;
};

/// The cells of a hero's layer (from 1) in node order; the last is the breakthrough. None for an unknown layer.
std::vector<PotentialCell> potentialBoard(int hero_type, int layer);

}  // namespace korvane
