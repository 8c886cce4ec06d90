/*
 * Docks nodes to the edges of the screen and strings them into rows, then compares their boxes
 * with figures worked out by hand for a screen of 960 by 640.
 */
#include "app/helper/ui/LayoutHelper.h"
#include "tests/support/stage/StageTest.h"

namespace korvane::helper::layout {
namespace {

class LayoutHelperTest : public support::StageTest {
protected:
    Ref<Node> box(double width) { return scene->add<Node>()->size(width, 40).anchor(0.25, 1); }
};

TEST_F(LayoutHelperTest, DockingHoldsForAnyAnchorScaleAndParent) {
    const auto node = box(100);
    node->scale(2).addTo(scene->add<Node>()->pos(30, 50));
    EXPECT_EQ(align(node, "lt", {10, 20})->worldBox(), Rect(10, 540, 200, 80));
    EXPECT_EQ(align(node, "rb", {10, 20})->worldBox(), Rect(750, 20, 200, 80));
    // The offsets pair with the letters by position, so 0 goes with v and 5 with h: 480 + 5 = 485.
    EXPECT_EQ(align(node, "vh", {0, 5})->worldBox().center(), Vec2(485, 320));
    EXPECT_THAT([] { align(make<Node>(), "l", {0}); }, support::failsWith("must has parent"));
}

TEST_F(LayoutHelperTest, ARowStartsWhereItsModeSays) {
    // Boxes of 100 and 50 with a gap of 5 make a row of 155, so Right starts it at 960 - 10 - 155
    // = 795. First leaves the first box's anchor, a quarter of its width, at x 0, hence -25.
    const std::pair<LinkMode, double> cases[]{{LinkMode::Left, 10},
                                              {LinkMode::Right, 795},
                                              {LinkMode::Center, 412.5},
                                              {LinkMode::First, -25},
                                              {LinkMode::Last, -117.5}};
    for (const auto& [mode, start] : cases) {
        const auto first = box(100);
        const auto second = box(50);
        link(mode, 10, 5, {first, second, nullptr});
        EXPECT_EQ(first->box().x, start);
        EXPECT_EQ(second->box().x, start + 105);
    }
}

}  // namespace
}  // namespace korvane::helper::layout
