#include <gtest/gtest.h>

#include "app/csv/RowIndex.h"

namespace korvane {
namespace {

TEST(RowIndexTest, FindsEachKeyOnlyThroughAReadOfItsOwnShape) {
    RowIndex index(3, 2);
    index.entry({7, 1, 0}) = 0;
    index.entry({7, 2, 0}) = 1;
    index.entry({-7, 1, 0}) = 2;
    EXPECT_EQ(index.find({7, 1, 0}, 2), 0);
    EXPECT_EQ(index.find({7, 2, 0}, 2), 1);
    EXPECT_EQ(index.find({-7, 1, 0}, 2), 2);
    EXPECT_EQ(index.find({7, 3, 0}, 2), kNoRow);
    // A read that expects another number of key parts, or an index that was never built, finds nothing.
    EXPECT_EQ(index.find({7, 1, 0}, 1), kNoRow);
    EXPECT_EQ(index.find({7, 1, 0}, 3), kNoRow);
    EXPECT_EQ(RowIndex().find({7, 0, 0}, 1), kNoRow);
}

}  // namespace
}  // namespace korvane
