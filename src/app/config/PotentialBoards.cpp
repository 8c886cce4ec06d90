/*
 * Derives each hero's potential boards from one table of node paths by mirroring them on the grid.
 * The hero type picks the mirror image, the layer picks the table row, and the order of the nodes
 * stays the same in every image.
 */
#include "app/config/PotentialBoards.h"

namespace korvane {
namespace {

constexpr int kFirstHeroType = 1001;
constexpr int kHeroTypeStep = 100;
constexpr int kRows = 7;

// The index is the layer minus one, and the table's length sets the highest valid layer.
const std::vector<PotentialCell> kFirstHeroBoards[] = {
    {{5, 2}, {3, 3}, {6, 4}},
    {{6, 2}, {6, 3}, {3, 2}, {1, 3}, {1, 4}},
    {{5, 1}, {7, 2}, {7, 3}, {4, 3}, {1, 2}, {1, 3}},
    {{2, 1}, {5, 1}, {2, 2}, {2, 3}, {5, 3}, {5, 4}, {2, 5}},
    {{4, 1}, {1, 1}, {1, 2}, {4, 3}, {7, 2}, {7, 3}, {7, 4}, {4, 5}},
    {{6, 1}, {3, 1}, {6, 2}, {3, 2}, {6, 3}, {3, 3}, {6, 4}, {3, 4}, {6, 5}},
    {{7, 1}, {4, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {4, 5}, {7, 4}, {7, 3}},
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {4, 4}, {4, 3}, {4, 2}, {7, 2}, {7, 3}, {7, 4}},
    {{4, 1}, {7, 1}, {7, 2}, {4, 2}, {1, 2}, {1, 3}, {4, 4}, {7, 3}, {7, 4}, {4, 5}},
    {{1, 1}, {4, 1}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {4, 5}, {1, 4}, {1, 3}, {4, 3}},
    {{7, 1}, {4, 2}, {1, 1}, {1, 2}, {4, 3}, {7, 3}, {7, 4}, {4, 4}, {1, 4}, {4, 5}},
    {{4, 1}, {1, 1}, {4, 2}, {7, 1}, {7, 2}, {4, 3}, {1, 3}, {1, 4}, {4, 4}, {7, 4}},
    {{1, 4}, {1, 3}, {1, 2}, {1, 1}, {4, 1}, {7, 1}, {7, 2}, {7, 3}, {4, 4}, {4, 3}},
    {{7, 4}, {4, 5}, {1, 4}, {4, 4}, {7, 3}, {7, 2}, {4, 3}, {1, 2}, {4, 2}, {4, 1}},
    {{4, 1}, {7, 1}, {7, 2}, {7, 3}, {4, 4}, {1, 3}, {1, 2}, {4, 2}, {4, 3}},
};

int cellsInRow(int row) {
    return row % 2 == 1 ? 4 : 5;
}

}  // namespace

std::vector<PotentialCell> potentialBoard(int hero_type, int layer) {
    if (hero_type < kFirstHeroType || layer < 1 || layer > std::ssize(kFirstHeroBoards)) return {};
    // The heroes take turns through the four mirror images of the first one's boards.
    const int turn = (hero_type - kFirstHeroType) / kHeroTypeStep % 4;
    // This is a copy, so mirroring leaves the shared table as it is.
    auto board = kFirstHeroBoards[layer - 1];
    for (auto& cell : board) {
        if (turn % 2 == 1) cell.row = kRows + 1 - cell.row;
        // The row's length matters here: for turn 2, cell {5, 2} becomes {5, 3} in a row of four,
        // and {6, 4} becomes {6, 2} in a row of five. The row flip above keeps odd rows odd, so
        // the length is the same before and after it.
        if (turn >= 2) cell.col = cellsInRow(cell.row) + 1 - cell.col;
    }
    return board;
}

}  // namespace korvane
