#include "engine/widget/CellView.h"
#include "engine/widget/PageView.h"
#include "tests/support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{200, 150};

/// A view of 400 × 300 points in the screen's corner; each cell's tag is the place that it was last filled for.
class CellViewTest : public support::StageTest {
protected:
    Ref<CellView> viewOf(int count, int columns = 1) {
        const auto view = scene->add<CellView>();
        view->size(400, 300).pos(kMiddle);
        view->cellSize({100, 50}).columns(columns).count(count);
        view->cells([]() -> Ref<Node> { return make<Widget>()->size(100, 50); },
                    [this](Ref<Node> cell, int place) {
                        cell->tag(place);
                        ++fills;
                    });
        view->tapped.connect(scene, [this](int place) { taps.push_back(place); });
        frame();
        return view;
    }

    /// Every place on screen has a cell that shows it, and no other cell shows.
    static void expectCellsMatchTheWindow(CellView& view) {
        const int first = view.firstPlace();
        for (int place = first; place < std::min(view.count(), first + 6 * view.columns()); ++place) {
            ASSERT_TRUE(view.cellAt(place)) << place;
            EXPECT_EQ(view.cellAt(place)->tag(), place);
            EXPECT_TRUE(view.cellAt(place)->visible());
        }
    }

    int fills = 0;
    std::vector<int> taps;
};

TEST_F(CellViewTest, AThousandPlacesScrolledEndToEndUseOnlyTheCellsOfOneWindow) {
    for (const int columns : {1, 4}) {
        const auto view = viewOf(1000, columns);
        const double end = view->range().y;
        EXPECT_EQ(end, 1000 / columns * 50 - 300);
        for (double offset = 0; offset <= end; offset += 7) {
            view->jumpToOffset({0, offset});
            frame();
            expectCellsMatchTheWindow(*view);
        }
        view->jumpToOffset({0, end});
        frame();
        expectCellsMatchTheWindow(*view);
        // Six lines of 50 points fill the window, and a seventh when it stands between two.
        EXPECT_EQ(view->cellsMade(), 7 * columns);
        EXPECT_EQ(view->cellAt(999)->worldBox(), Rect(columns == 1 ? 150 : 300, 0, 100, 50));
        view->removeFromParent();
    }
}

TEST_F(CellViewTest, ANewCountRefillsTheWindowAndKeepsThePlaceAsFarAsTheContentReaches) {
    const auto view = viewOf(1000);
    view->jumpToOffset({0, 2000});
    fills = 0;
    view->count(1000);
    frame();
    EXPECT_EQ(view->offset(), Vec2(0, 2000));
    EXPECT_EQ(fills, 6);
    expectCellsMatchTheWindow(*view);

    // Fewer places than the view stood over: it shows the last of them.
    view->count(10);
    frame();
    EXPECT_EQ(view->offset(), Vec2(0, 200));
    EXPECT_EQ(view->firstPlace(), 4);
    expectCellsMatchTheWindow(*view);
    EXPECT_FALSE(view->cellAt(3));

    view->count(0);
    frame();
    EXPECT_EQ(view->offset(), Vec2());
    EXPECT_FALSE(view->cellAt(0));
    tap(kMiddle);
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_EQ(view->cellsMade(), 6);
}

TEST_F(CellViewTest, AnEmptyViewMakesNoCellsAndTakesNoTaps) {
    const auto view = viewOf(0, 3);
    tap(kMiddle);
    view->jumpToOffset({0, 100});
    view->scrollToPlace(5);
    frame();
    EXPECT_EQ(view->cellsMade(), 0);
    EXPECT_EQ(view->contentSize(), Size(400, 300));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(CellViewTest, ATapNamesItsPlaceAndADragNone) {
    const auto view = viewOf(100, 4);
    view->margin(10).scrollToPlace(40);
    frame();
    // The window's top is line 10: places 40 to 43, 100 points wide each, then a gap of 10 points.
    for (const auto& at : {Vec2(10, 299), Vec2(390, 299), Vec2(150, 245), Vec2(150, 235)}) tap(at);
    stage.input.press(kMiddle);
    for (int i = 1; i <= 5; ++i) {
        stage.input.move(kMiddle + Vec2(0, 5 * i));
        frame();
    }
    stage.input.release(kMiddle + Vec2(0, 25));
    EXPECT_THAT(taps, ElementsAre(40, 43, 45));
    EXPECT_EQ(view->placeOf(view->cellAt(41)), 41);
}

TEST_F(CellViewTest, FewCellsStandAtTheFarEndWhenAskedTo) {
    const auto view = viewOf(3);
    view->direction(ScrollView::Direction::Horizontal);
    view->fromEnd(true);
    frame();
    EXPECT_EQ(view->cellAt(0)->worldBox(), Rect(100, 125, 100, 50));
    tap({150, 150});
    tap({50, 150});
    view->count(6);
    frame();
    EXPECT_EQ(view->cellAt(0)->worldBox(), Rect(0, 125, 100, 50));
    EXPECT_THAT(taps, ElementsAre(0));
}

TEST_F(CellViewTest, AListViewInALayoutGivesItsPlaceToCells) {
    const auto placeholder = scene->add<ListView>();
    placeholder->margin(5).direction(ScrollView::Direction::Horizontal).bounce(false);
    placeholder->name("list_things").size(300, 100).pos(kMiddle);
    const auto view = make<CellView>();
    view->takePlaceOf(*placeholder);
    EXPECT_EQ(view->parent(), scene);
    EXPECT_FALSE(placeholder->parent());
    EXPECT_EQ(scene->child<CellView>("list_things"), view);
    EXPECT_EQ(std::tuple(view->size(), view->direction(), view->pos(), view->bounces()),
              std::tuple(Size(300, 100), ScrollView::Direction::Horizontal, kMiddle, false));
}

TEST_F(CellViewTest, LinesOfTheirOwnLengthsStandEndToEndAndAreFoundWhereTheyStand) {
    // Rows of 20, 50, 80, 110 and 140 points in turn, 10 points apart: 75 points and the gap a row on average.
    const auto length_of = [](int place) { return 20.0 + place % 5 * 30; };
    const auto start_of = [&](int place) {
        double start = 0;
        for (int before = 0; before < place; ++before) start += length_of(before) + 10;
        return start;
    };
    const auto view = viewOf(200);
    view->margin(10).lengths(length_of);
    frame();
    EXPECT_EQ(view->range().y, start_of(200) - 10 - 300);
    for (double offset = 0; offset <= view->range().y; offset += 37) {
        view->jumpToOffset({0, offset});
        frame();
        const int first = view->firstPlace();
        EXPECT_LE(start_of(first), offset + 1e-6);
        EXPECT_GT(start_of(first + 1), offset);
        // Each cell on screen has its row's height and stands where the rows before it end.
        for (int place = first; start_of(place) < offset + 300; ++place) {
            ASSERT_TRUE(view->cellAt(place)) << place;
            EXPECT_EQ(view->cellAt(place)->tag(), place);
            EXPECT_EQ(view->cellAt(place)->worldBox(),
                      Rect(150, 300 - (start_of(place) - offset) - length_of(place), 100, length_of(place)));
        }
    }
    EXPECT_LE(view->cellsMade(), 8);

    view->scrollToPlace(43);
    frame();
    EXPECT_EQ(view->offset().y, start_of(43));
    EXPECT_EQ(view->firstPlace(), 43);
    // Place 43 is 110 points high, 44 below it 140, with 10 between.
    for (const double down : {5.0, 109.0, 115.0, 121.0, 259.0}) tap({200, 300 - down});
    EXPECT_THAT(taps, ElementsAre(43, 43, 44, 44));

    // Lengths that change with the places keep the view where it stood.
    view->count(150);
    frame();
    EXPECT_EQ(view->offset().y, start_of(43));
    EXPECT_EQ(view->cellAt(44)->worldBox().height, 140);

    // Fewer places than the cells on screen show: the cells beyond the count are put aside, not placed.
    view->scrollToPlace(145);
    frame();
    view->count(1);
    frame();
    EXPECT_EQ(view->firstPlace(), 0);
    EXPECT_TRUE(view->cellAt(0));
    EXPECT_FALSE(view->cellAt(1));
}

TEST_F(CellViewTest, APageViewTellsOfItsFirstScriptedTurn) {
    const auto pages = scene->add<PageView>();
    pages->size(400, 300).pos(kMiddle);
    pages->itemModel(make<Widget>());
    for (int i = 0; i < 3; ++i) pages->pushItem();
    std::vector<int> turns;
    pages->turned.connect(scene, [&](int page) { turns.push_back(page); });
    // Before its first frame, as a screen does in its constructor.
    pages->scrollToPage(2);
    wait(1);
    pages->jumpToPage(0);
    EXPECT_THAT(turns, ElementsAre(2, 0));
}

}  // namespace
}  // namespace engine
