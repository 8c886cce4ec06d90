/*
 * Drags, flicks and wheels lists and pages like a user would, and checks where the content ends up
 * and which clicks and signals come of it. Lists are filled with copies of one clickable item,
 * tagged by index, and report into vectors shared by the fixture, so clicks from several scrollers
 * land in one record. Gestures are built in layers: a pull leaves the finger down, a drag adds a
 * rest and the release, and a test that wants a flick releases straight after the pull. Upward
 * finger travel is positive and raises the offset.
 */
#include "engine/widget/PageView.h"
#include "tests/support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Edge = ScrollView::Edge;

// In an unscrolled list the first item spans y 200 to 300 and the second 100 to 200, so a touch
// here meets item 1.
constexpr Vec2 kMiddle{200, 150};

class ScrollersTest : public support::StageTest {
protected:
    /// A view of 400 × 300 points in the screen's corner, with items 100 points square that record their clicks.
    template <class T = ListView>
    Ref<T> listOf(int count) {
        const auto list = scene->add<T>();
        list->size(400, 300).pos(kMiddle);
        // Pushed items are copies of this model, so the tag set on one does not affect the others.
        list->itemModel(clickable());
        for (int i = 0; i < count; ++i) list->pushItem()->tag(i);
        list->bounced.connect(scene, [this](Edge edge) { bounces.push_back(edge); });
        frame();
        return list;
    }

    Ref<Widget> clickable() {
        const auto item = make<Widget>();
        // Reads the tag from the sender rather than from the item built here, so that copies
        // report their own tags.
        item->onTouch([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::Ended) clicks.push_back(event.sender->tag());
        });
        item->size(100, 100);
        return item;
    }

    // Leaves the finger down, so the caller decides how the touch ends. A frame after each of the
    // ten moves lets time pass, as in a real gesture.
    void pull(Vec2 travel, Vec2 from = kMiddle) {
        constexpr int kSteps = 10;
        stage.input.press(from);
        for (int i = 1; i <= kSteps; ++i) {
            stage.input.move(from + travel * i / kSteps);
            frame();
        }
    }

    /// A drag that comes to rest before the finger lifts.
    void drag(Vec2 travel, Vec2 from = kMiddle) {
        pull(travel, from);
        // Without this pause the release would send the content coasting, and exact offsets could
        // not be expected.
        wait(0.5);
        stage.input.release(from + travel);
    }

    std::vector<int> clicks;
    std::vector<Edge> bounces;
};

TEST_F(ScrollersTest, ItemsLineUpByMarginGravityAndAnchorAsTheyComeAndGo) {
    const auto list = listOf(3);
    list->margin(10).gravity(ListView::Gravity::End);
    list->insertItem(make<Widget>(), 1)->size(50, 40).anchor(0, 1).tag(9);
    list->item(0)->removeFromParent();
    list->pushItem();
    // The items are now tag 9, 1, 2 and a new one: 40 + 3 × 100 points and three gaps of 10 make
    // 370. Gravity at the end puts them against the right edge, so the one 50 wide starts at 350,
    // whatever its anchor.
    EXPECT_EQ(list->contentSize(), Size(400, 370));
    EXPECT_EQ(list->item(0)->worldBox(), Rect(350, 260, 50, 40));
    EXPECT_EQ(list->item(1)->worldBox(), Rect(300, 150, 100, 100));

    list->item(0)->size(50, 60).zOrder(0);
    list->direction(ScrollView::Direction::Horizontal);
    frame();
    // Laid out sideways, the same gravity means the bottom edge, and the second item starts at 50
    // + 10.
    EXPECT_EQ(list->item(0)->worldBox(), Rect(0, 0, 50, 60));
    EXPECT_EQ(list->item(1)->worldBox(), Rect(60, 0, 100, 100));
    EXPECT_THAT([&] { list->item(4)->hide(); }, support::failsWith("no item 4"));
}

TEST_F(ScrollersTest, AShortTouchClicksAndALongerOneScrolls) {
    const auto list = listOf(10);
    std::vector<TouchPhase> seen;
    list->onTouch([&](const TouchEvent& event) {
        if (event.sender == list->item(1) && event.phase != TouchPhase::Moved) seen.push_back(event.phase);
    });
    // Ten points of travel still make a click; the eleventh turns the touch into a scroll, which
    // then covers all 11 points and cancels the item's touch.
    drag({0, 10});
    EXPECT_EQ(list->offset().y, 0);
    drag({0, 11});
    EXPECT_NEAR(list->offset().y, 11, 1e-6);
    EXPECT_THAT(clicks, ElementsAre(1));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_THAT(seen, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Cancelled));

    list->item(1).as<Widget>()->swallows(false);
    drag({0, 20});
    // An item that does not propagate keeps the touch from the list: 15 points would be enough to
    // scroll, yet the offset stays at 11 + 20 and the item gets its click.
    list->item(1).as<Widget>()->swallows(true).propagates(false);
    drag({0, 15});
    EXPECT_NEAR(list->offset().y, 31, 1e-6);
    EXPECT_THAT(clicks, ElementsAre(1, 1));
}

TEST_F(ScrollersTest, AFlickCoastsAndATouchCatchesItWithoutAClick) {
    const auto list = listOf(50);
    pull({0, 140});
    stage.input.release(kMiddle + Vec2(0, 140));
    wait(0.2);
    const double caught_at = list->offset().y;
    // The finger covered 140 points, so more than 80 came from coasting after the release.
    EXPECT_GT(caught_at, 220);
    tap(kMiddle);
    wait(1);
    EXPECT_EQ(list->offset().y, caught_at);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ScrollersTest, TheContentSpringsBackFromBeyondAnEdge) {
    const auto list = listOf(5);
    drag({0, -100});
    // Read before another frame runs, while the content is still beyond the top edge.
    EXPECT_LT(list->offset().y, 0);
    wait(1);
    EXPECT_EQ(list->offset().y, 0);
    pull({0, 180});
    // Five items leave 200 points to scroll. The finger stops at 180 and the flick carries the
    // content over the bottom edge, from where it springs back.
    stage.input.release(kMiddle + Vec2(0, 180));
    wait(1);
    EXPECT_EQ(list->percent(), 100);
    EXPECT_THAT(bounces, ElementsAre(Edge::Top, Edge::Bottom));

    list->bounce(false);
    drag({0, 100});
    EXPECT_EQ(list->percent(), 100);
    EXPECT_EQ(bounces.size(), 2);
}

TEST_F(ScrollersTest, CodeAndTheWheelScrollWithinTheContent) {
    const auto list = listOf(7);
    std::vector<Edge> edges;
    list->reached.connect(scene, [&](Edge edge) { edges.push_back(edge); });
    list->scrollToPercent(50, 1);
    wait(0.5);
    // Seven items leave 400 points, so 50 percent is offset 200, and half the time gives 100. The
    // content's position is the offset less the range: 100 - 400.
    EXPECT_NEAR(list->contentPos().y, -300, 1e-6);
    list->jumpToPercent(250);
    stage.input.wheel(kMiddle, {0, 1});
    // The jump stops at the end, 400, and one wheel step goes back 60.
    EXPECT_EQ(list->offset().y, 340);
    for (int i = 0; i < 5; ++i) list->removeItem(0);
    frame();
    // Two items are shorter than the view, so the content returns to the top, which also signals
    // that edge.
    EXPECT_EQ(list->item(0)->worldBox().top(), 300);
    EXPECT_THAT(edges, ElementsAre(Edge::Bottom, Edge::Top));
}

TEST_F(ScrollersTest, ADragEndsWhenItsItemIsRemoved) {
    const auto list = listOf(5);
    pull({0, -100});
    // Item 1 is the one under the finger. No release follows, so its removal alone must end the
    // drag and let the content spring back.
    list->removeItem(1);
    wait(1);
    EXPECT_EQ(list->offset().y, 0);
    EXPECT_FALSE(list->moving());
}

TEST_F(ScrollersTest, PagesTurnPastTheThresholdAndByScript) {
    const auto pages = listOf<PageView>(3);
    std::vector<int> turns;
    pages->turned.connect(scene, [&](int page) { turns.push_back(page); });
    // A turn needs about 100 points of travel: -99 falls back to page 0, -101 reaches page 1.
    // Falling back is signalled too, and so is the last drag, which pulls at the first page; a
    // touch without travel signals nothing.
    for (const double travel : {-99, -101, 0, 150, 150}) {
        drag({travel, 0});
        wait(1);
    }
    // Page 3 does not exist, as the last is 2, and asking for it leaves the turn to page 2 in
    // force.
    pages->scrollToPage(2).scrollToPage(3);
    wait(1);
    EXPECT_THAT(turns, ElementsAre(0, 1, 0, 0, 2));
    EXPECT_EQ(pages->item(2)->worldBox(), Rect(0, 0, 400, 300));
}

TEST_F(ScrollersTest, NestedScrollersTakeTheDragsThatTheyCanUse) {
    const auto pages = listOf<PageView>(1);
    const auto outer = listOf(9);
    const auto inner = listOf(3);
    inner->size(400, 200);
    outer->insertItem(inner, 0);
    pages->insertItem(outer, 0);
    frame();

    // The inner list has 300 points of content in 200, so it uses up the first drag. At its end
    // the next one passes to the outer list, and the mostly sideways one goes to the pages.
    drag({0, 100});
    EXPECT_EQ(std::pair(inner->percent(), outer->percent()), std::pair(100.0, 0.0));
    drag({0, 40});
    EXPECT_NEAR(outer->offset().y, 40, 1e-6);
    EXPECT_EQ(pages->page(), 0);
    drag({-150, 20});
    EXPECT_EQ(pages->page(), 1);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ScrollersTest, TheWheelMovesAHorizontalListOnlyWhereNoVerticalOneCanUseIt) {
    const auto outer = listOf(0);
    const auto strip = listOf(9);
    outer->pushItem(strip->direction(ScrollView::Direction::Horizontal));
    frame();
    stage.input.wheel(kMiddle, {0, -1});
    // The strip alone is as high as the view, so the first wheel step moved it sideways. One more
    // item gives the outer list 100 points to scroll, and it takes the second step.
    outer->pushItem();
    stage.input.wheel(kMiddle, {0, -1});
    EXPECT_EQ(strip->offset(), Vec2(60, 0));
    EXPECT_EQ(outer->offset(), Vec2(0, 60));
}

TEST_F(ScrollersTest, ACloneHasItsOwnItemsAndPinnedNodesStayOutOfThem) {
    const auto list = listOf(4);
    list->insertItem(clickable(), 0)->tag(7);
    list->pin(make<Node>()->tag(5));
    const auto twin = clone(list);
    list->removeAllItems();
    EXPECT_TRUE(list->pinned(5));
    twin->addTo(scene);
    twin->pushItem();
    frame();
    tap({200, 250});
    // Four items, the inserted one and the one pushed here make six; the pinned node adds no
    // height.
    EXPECT_EQ(twin->contentSize().height, 600);
    EXPECT_THAT(clicks, ElementsAre(7));
}

}  // namespace
}  // namespace engine
