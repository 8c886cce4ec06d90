/*
 * Holds the ring track to its rules through plain function calls, with no scene or shared state:
 * neighbouring grids lie one step apart, positions wrap after 25, and the outline's points are
 * grid corners.
 */
#include <gtest/gtest.h>

#include "app/module/richman/RichmanTrack.h"

namespace korvane::richman {
namespace {

TEST(RichmanTrack, EachGridIsOneStepFromTheNextAndTheLastJoinsTheFirst) {
    for (int grid = 1; grid <= kGrids; ++grid) {
        const auto here = *cellOf(grid);
        // grid % kGrids + 1 turns the last grid into 1, so the step that closes the ring is tested
        // like the others.
        const auto next = *cellOf(grid % kGrids + 1);
        EXPECT_EQ(std::abs(here.row - next.row) + std::abs(here.column - next.column), 1) << grid;
    }
    EXPECT_FALSE(cellOf(0));
    EXPECT_FALSE(cellOf(kGrids + 1));
    EXPECT_EQ(gridPoint({1, 1}), engine::Vec2(52 + 53.5, 55 + 33));
    EXPECT_GT(gridZ({1, 1}), gridZ({7, 1})) << "lower rows stand in front";
}

TEST(RichmanTrack, AThrowCountsItsStepsRoundTheStart) {
    // Positions run from 0 to 25, 26 in all: 25 to 2 passes 0 and 1 and takes 3 steps, while 10 to
    // 3 takes 16 to reach the start and 3 more. Equal ends give 0, not a full lap.
    const std::tuple<int, int, int> cases[] = {{25, 2, 3}, {4, 4, 0}, {0, 25, 25}, {10, 3, 19}};
    for (const auto& [from, to, steps] : cases) EXPECT_EQ(stepsBetween(from, to), steps) << from << "->" << to;
    EXPECT_EQ(nextPosition(25), 0);
    EXPECT_EQ(nextPosition(3), 4);
    EXPECT_FALSE(facesLeft(9));
    EXPECT_TRUE(facesLeft(10));
    EXPECT_TRUE(facesLeft(21));
    EXPECT_FALSE(facesLeft(22));
}

// The two glows run round the track's outline: from corner to corner of its grids, and the corners that one grid
// shares with the next drop out.
TEST(RichmanTrack, TheOutlineRunsFromCornerToCornerOfTheTrack) {
    const auto outline = createPath();
    const auto is_corner = [](engine::Vec2 point) {
        // Measured in half grids from the track's origin, a corner falls on an even number and a
        // middle on an odd one: x 159 gives 2, x 105.5 gives 1.
        const double column = (point.x - 52) / 53.5;
        const double row = (point.y - 55) / 33;
        const auto even = [](double half) { return std::abs(half / 2 - std::round(half / 2)) < 1e-9; };
        return even(column) && even(row) && column >= 0 && column <= 16 && row >= 0 && row <= 14;
    };
    for (const auto* edge : {&outline.left, &outline.right}) {
        ASSERT_GE(edge->size(), 4u);
        EXPECT_LT(edge->size(), 2u * kGrids) << "shared corners drop out";
        for (const auto& point : *edge) EXPECT_TRUE(is_corner(point)) << point.x << "," << point.y;
    }
}

}  // namespace
}  // namespace korvane::richman
