/*
 * Drives the list widgets as a player would: docks, a carousel, property rows, record views, pages
 * and grids are put on a scene, then dragged, tapped and scrolled. Records go in through records()
 * or through a Changed signal, and the tests read back offsets, texts and what the callbacks
 * gathered. Layout follows on a later frame, which is why many steps wait before they touch or
 * look. Positions are in scene points with y growing upwards, and most views are centred on (480,
 * 320).
 */
#include <numeric>
#include <tuple>

#include "app/component/BoundText.h"
#include "app/component/CommProperty.h"
#include "app/component/DockView.h"
#include "app/component/MiddleView.h"
#include "app/component/RecordPages.h"
#include "app/component/RecordView.h"
#include "app/face/Click.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/widget/PageView.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"

namespace korvane {
namespace {

// A bare panel of a fixed size, used as the model of a cell where only its extent or the children
// added later matter.
Ref<Widget> card(Size size) {
    const auto panel = make<Panel>();
    panel->size(size);
    return panel;
}

// Gathers the taps and rests of a dock in the order they come. Both lists live as long as the
// test, so a test that checks single steps clears them in between.
struct DockTest : support::KitTest {
    /// Three cells of 100 points are in view, around (480, 320).
    Ref<DockView<int>> makeDock(int count, bool vertical = false) {
        const auto dock = scene->add<DockView<int>>(card({100, 100}), [](Widget&, const int&, int) {});
        if (vertical) dock->direction(ScrollView::Direction::Vertical);
        dock->name("dock").size(vertical ? Size(100, 300) : Size(300, 100)).pos(480, 320);
        dock->onTap([this](const int& record, int) { taps.push_back(record); });
        dock->onRest([this](int first) { rests.push_back(first); });
        // The arrows copy the dock's position, so they are made after it is placed.
        dock->makeArrows(400)->pos(dock->pos()).addTo(scene);
        std::vector<int> records(count);
        // Each record equals its place, so a tap on the cell at place 4 reports 4.
        std::iota(records.begin(), records.end(), 0);
        dock->records(std::move(records));
        player.wait(0.1);
        return dock;
    }

    std::vector<int> taps;
    std::vector<int> rests;
};

TEST_F(DockTest, ADragComesToRestOnTheNearestCellAndIsNoTap) {
    const auto dock = makeDock(6);
    // Each drag starts where the last one ended. From 0, -149 stops at 149 and rests on cell 1;
    // from 100, -50 stops halfway at 150 and goes on to cell 2. -400 is held to cell 3, the last
    // that leaves three in view; 60 back from 300 is 240, hence cell 2; and 450 goes past the
    // start to cell 0.
    for (const auto& [travel, first] : {std::pair(-149, 1), {-50, 2}, {-400, 3}, {60, 2}, {450, 0}}) {
        rests.clear();
        player.dragAt({480, 320}, {travel, 0}).wait(1);
        // Comparing the whole list also proves that a drag reports its rest exactly once.
        EXPECT_EQ(rests, std::vector{first}) << travel;
        EXPECT_EQ(dock->offset(), Vec2(first * 100, 0));
    }
    EXPECT_TRUE(taps.empty());
}

TEST_F(DockTest, ArrowsAndWheelStepAVerticalDock) {
    const auto dock = makeDock(8, true);
    // In a vertical dock arrow1 leads on and arrow2 back, the other way round from a horizontal
    // one. Holding arrow1 for a second passes three cells of 100 points.
    player.expectGone("arrow2").hold("arrow1", 1).wait(1).expectShown("arrow2");
    EXPECT_EQ(dock->offset(), Vec2(0, 300));
    // One notch of the wheel steps back one cell, from 3 to 2.
    player.wheel("dock/#4", 1).wait(1);
    EXPECT_EQ(rests.back(), 2);
    // Place 99 is held to 5, the last first cell of 8 with three in view. A scroll asked for by
    // code reports no rest, so the last rest stays 2.
    dock->scrollToItem(99, 0);
    player.expectGone("arrow1").wait(1);
    EXPECT_EQ(dock->getFirstIndex(), 5);
    EXPECT_EQ(rests.back(), 2);
    player.tap("dock/#6");
    EXPECT_EQ(taps, std::vector{6});
}

// Bound to its records, the dock redraws as its own records() does: the arrows follow what the change brings.
TEST_F(DockTest, ABoundDocksArrowsFollowItsRecords) {
    const auto dock = makeDock(3);
    // Three records just fill the view, so there is nowhere to go either way.
    player.expectGone("arrow1").expectGone("arrow2");
    Changed changed;
    int count = 3;
    // The function is kept and called again at each change. It reads count by reference, so the
    // new count shows only once the signal is emitted.
    dock->records(changed, [&] {
        std::vector<int> records(count);
        std::iota(records.begin(), records.end(), 0);
        return records;
    });
    count = 8;
    changed.emit();
    player.wait(0.1).expectGone("arrow1").expectShown("arrow2");
}

TEST_F(DockTest, ADragToItsEndBringsItsLastCellWholeIntoViewWhateverPartOfACellTheViewHasOver) {
    // A view of 320 points holds three cells and 20 points of a fourth. Resting only on multiples
    // of 100 would leave the last of six cells cut at the edge: at offset 200 its right side is at
    // 600, past the 520 in view.
    for (const double width : {300.0, 320.0, 380.0}) {
        // The dock of the round before has the same name and would be found instead of the new
        // one.
        scene->removeAllChildren();
        const auto dock = makeDock(6);
        dock->size(width, 100);
        player.dragAt({480, 320}, {-1000, 0}).wait(1);
        EXPECT_LE(player.find("dock/#5")->worldBox().right(), dock->worldBox().right() + 0.01) << width;
    }
}

/// A list of names, a line of text each, in the place of `list_names` on the scene.
Ref<RecordView<std::string>> namesList(Node& scene) {
    const auto placeholder = scene.add<ListView>();
    placeholder->name("list_names").size(300, 400).pos(480, 320);
    const auto model = scene.add<Text>("");
    model->size(300, 50);
    // The view takes the placeholder's name, so its rows are found as list_names/#0 and on. The
    // cast holds because each cell is a copy of the model, which is a Text.
    return RecordView<std::string>::inPlaceOf(
        placeholder, model, [](Widget& cell, const std::string& name, int) { static_cast<Text&>(cell).text(name); });
}

using Lists = support::KitTest;

TEST_F(Lists, ACarouselShadesByDistanceAndTakesDragsFromItsButtons) {
    std::vector<int> rests;
    int clicks = 0;
    const auto page = card({400, 300});
    // The button lies in the middle of the page, right under the point where the drags below
    // begin.
    page->add<Button>("ui/public/btn_primary.png")
        ->onTouch(ClickServices::commClickHandler(scene, [&] { ++clicks; }))
        .pos(200, 150);
    const auto view =
        scene->add<MiddleView>(page, owned(scene, [&](Ref<Widget>, int index) { rests.push_back(index); }));
    view->size(800, 300).pos(480, 320);
    view->scrollToItem(1);
    for (int i = 0; i < 3; ++i) view->pushItem();
    // A place before the first is held to the first item, so there is no way back and arrow1 is
    // gone.
    view->scrollToItem(-1);
    player.wait(1).expectGone("arrow1");
    // A neighbour of the middle item is smaller and darker, and an item two places away has shrunk
    // to nothing.
    EXPECT_NEAR(view->getItems()[1]->scale(), 0.58, 0.01);
    EXPECT_NEAR(view->getItems()[1]->color().r, 112, 1);
    EXPECT_NEAR(view->getItems()[2]->scale(), 0, 1e-9);

    // The drag of 250 points begins on the button, yet it turns the carousel and does not click.
    // The one of 4 points is short enough to be a click and does not turn it.
    player.dragAt({480, 320}, {-250, 0}).wait(1).dragAt({480, 320}, {4, 0}).tap("arrow2").expectGone("arrow2");
    // The carousel counts its items from 1: it rests on the first, on the second after the drag
    // and on the third after the arrow.
    EXPECT_EQ(rests, (std::vector{1, 2, 3}));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view->getGoodItem()->worldBox().center().x, 480, 1e-6);
}

TEST_F(Lists, APropertyRowWrapsOnlyWithoutAValueAndMirrorsRightToLeft) {
    const std::string long_text = "A text that is a good deal wider than the view that has to show it";
    const auto view = scene->add<PropertyView>(Size(300, 200));
    view->pushText("Short").pushText(long_text).pushText(long_text, {.value = 42});
    // The order is read when a row is pushed, so the three rows before keep running left to right.
    config.game.STRING_ORDER = "right";
    view->pushText("Attack", {.value = 42});
    const auto height = [&](int row) { return view->item(row)->size().height; };
    const auto box = [&](int row, const char* part) { return view->item(row)->child(part)->box(); };

    EXPECT_EQ(height(0), box(0, "text").height + 4);
    EXPECT_GT(height(1), height(0) * 2);
    // Rows keep 20 points free on each side, so a text has 300 - 40 = 260 points.
    EXPECT_EQ(box(1, "text").width, 260);
    // With a value beside it, the long text stays on a single line and ends before the value.
    EXPECT_EQ(height(2), height(0));
    EXPECT_LT(box(2, "text").right(), box(2, "value").x);
    EXPECT_NEAR(box(2, "value").right(), 280, 1e-6);
    EXPECT_NEAR(box(3, "text").right(), 280, 1e-6);
    EXPECT_NEAR(box(3, "value").x, 20, 1e-6);
}

TEST_F(Lists, ThePropertyPopUpHintsAtMoreRowsUnlessTheyAreEndless) {
    // A list of 100 points fits and needs no hint, and 900 points run past the view. At 10001 the
    // list counts as endless and gets no hint although it runs on.
    for (const auto& [height, hinted] : {std::pair(100, false), {900, true}, {10001, false}}) {
        CommProperty::open("Rules")->pushSpace(height);
        EXPECT_EQ(player.wait(0.5).sees("down_arrow"), hinted) << height;
        // Each pop-up must be gone before the next opens, or the arrow of the old one could be
        // seen.
        player.tap("btn_close").expectGone("CommProperty");
    }
}

TEST_F(Lists, ARecordViewShowsItsRecordsInCopiesOfTheTemplateAndTellsWhichOneWasTapped) {
    const auto placeholder = scene->add<ListView>();
    placeholder->name("list_names").size(300, 200).pos(480, 320);
    const auto model = scene->add<Text>("");
    model->size(300, 50);
    std::vector<std::string> tapped;
    const auto list = RecordView<std::string>::inPlaceOf(
        placeholder, model, [](Widget& cell, const std::string& name, int) { static_cast<Text&>(cell).text(name); });
    list->onTap([&](const std::string& name, int) { tapped.push_back(name); });
    list->records({"Ann", "Bo", "Cy", "Di", "Ed", "Flo"});
    // The view reaches up to 420 and rows are 50 high, so 395 and 345 are the middles of the first
    // two.
    player.expectText("list_names/#0", "Ann").tapAt({480, 395}).tapAt({480, 345});
    // Five rows are 250 points high in a view of 200, so after the next records the offset of 100
    // is drawn back to 50. The tap at 255 is then 165 + 50 = 215 points down the list, in the
    // fifth row.
    list->jumpToOffset({0, 100});
    list->records({"Ann", "Bo", "Cy", "Di", "Eve"});
    // The cells stand in their new places from the next frame on, as a player sees them.
    player.wait(0.1).tapAt({480, 255});
    EXPECT_EQ(tapped, (std::vector<std::string>{"Ann", "Bo", "Eve"}));
    EXPECT_EQ(list->offset(), Vec2(0, 50));
    // Four rows fill the view, and one more cell covers a row partly in sight. Further records
    // reuse these cells.
    EXPECT_LE(list->cellsMade(), 5);
}

// A view and a label bound to a manager's records follow each change of them until they go, and then hear no more.
TEST_F(Lists, AViewAndALabelBoundToRecordsRedrawWhenTheyChangeUntilTheyGo) {
    Changed changed;
    std::vector<std::string> names{"Ann"};
    const auto placeholder = scene->add<ListView>();
    placeholder->name("list_names").size(300, 200).pos(480, 320);
    const auto model = scene->add<Text>("");
    model->size(300, 50);
    const auto list = RecordView<std::string>::inPlaceOf(
        placeholder, model, [](Widget& cell, const std::string& name, int) { static_cast<Text&>(cell).text(name); });
    list->records(changed, [&] { return names; });
    const auto label = scene->add<Text>("");
    label->name("label_count").pos(480, 500);
    int counted = 0;
    // The text is made once on binding and once for each change, which the counter makes visible.
    bindText(label, changed, [&] {
        ++counted;
        return std::to_string(names.size());
    });
    player.expectText("list_names/#0", "Ann").expectText("label_count", "1");

    names = {"Bo", "Cy"};
    changed.emit();
    player.expectText("list_names/#1", "Cy").expectText("label_count", "2");

    // The two are taken off and given a frame to go before the last change. Had the label still
    // listened, the count would be 3.
    list->removeFromParent();
    label->removeFromParent();
    player.wait(0.1);
    names.clear();
    changed.emit();
    EXPECT_EQ(counted, 2);
}

// A view whose rows derive from two kinds of records, as a hero's skills and the items that pay for them, redraws
// after a change of either, and hears neither once it has gone.
TEST_F(Lists, AViewBoundToTwoKindsOfRecordsRedrawsAfterAChangeOfEither) {
    Changed skills;
    Changed items;
    int level = 1;
    int held = 0;
    const auto placeholder = scene->add<ListView>();
    placeholder->name("list_skills").size(300, 200).pos(480, 320);
    const auto model = scene->add<Text>("");
    model->size(300, 50);
    const auto list = RecordView<std::string>::inPlaceOf(
        placeholder, model, [](Widget& cell, const std::string& row, int) { static_cast<Text&>(cell).text(row); });
    int derived = 0;
    // One function derives the rows from both kinds of records, and either signal calls it.
    list->records({skills, items}, [&] {
        ++derived;
        return std::vector<std::string>{fmt::format("Lv.{} x{}", level, held)};
    });
    player.expectText("list_skills/#0", "Lv.1 x0");
    // Each row names the signal it emits and the values both sources then have. The values build
    // on the row before: the level stays 2 when the item is gained.
    const std::tuple<const char*, Changed*, int, int, const char*> writes[]{
        {"a skill raised", &skills, 2, 0, "Lv.2 x0"},
        {"an item gained", &items, 2, 5, "Lv.2 x5"},
    };
    for (const auto& [what, changed, now_level, now_held, shown] : writes) {
        SCOPED_TRACE(what);
        level = now_level;
        held = now_held;
        changed->emit();
        player.expectText("list_skills/#0", shown);
    }
    list->removeFromParent();
    player.wait(0.1);
    skills.emit();
    items.emit();
    // Once on binding and once for each of the two changes; the two signals after the view has
    // gone add nothing.
    EXPECT_EQ(derived, 3);
}

// Every write of the player's record and flags goes through the player's manager, which says so, whichever manager
// makes it: a label bound to them shows each write.
TEST_F(Lists, ALabelBoundToThePlayerShowsEveryWriteOfTheRecordAndTheFlags) {
    using namespace LogicMsg_pb;
    using support::msg;
    logIn();
    auto& me = state::player();
    const auto info = scene->add<Text>("");
    info->name("label_info").pos(480, 300);
    // The record and the flags have a signal each, so each label hears only its own.
    bindText(info, me.changed,
             [&] { return fmt::format("{} {} {}", me.name(), me.league_id(), static_cast<int>(me.league_pos())); });
    const auto flags = scene->add<Text>("");
    flags->name("label_flags").pos(480, 200);
    bindText(flags, me.flags_changed, [&] { return std::to_string(me.flag_energy()); });
    // The rows run in order on the same player, and each starts from what the last one left. Both
    // labels are given in every row, so a write that also disturbs the other record is noticed.
    // Leaving the guild clears the post as well as the id.
    const std::tuple<const char*, std::function<void()>, const char*, const char*> writes[]{
        {"a login", [&] { me.setPlayerInfo(msg("name: 'Ann'")); }, "Ann 0 0", "0"},
        {"a push", [&] { me.mergePlayerInfo(msg("league_id: 4")); }, "Ann 4 0", "0"},
        {"a field", [&] { me.editPlayerInfo([](auto& record) { record.set_name("Bo"); }); }, "Bo 4 0", "0"},
        {"a new name", [&] { me.rename("Cy"); }, "Cy 4 0", "0"},
        {"a guild joined", [] { state::league().joinGuild(msg("league_id: 7")); }, "Cy 7 0", "0"},
        {"a new post", [] { state::league().setPosition(LEAGUE_POS_HEAD); }, "Cy 7 1", "0"},
        {"a member's push", [] { state::league().mergeMember(msg("league_id: 8 pos: 2")); }, "Cy 8 2", "0"},
        {"the guild left", [] { state::league().leave(); }, "Cy 0 0", "0"},
        {"the flags of a login", [&] { me.setPlayerFlag(msg("energy: 5")); }, "Cy 0 0", "5"},
        {"a flags' push", [&] { me.mergePlayerFlag(msg("energy: 6")); }, "Cy 0 0", "6"},
        {"a flag", [&] { me.editPlayerFlag([](auto& record) { record.set_energy(7); }); }, "Cy 0 0", "7"},
    };
    for (const auto& [write, act, shown_info, shown_flags] : writes) {
        act();
        // expectText throws when the text does not come. Catching that here names the write and
        // lets the remaining ones run.
        EXPECT_NO_THROW(player.expectText("label_info", shown_info).expectText("label_flags", shown_flags)) << write;
    }
}

TEST_F(Lists, ARecordViewFilledOneAFrameGrowsByOneRecordEachFrameAndStopsWhenSetAgain) {
    const auto list = namesList(*scene);
    list->recordsOneAFrame({"Ann", "Bo", "Cy"});
    // Nothing shows until the first frame has passed, unlike recordsEvery, which shows its first
    // record at once.
    EXPECT_EQ(list->count(), 0);
    // The fourth frame finds nothing left to add, so the count stays at 3.
    for (const int shown : {1, 2, 3, 3}) {
        player.wait(support::Player::kFrame);
        EXPECT_EQ(list->count(), shown);
    }
    player.expectText("list_names/#2", "Cy");
    EXPECT_FALSE(list->isFilling());

    // Records set while it fills take its place at once, and the filling ends.
    list->recordsOneAFrame({"Di", "Ed", "Flo", "Gus"});
    player.wait(support::Player::kFrame);
    list->records({"Hal"});
    // Three more frames would have brought the old records back, had the filling gone on.
    player.wait(support::Player::kFrame * 3);
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(list->isFilling());
    player.expectText("list_names/#0", "Hal");
}

TEST_F(Lists, ARecordViewUpdatedWhileItFillsKeepsTheRowsThatCameWhereTheyNowStandAndFillsOn) {
    const auto list = namesList(*scene);
    // Gives the key by which an update finds a record again at its new place.
    const auto same = [](const std::string& name) { return name; };
    constexpr double kPace = 0.2;
    // Ann and Bo have come of Ann, Bo, Cy, Di.
    struct Case {
        const char* what;
        std::vector<std::string> now;
        int shown;
    };
    // What shows after an update reaches down to the last row that had already come. With Al put
    // between Ann and Bo it shows three, and with both moved behind Cy and Di it shows all four.
    // With neither left it starts again from none.
    const Case cases[] = {
        {"one put in among them", {"Ann", "Al", "Bo", "Cy", "Di"}, 3},
        {"one put in after them", {"Ann", "Bo", "Cy", "Cal", "Di"}, 2},
        {"one of them gone", {"Bo", "Cy", "Di"}, 1},
        {"both moved down", {"Cy", "Di", "Ann", "Bo"}, 4},
        {"none of them left", {"Cy", "Di"}, 0},
    };
    for (const auto& [what, now, shown] : cases) {
        list->recordsEvery(kPace, {"Ann", "Bo", "Cy", "Di"});
        EXPECT_EQ(list->count(), 1) << what << ": the first at once";
        player.wait(kPace);
        ASSERT_EQ(list->count(), 2) << what;
        list->update(now, same);
        EXPECT_EQ(list->count(), shown) << what;
        EXPECT_EQ(list->isFilling(), shown < static_cast<int>(now.size())) << what;
        // At most three records are still to come, so six paces are ample for each case.
        player.wait(kPace * 6);
        EXPECT_EQ(list->count(), static_cast<int>(now.size())) << what << ": the rest come";
        EXPECT_EQ(list->records(), now) << what;
    }
    // Not filling, an update shows the records whole at once.
    list->update({"Eve", "Fay"}, same);
    EXPECT_EQ(list->count(), 2);
    player.expectText("list_names/#1", "Fay");
}

TEST_F(Lists, ARecordViewsCellIsClickedButNotThroughAChildThatTakesTheTouch) {
    const auto placeholder = scene->add<ListView>();
    placeholder->name("list_names").size(300, 200).pos(480, 320);
    const auto model = scene->add<Widget>();
    model->size(300, 50);
    const auto icon = model->add<Button>();
    icon->name("btn_icon").size(40, 40).pos(20, 25);
    // A handler that does nothing is enough to make the button take the touch.
    icon->onTouch([](const TouchEvent&) {});
    int taps = 0;
    const auto list = RecordView<int>::inPlaceOf(placeholder, model, [](Widget&, const int&, int) {});
    list->onTap([&](const int&, int) { ++taps; });
    list->records({1, 2, 3});
    // This point is in the first row, away from any icon that would take the touch.
    player.wait(0.1).tapAt({480, 395});
    // The child keeps its own touches.
    player.tap("list_names/#1/btn_icon");
    EXPECT_EQ(taps, 1);
}

TEST_F(Lists, AnIconInARecordViewsCellShowsItsBubbleWhenHeldAndLetsTheCellTakeTheTap) {
    const auto placeholder = scene->add<ListView>();
    placeholder->name("list_names").size(300, 200).pos(480, 320);
    const auto model = scene->add<Widget>();
    model->size(300, 50);
    const auto list = RecordView<int>::inPlaceOf(placeholder, model, [](Widget& cell, const int&, int) {
        // Cells are filled again when they are reused, and without this check each filling would
        // add another icon.
        if (cell.child("icon")) return;
        const auto icon = cell.add<Widget>();
        icon->name("icon").size(40, 40).pos(40, 25);
        // With share set, the touch also goes on to the cell, so the icon does not swallow its
        // tap.
        bubble(icon, {"tip"}, {.delay = 0.2, .share = true});
    });
    std::vector<int> taps;
    list->onTap([&](const int&, int place) { taps.push_back(place); });
    list->records({1, 2, 3});
    // A short tap shows nothing, and the cell takes it.
    player.wait(0.1).tap("list_names/#1/icon");
    EXPECT_FALSE(player.sees("bubble"));
    // After 0.1 s the hold is shorter than the delay of 0.2 s; the next wait brings it to 0.3 s
    // and the bubble out.
    player.press("list_names/#2/icon").wait(0.1);
    EXPECT_FALSE(player.sees("bubble"));
    player.wait(0.2);
    EXPECT_TRUE(player.sees("bubble"));
    player.release();
    EXPECT_FALSE(player.sees("bubble"));
    // The long hold counts as a tap too, once it is released.
    EXPECT_EQ(taps, (std::vector<int>{1, 2}));
}

struct Unit {
    int id = 0;
    std::string name;
};

/// The text of a cell that shows a unit, and how often cells were filled.
struct UnitCells {
    // The text is named so that filling and reading can find it again in any copy of this model.
    static Ref<Widget> model(Size size) {
        const auto cell = card(size);
        cell->add<Text>("")->name("name");
        return cell;
    }
    static std::string nameIn(Ref<Node> cell) { return cell->child<Text>("name")->text(); }

    void fill(Widget& cell, const Unit& unit, int) {
        // The mark follows the unit's id, not its place or cell, so it stays with the unit when
        // the records come in another order.
        cell.child<Text>("name")->text(unit.name + (chosen == unit.id ? "*" : ""));
        ++fills;
    }

    int chosen = 0;
    int fills = 0;
};

TEST_F(Lists, ADockViewRestsOnWholeCellsAndRefillsThemInPlaceWithTheChoiceKeptById) {
    UnitCells shown;
    const auto dock =
        scene->add<DockView<Unit>>(UnitCells::model({100, 100}),
                                   [&](Widget& cell, const Unit& unit, int place) { shown.fill(cell, unit, place); });
    dock->name("dock").size(300, 100).pos(480, 320);
    std::vector<int> rests;
    dock->onRest([&](int first) { rests.push_back(first); });
    // The choice is kept outside the cells, so they must be filled again to show it.
    dock->onTap([&](const Unit& unit, int) {
        shown.chosen = unit.id;
        dock->refill();
    });
    dock->makeArrows(400)->pos(dock->pos()).addTo(scene);
    dock->records({{11, "Ann"}, {12, "Bo"}, {13, "Cy"}, {14, "Di"}, {15, "Ed"}});
    // The tap marks Bo at place 1, then the arrow moves the dock on by one cell.
    player.wait(0.1).expectGone("arrow1").tap("dock/#1").tap("arrow2").wait(1);
    EXPECT_EQ(dock->getFirstIndex(), 1);
    EXPECT_EQ(rests.back(), 1);
    // From 100, a drag of 60 stops at 160, and the nearest cell starts at 200. That is the last
    // rest for five cells with three in view.
    player.dragAt({480, 320}, {-60, 0}).wait(1).expectGone("arrow2");
    EXPECT_EQ(dock->offset(), Vec2(200, 0));
    // Place 1 has just left the view on the left, and its cell still shows what it was filled
    // with.
    EXPECT_EQ(UnitCells::nameIn(dock->cellAt(1)), "Bo*");

    // The records come again in another order: the cells show them where the dock stands, and the choice follows Bo.
    const int made = dock->cellsMade();
    dock->records({{15, "Ed"}, {14, "Di"}, {13, "Cy"}, {12, "Bo"}, {11, "Ann"}});
    player.wait(0.1);
    EXPECT_EQ(dock->offset(), Vec2(200, 0));
    EXPECT_EQ(UnitCells::nameIn(dock->cellAt(3)), "Bo*");
    EXPECT_EQ(UnitCells::nameIn(dock->cellAt(1)), "Di");
    EXPECT_EQ(dock->find([](const Unit& unit) { return unit.id == 12; }), 3);
    EXPECT_EQ(dock->cellsMade(), made);
    // Fewer records: the dock steps back to stay full, and its arrows say what is left.
    dock->records({{15, "Ed"}, {14, "Di"}, {13, "Cy"}, {12, "Bo"}});
    player.wait(0.1).expectShown("arrow1").expectGone("arrow2");
    // Four records with three in view leave 1 as the last first cell, so the dock cannot stay at
    // 2.
    EXPECT_EQ(dock->getFirstIndex(), 1);
}

TEST_F(Lists, ADockViewsItemTapTakesOnlyAShortTouchAndLeavesTheItemDeafForHalfASecond) {
    UnitCells shown;
    const auto dock =
        scene->add<DockView<Unit>>(UnitCells::model({100, 100}),
                                   [&](Widget& cell, const Unit& unit, int place) { shown.fill(cell, unit, place); });
    dock->name("dock").size(300, 100).pos(480, 320);
    std::vector<int> taps;
    dock->onItemTap([&](const Unit& unit, int) { taps.push_back(unit.id); });
    dock->records({{11, "Ann"}, {12, "Bo"}, {13, "Cy"}});
    // Each tap ends 0.35 s before the next begins.
    player.wait(0.1).tapAt({380, 320}).tapAt({380, 320}).tapAt({380, 320}).tapAt({480, 320});
    // The second tap on Ann falls within the half second after the first, and the third after it.
    // Bo is heard right after Ann because only the tapped item goes deaf.
    EXPECT_EQ(taps, (std::vector{11, 11, 12})) << "the second came while the item was deaf, the next item heard";
    taps.clear();
    // A second is enough for every item to hear again. The limit is on the straight distance: 11
    // points up are too far, 10 are not, and 7 by 7 come to about 9.9.
    player.wait(1).dragAt({580, 320}, {0, 11}).dragAt({580, 300}, {0, 10}).dragAt({380, 320}, {7, 7});
    EXPECT_EQ(taps, (std::vector{13, 11})) << "a touch that moved more than 10 points is no tap";
}

TEST_F(Lists, RecordPagesMakeOnlyThePagesOnScreenTurnOneAtATimeAndKeepTheirPage) {
    UnitCells shown;
    const auto placeholder = scene->add<PageView>();
    placeholder->name("pages").size(400, 300).pos(480, 320);
    const auto pages =
        RecordPages<Unit>::inPlaceOf(placeholder, UnitCells::model({400, 300}),
                                     [&](Widget& cell, const Unit& unit, int place) { shown.fill(cell, unit, place); });
    std::vector<int> turns;
    pages->turned.connect(scene, [&](int page) { turns.push_back(page); });
    std::vector<Unit> units;
    for (int id = 1; id <= 20; ++id) units.push_back({id, fmt::format("Unit {}", id)});
    pages->records(units);
    player.wait(0.1).expectText("pages/#0/name", "Unit 1");
    // A long drag turns one page only; a short one none.
    player.dragAt({480, 320}, {-350, 0}).wait(1).dragAt({480, 320}, {-60, 0}).wait(1);
    // The short drag falls back to page 1 and reports it again, so a report does not always mean a
    // new page.
    EXPECT_THAT(turns, testing::ElementsAre(1, 1));
    // Pages count from 0, so page 7 shows the eighth unit.
    pages->scrollToPage(7);
    player.wait(1).expectText("pages/#7/name", "Unit 8");
    EXPECT_EQ(pages->offset(), Vec2(7 * 400, 0));
    // Twenty records need no more than two cells, as at most two pages are in sight during a turn.
    EXPECT_LE(pages->cellsMade(), 2);

    units.resize(5);
    pages->records(units);
    player.wait(1);
    // Page 7 no longer exists among five records, so the view goes back to the last one.
    EXPECT_EQ(pages->page(), 4);
    EXPECT_EQ(pages->offset(), Vec2(4 * 400, 0));
    player.expectText("pages/#4/name", "Unit 5");
}

TEST_F(Lists, ARecordViewGivesEachRowTheLengthOfItsRecordAndKeepsItsPlaceWhenTheyChange) {
    UnitCells shown;
    const auto list = scene->add<RecordView<Unit>>(
        UnitCells::model({300, 40}), [&](Widget& cell, const Unit& unit, int place) { shown.fill(cell, unit, place); });
    list->name("log").size(300, 200).pos(480, 320);
    // A line of text is 30 points high, and a row holds its name's words one to a line.
    list->lengths([](const Unit& unit) { return 30.0 * (1 + std::ranges::count(unit.name, ' ')); });
    std::vector<Unit> lines;
    // The names have 0, 2 and 4 spaces in turn, which makes rows of 30, 90 and 150 points.
    for (int id = 0; id < 40; ++id) lines.push_back({id, std::string(id % 3 * 2, ' ') + "x"});
    list->records(lines);
    // Ten rows of 30, 90 and 150 points in turn come to 900 points, and 30 more for the fortieth.
    EXPECT_EQ(list->contentSize().height, 13 * 270 + 30);
    list->scrollToPlace(31);
    player.wait(0.1);
    // 31 leaves 1 when divided by 3, which means two spaces and three lines of 30 points.
    EXPECT_EQ(list->cellAt(31)->size().height, 90);
    EXPECT_EQ(list->cellAt(32)->size().height, 150);
    const auto top = list->offset();

    // A new last line keeps the rows on screen where they stood.
    lines.push_back({40, "the last line"});
    list->records(lines);
    player.wait(0.1);
    EXPECT_EQ(list->offset(), top);
    EXPECT_EQ(list->firstPlace(), 31);
    // The new line has two spaces, so it adds 90 points at the end.
    EXPECT_EQ(list->contentSize().height, 13 * 270 + 30 + 90);
    EXPECT_LE(list->cellsMade(), 5);
}

TEST_F(Lists, SnappingStripsInAVerticalRecordViewTakeTheSidewaysDrags) {
    // Builds a row with a dock of its own, so each row in view scrolls sideways by itself.
    const auto make_strip = [&]() -> Ref<Widget> {
        const auto cell = make<Widget>();
        cell->size(300, 100);
        const auto strip = cell->add<DockView<int>>(card({100, 100}), [](Widget&, const int&, int) {});
        strip->name("strip").size(300, 100).pos(150, 50);
        return cell;
    };
    const auto fill = [&](Widget& cell, const int& row, int) {
        const auto strip = cell.child<DockView<int>>("strip");
        std::vector<int> records(6);
        std::iota(records.begin(), records.end(), row * 10);
        strip->records(std::move(records));
        // A reused cell still has the offset of the row it showed before, so the strip is set back
        // to its start.
        strip->jumpToOffset({});
    };
    const auto list = scene->add<RecordView<int>>(Size(300, 100), make_strip, fill);
    list->size(300, 300).pos(480, 320);
    list->records({0, 1, 2, 3, 4, 5});
    // The first row lies around y 420. Dragging its strip by 160 brings it to the nearest cell at
    // 200, and the list itself must not move.
    player.wait(0.1).dragAt({480, 420}, {-160, 0}).wait(1);
    EXPECT_EQ(list->cellAt(0)->child<DockView<int>>("strip")->getFirstIndex(), 2);
    EXPECT_EQ(list->offset(), Vec2());
    // The cell of the first row goes on to show another, from its start.
    player.dragAt({480, 320}, {0, 120}).wait(1);
    EXPECT_GT(list->offset().y, 100);
    for (const int place : {3, 4}) EXPECT_EQ(list->cellAt(place)->child<DockView<int>>("strip")->offset(), Vec2());
}

TEST_F(Lists, AGridFillsItsLinesFromTheRightWhenAskedAndTellsTheTappedRecordFromThere) {
    UnitCells shown;
    const auto grid = scene->add<RecordView<Unit>>(
        UnitCells::model({100, 50}), [&](Widget& cell, const Unit& unit, int place) { shown.fill(cell, unit, place); });
    grid->columns(3).margin(10);
    // With its anchor at the lower left corner the grid spans 330 to 630 across and 220 to 420 up.
    // Lines are 60 points apart, the 50 of a cell and the margin of 10.
    grid->name("grid").size(300, 200).anchor(0, 0).pos(330, 220);
    std::vector<int> taps;
    grid->onTap([&](const Unit& unit, int) { taps.push_back(unit.id); });
    grid->records({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}});
    player.wait(0.1);
    // From the left: the lines run 1 2 3, then 4 under the 1.
    for (const auto& [place, x, y] : {std::tuple(0, 380, 395), {2, 580, 395}, {3, 380, 335}})
        EXPECT_EQ(grid->cellAt(place)->worldBox().center(), Vec2(x, y)) << place;
    // Set after the records, this only moves the cells: places keep their records, and place 0 now
    // stands at the right.
    grid->fromRight(true);
    player.wait(0.1);
    for (const auto& [place, x, y] : {std::tuple(0, 580, 395), {2, 380, 395}, {3, 580, 335}})
        EXPECT_EQ(grid->cellAt(place)->worldBox().center(), Vec2(x, y)) << place;
    // The fourth record now stands at the right of the second line. The middle column holds the
    // same record in either direction.
    player.tapAt({580, 335}).wait(0.6).tapAt({480, 395});
    EXPECT_EQ(taps, (std::vector{4, 2}));
    EXPECT_EQ(grid->placeAt({380, 395}), 2);
    // The second line holds a single record at its right, so its middle is empty and has no place.
    EXPECT_EQ(grid->placeAt({480, 335}), std::nullopt);
}

}  // namespace
}  // namespace korvane
