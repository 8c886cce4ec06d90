/*
 * Each test here writes small XML layouts to disk, loads them onto a stage 960 by 640, runs the
 * layout check over the scene and compares the names of the rules it reports with an expected
 * list. Most tests are tables of cases that pass through expectRules and rulesOf, and a case may
 * carry a function that alters the loaded layout before the frame is drawn. The helpers ahead of
 * the fixture build such functions for what XML alone does not set up here: recycled cells, rich
 * text, a tutorial's finger and shield. Tables of faults stand beside near misses, so a change to
 * a threshold shows up from both sides.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/widget/CellView.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "tests/support/player/LayoutCheck.h"
#include "tests/support/stage/PixelTest.h"

namespace support {
namespace {

using namespace engine;

struct Case {
    const char* what;
    // The text is held by pointer and not copied, so a layout built at run time must live in a
    // named string until expectRules has returned, as the pop-up test does with its edited sheets.
    const char* xml;
    // The expected rule names are compared as a whole vector, so both their order and their number
    // count: two covered widgets need "covered" twice, and an empty list states that the layout
    // must give no fault at all.
    std::vector<std::string> rules;
    /// What the code does to the layout before it is shown.
    std::function<void(Panel&)> prepare = {};
};

/// A strip that rests on whole steps of a card after a drag, its step counted short, as a dock given too small a
/// margin: its last rest stops before its last card.
class ShortSteppedStrip : public CellView {
protected:
    // Rounds the offset down to a multiple of 110, while the cells that the test gives it are 120
    // wide. With five cells edge to edge in a view 360 wide, the content is 600 and the farthest
    // offset 240; floor(240 / 110) is 2, so the strip comes to rest at 220, 20 short of its end. A
    // step of 120 would land on 240 exactly and the case would lose its fault.
    void onRelease(Vec2) override {
        constexpr double kStep = 110;
        scrollToOffset({std::floor(offset().x / kStep) * kStep, 0}, 0);
    }
};

/// Cells of grey pictures in place of the layout's list "cells".
template <class View = CellView>
std::function<void(Panel&)> cellsInPlace(Size cell, int count) {
    // The size and count are captured by value because the function runs later, from rulesOf, when
    // the arguments of this call are gone. The layout must hold a scroll view named "cells", since
    // the result of the lookup is dereferenced at once.
    return [cell, count](Panel& layout) {
        const auto view = make<View>();
        view->takePlaceOf(*layout.child<ScrollView>("cells"));
        // The factory makes the same grey picture for every cell, so the second function, which is
        // handed a cell and its index, has nothing to fill in.
        view->cellSize(cell).cells([cell] { return Ref<Node>(make<Image>("grey.png")->size(cell)); },
                                   [](Ref<Node>, int) {});
        view->count(count);
    };
}

/// The label "label" shows one run of rich content, in its own colour and size, in a box of that size if given.
std::function<void(Panel&)> richRun(std::string text, Color color, double font_size, std::optional<Size> box = {}) {
    // Everything is captured by copy, the text included, for the returned function outlives this
    // call. The layout must have a Text named "label"; its own text attribute can be left out, as
    // the content comes from the run.
    return [=](Panel& layout) {
        const auto flow = make<RichFlow>();
        flow->append({RichFlow::Run{.text = text, .color = color, .font_size = font_size}});
        // Without a box the flow is not formatted here at all. With one, the style repeats the
        // run's font size, so that a long text meets a box too small for it: the shrunk case puts
        // 24 point words into 100 by 24.
        if (box) flow->format(TextStyle{.size = font_size}, box);
        layout.child<Text>("label")->setRich(flow);
    };
}

/// A layer that keeps every touch from the screen but those in its hole, as a tutorial's compulsory step does.
class HoledShield : public Layer {
public:
    // The hole is in world coordinates, the same as the point that blocksTouch receives. The high
    // z order puts the shield in front of the layout that it is added beside.
    explicit HoledShield(Rect hole) : hole(hole) { touchable(true).zOrder(kFront); }

    // Answers true for points outside the hole. With a hole at (440, 280) of 80 by 40, a tap at
    // (480, 300) goes through to the target, while one at (60, 600) on the back button is stopped.
    bool blocksTouch(Vec2 world) const override { return !hole.contains(world); }

private:
    static constexpr int kFront = 1000;
    Rect hole;
};

struct Tutorial {
    /// Where the shield lets touches through, if there is a shield.
    std::optional<Rect> hole;
    /// Whether the shield and the finger say what they are.
    bool declared = true;
};

/// A tutorial's finger, with a ring larger than its target, on "target", and a shield over the screen.
std::function<void(Panel&)> tutorial(Tutorial given) {
    // The layout must already be on the stage when this runs, because the shield is added to the
    // layout's parent. The finger is put on in every case; the shield follows if a hole is given,
    // so tutorial({}) yields a declared finger alone.
    return [given](Panel& layout) {
        constexpr Size kRing{110, 110};
        const auto target = layout.child("target");
        const auto finger = target->add<Image>("green.png");
        // The finger is a child of the target, so its position is in the target's own coordinates:
        // (40, 20) for a target of 80 by 40. Round a target centred on (480, 300) the ring spans x
        // from 425 to 535 and so reaches 15 into the star, whose box starts at 520. That is the
        // overlap which the finger's declaration has to excuse.
        finger->size(kRing).pos(target->size().center());
        if (given.declared) finger->state<DeliberateOverlap>() = {.reason = "it points", .pointing = true};
        if (!given.hole) return;
        const auto shield = make<HoledShield>(*given.hole);
        if (given.declared) shield->state<DeliberateOverlap>() = {.reason = "it shields", .shield = true};
        // The shield becomes a sibling of the layout and not a part of it, so removing the layout
        // alone would leave it on the stage for the next case.
        shield->addTo(layout.parent());
    };
}

/// Small trees with one fault each, or with what looks like one and is not.
class LayoutCheckTest : public PixelTest {
protected:
    LayoutCheckTest() {
        writePicture("green.png", 8, 8, {40, 160, 60});
        writePicture("grey.png", 8, 8, {90, 90, 90});
        // A golden edge a pixel wide round a clear middle.
        Bitmap frame(8, 8, {220, 180, 60});
        // Pixels are stored row by row, so (x, y) is at y * 8 + x. Clearing 1 to 6 both ways
        // empties 36 of the 64 pixels and leaves the 28 along the edge, which lets tests tell a
        // picture's box from what it really draws.
        for (int y = 1; y < 7; ++y) {
            for (int x = 1; x < 7; ++x) frame.pixels()[y * 8 + x] = {0, 0, 0, 0};
        }
        frame.save(folder.path() / "frame.png");
    }

    /// Shows the layout's body on the stage and gives the rule of each fault that the check finds in it.
    std::vector<std::string> rulesOf(const std::string& body, const std::function<void(Panel&)>& prepare = {}) {
        // The counter gives each body a file of its own, Case1.xml, Case2.xml and so on, so that a
        // case cannot be mixed up with the layout of an earlier one. It starts from 0 in each
        // test, as the test library makes a new fixture for every TEST_F.
        const auto name = fmt::format("Case{}.xml", ++files);
        writeFileAtomically(folder.path() / name, "<Layout>" + body + "</Layout>");
        // Clears the whole scene and not just the last layout, because a prepare function may have
        // added a sibling to it, as the tutorial's shield is.
        scene->removeAllChildren();
        shown = loadLayout(name);
        shown->addTo(scene);
        // Runs after the layout has joined the scene, since some functions need its parent, and
        // before the frame, so that the frame and the check both see the changed tree. An empty
        // function is skipped, which is what cases without a fourth member rely on.
        if (prepare) prepare(*shown);
        frame();
        // What lies behind the words is captured first and then handed to the check, which is what
        // the contrast cases depend on. Both calls must see the scene in the same state, so
        // nothing may change the tree between them.
        const auto behind = layout::captureBehindTexts(scene);
        std::vector<std::string> rules;
        // Keeps the rule's name alone, in the order of the report and with repeats. Where a fault
        // lies is dropped, so a case should hold few enough widgets that the name shows which one
        // is meant.
        for (const auto& fault : layout::check(scene, &behind).faults) rules.push_back(fault.rule);
        return rules;
    }

    void expectRules(const std::vector<Case>& cases) {
        // The names are bound by position, so they must follow the order of the members of Case.
        for (const auto& [what, xml, rules, prepare] : cases) {
            // Adds the case's description to the message of a failure. The comparison below does
            // not stop the test, so one run reports every case in the table that differs.
            SCOPED_TRACE(what);
            EXPECT_EQ(rulesOf(xml, prepare), rules);
        }
    }

    // The layout that rulesOf loaded last. It stays on the stage after the call, so a test can
    // change it and run the check again.
    Ref<Panel> shown;
    int files = 0;
};

TEST_F(LayoutCheckTest, FindsWordsThatRunIntoOthersButNotTheirOwnWidgetsParts) {
    // The near misses turn on what is really drawn and in what order. The road of 200 by 8, turned
    // by 45 degrees, has an upright bounding box reaching about 74 from its centre, down to y 226;
    // that box takes in the centre of the label at (340, 230), though the strip itself passes
    // clear of it. The backdrop covers x from 100 to 500, so the label that starts at 450 may run
    // over its edge, while the same kind of picture drawn after a label is a fault.
    const std::vector<Case> cases = {
        {"two labels on one line in a world far wider than the screen",
         R"(<ScrollView size="960,640" anchor="bottom-left" content-size="5000,640" direction="horizontal">
              <Text text="Factory Lv.10" pos="300,300"/><Text text="Mint" pos="330,300"/></ScrollView>)",
         {"overlap"}},
        {"two labels on one line",
         R"(<Text text="Ends in 10:00" x="300" y="300"/><Text text="Rankings" x="330" y="300"/>)",
         {"overlap"}},
        {"a label across a picture that it does not lie on whole",
         R"(<Image picture="grey.png" size="60,60" pos="300,300"/><Text text="Rankings Rankings" pos="330,300"/>)",
         {"overlap"}},
        {"a label over the edge of a large backdrop drawn before it",
         R"(<Image picture="grey.png" size="400,300" pos="300,300"/><Text text="Rewards of my rank" anchor="left" pos="450,300"/>)",
         {}},
        {"a picture drawn over a label",
         R"(<Text text="Rankings" pos="300,300"/><Image picture="grey.png" size="400,300" pos="500,300"/>)",
         {"overlap"}},
        {"a list's label scrolled out of its view, under a label beside the list",
         R"(<ListView size="200,100" anchor="top-left" pos="100,400"><Text text="Reward 20000" size="200,60" repeat="4"/></ListView>
            <Text text="Sign-ins before the draw" anchor="top-left" pos="100,290"/>)",
         {}},
        {"a button's label over a world that scrolls under it",
         R"(<ScrollView size="960,640" anchor="bottom-left" content-size="2000,640">
              <Image picture="grey.png" size="100,100" pos="330,300"/></ScrollView><Text text="Missions" pos="300,300"/>)",
         {}},
        {"a number beside a turned road drawn before it",
         R"(<Image picture="grey.png" size="200,8" pos="300,300" rotation="45"/><Text text="21" pos="340,230"/>)",
         {}},
        {"a label on its background",
         R"(<Image picture="grey.png" size="300,60" pos="300,300"/><Text text="Ends in" pos="300,300"/>)",
         {}},
        {"a count on its icon",
         R"(<Panel size="80,80" pos="300,300"><Image picture="grey.png" size="80,80"/><Text text="10" pos="70,10"/></Panel>)",
         {}},
        {"a button's own text", R"(<Button picture="grey.png" size="120,40" pos="300,300" text="Draw"/>)", {}},
        {"names of two figures in one wide group",
         R"(<Panel size="600,200" pos="480,320"><Text text="Thunder Lord" pos="300,100"/><Text text="Iron Wolf" pos="330,100"/></Panel>)",
         {"overlap"}},
        {"an overlap that the layout declares",
         R"(<Text name="timer" text="Ends in 10:00" x="300" y="300"/>
            <Text text="NEW" x="330" y="300" overlaps="timer: a flag on the timer"/>)",
         {}},
    };
    expectRules(cases);
}

TEST_F(LayoutCheckTest, FindsWordsAndControlsThatAreCut) {
    // Positions are centres unless an anchor says otherwise. The button at 950 spans 910 to 990,
    // 30 past the screen. The button of 120 at x 40 starts at -20, but its picture spans 30 to 70,
    // so nothing visible is lost. In the clipping panel that ends at the screen's edge, the second
    // button starts at 210 of 200 and is wholly hidden. The drawer shows x from 0 to 40 of its 400
    // and counts as put away, although its label ends at 60.
    const std::vector<Case> cases = {
        {"a label past the screen's edge", R"(<Text text="God of Wealth" x="955" y="300"/>)", {"cut"}},
        {"a label past a clipping panel",
         R"(<Panel size="100,100" pos="300,300" clip="true"><Text text="Open upper floors" pos="90,50"/></Panel>)",
         {"cut"}},
        {"a label that its own box cuts after shrinking it all it may",
         R"(<Text text="Elite Blueprint x2 and more" size="40,20" wrap="false" pos="300,300"/>)",
         {"cut", "shrunk"}},
        {"a button half off the screen", R"(<Button picture="grey.png" size="80,80" pos="950,300"/>)", {"cut"}},
        {"a control whose box stands out of the screen by the clear margin round what it draws",
         R"(<Button size="120,120" pos="40,300"><Image picture="grey.png" size="40,40" pos="70,60"/></Button>)",
         {}},
        {"a button off the screen that its clipping panel hides",
         R"(<Panel size="200,100" pos="860,300" clip="true"><Button picture="grey.png" size="80,80" pos="40,50"/>
              <Button picture="grey.png" size="80,80" pos="250,50"/></Panel>)",
         {}},
        {"a drawer slid off the screen with its edge peeking in",
         R"(<Panel size="400,400" anchor="right" pos="40,300"><Text text="Rewards of my rank" anchor="right" pos="420,200"/></Panel>)",
         {}},
        {"a label inside its clipping panel",
         R"(<Panel size="300,100" pos="300,300" clip="true"><Text text="Floor 10" pos="150,50"/></Panel>)",
         {}},
        {"a label scrolled out of its list",
         R"(<ListView size="200,100" pos="300,300"><Text text="Row 1" size="200,80" repeat="4"/></ListView>)",
         {}},
    };
    expectRules(cases);
}

TEST_F(LayoutCheckTest, FindsButtonsThatATapAtTheirCentreDoesNotReach) {
    // The panels are drawn after the button and take touches, so they win the tap. The button
    // spans x from 260 to 340: a panel spanning 270 to 330 holds its centre, while one that begins
    // at 370 leaves it free. The declared case has the same geometry as the first and differs just
    // in the overlaps attribute, which names the button and gives a reason.
    const std::vector<Case> cases = {
        {"a button under a touchable panel",
         R"(<Button picture="grey.png" size="80,40" pos="300,300"/><Panel size="60,60" pos="300,300" touchable="true"/>)",
         {"covered"}},
        {"a button under a declared cover",
         R"(<Button name="draw" picture="grey.png" size="80,40" pos="300,300"/>
            <Panel size="60,60" pos="300,300" touchable="true" overlaps="draw: a tap area larger than the button"/>)",
         {}},
        {"a button beside a touchable panel",
         R"(<Button picture="grey.png" size="80,40" pos="300,300"/><Panel size="60,60" pos="400,300" touchable="true"/>)",
         {}},
    };
    expectRules(cases);
}

TEST_F(LayoutCheckTest, LetsABareTapAreaTakeTheTapsOfTheIconUnderIt) {
    const auto icon_under = [this](const char* cover) {
        // This first run is for loading the layout, and its result is dropped, because the icon
        // takes no taps yet. The faults that matter are gathered below, once a handler is set.
        rulesOf(fmt::format(R"(<Image name="icon" picture="grey.png" size="60,60" pos="300,300"/>{})", cover));
        // An empty handler is enough to make the picture something that a player can tap. It must
        // be set before the second check, or the icon would be a mere picture under the cover.
        shown->child<Widget>("icon")->onTouch([](const TouchEvent&) {});
        const auto behind = layout::captureBehindTexts(scene);
        std::vector<std::string> rules;
        for (const auto& fault : layout::check(scene, &behind).faults) rules.push_back(fault.rule);
        return rules;
    };
    // Both covers are 200 by 100 over an icon of 60 by 60, so size does not tell them apart. The
    // panel draws nothing and can stand for the icon's own larger tap area; the button has a
    // picture that hides the icon.
    EXPECT_TRUE(icon_under(R"(<Panel size="200,100" pos="300,300" touchable="true"/>)").empty());
    EXPECT_EQ(icon_under(R"(<Button picture="grey.png" size="200,100" pos="300,300"/>)"),
              std::vector<std::string>{"covered"});
}

TEST_F(LayoutCheckTest, FindsListsWhoseEndCannotBeShown) {
    // Heights grow upwards, so the first list, hung by its top at y 100 and 300 high, reaches down
    // to -200 and its last rows cannot come onto the screen. The item scaled by 1.2 draws 96 high
    // in a row of 80, which must not be taken for content that scrolling fails to reach. The
    // nested strip belongs to a fifth row, 600 down in a view of 200, so at rest it is out of
    // sight.
    const std::vector<Case> cases = {
        {"a list that runs past the screen's edge",
         R"(<ListView size="200,300" anchor="top-left" pos="100,100"><Panel size="200,80" repeat="6"/></ListView>)",
         {"scroll"}},
        {"a list whose last item is still springing up past its room",
         R"(<ListView size="200,300" pos="300,300"><Panel size="200,80" repeat="3"/><Panel size="200,80" scale="1.2"/></ListView>)",
         {}},
        {"a list that shows its end",
         R"(<ListView size="200,300" pos="300,300"><Panel size="200,80" repeat="6"/></ListView>)",
         {}},
        {"a list nested in a row of another, that row scrolled out of view",
         R"(<ListView size="400,200" pos="300,300"><Panel size="400,150" repeat="4"/>
              <Panel size="400,150"><ListView size="400,150" direction="horizontal" pos="200,75">
                <Panel size="150,150" repeat="5"/></ListView></Panel></ListView>)",
         {}},
    };
    expectRules(cases);
}

TEST_F(LayoutCheckTest, FindsFaintAndShrunkWords) {
    // The first three cases keep the picture and the font size and change one thing each, the
    // outline or the colour of the words, so a failure points to the reading of contrast and not
    // to the geometry.
    const std::vector<Case> cases = {
        {"green words on a green picture",
         R"(<Image picture="green.png" size="200,60" pos="300,300"/><Text text="x50" text-color="#30c040" font-size="24" pos="300,300"/>)",
         {"contrast"}},
        {"green words with a dark outline",
         R"(<Image picture="green.png" size="200,60" pos="300,300"/>
            <Text text="x50" text-color="#30c040" outline="#000000" outline-width="2" font-size="24" pos="300,300"/>)",
         {}},
        {"white words on the green picture",
         R"(<Image picture="green.png" size="200,60" pos="300,300"/><Text text="x50" text-color="#ffffff" font-size="24" pos="300,300"/>)",
         {}},
        {"words shrunk to half their size",
         R"(<Text text="Battle Reports and Squad Down" size="200,24" font-size="24" pos="300,300"/>)",
         {"shrunk"}},
    };
    expectRules(cases);
}

TEST_F(LayoutCheckTest, ReadsWordsAgainstWhatStaysBehindThemNotAPassingEffect) {
    const auto body = R"(<Image picture="grey.png" size="200,60" pos="300,300"/>
        <Text text="Rewards" text-color="#ffffff" font-size="24" pos="300,300"/>
        <Image name="burst" picture="white.png" size="120,60" pos="300,300"/>)";
    // The picture must be on disk before the first call of rulesOf, since the body names it and is
    // loaded there.
    writePicture("white.png", 8, 8, {255, 255, 255});
    // The two flags are kept apart because the excuse needs both: the effect must be declared as
    // passing and must also be in motion when the check looks.
    const auto effect = [](bool passing, bool playing) {
        return [passing, playing](Panel& layout) {
            const auto burst = layout.child("burst");
            burst->state<DeliberateOverlap>() = {.reason = "a firework", .passing = passing};
            // The action must still be under way when the check runs, just after a single frame.
            // It shifts the burst by one unit in all, so the words stay beneath its 120 by 60 box
            // and the result does not come from the burst having moved aside.
            if (playing) burst->run(act::moveBy(10, {1, 0}));
        };
    };
    const std::vector<std::string> covered_and_faint{"covered", "contrast"};
    // The burst is white like the words and drawn after them, so one widget gives two faults: it
    // hides the words, and they do not stand out from it. Against the grey picture alone the same
    // words pass, as the last case shows.
    EXPECT_EQ(rulesOf(body, effect(false, true)), covered_and_faint)
        << "what lies over the words for good is what they are read against";
    EXPECT_EQ(rulesOf(body, effect(true, false)), covered_and_faint) << "an effect come to rest over the words";
    EXPECT_TRUE(rulesOf(body, effect(true, true)).empty());
}

/// What the check once let pass, each case a fault that a player sees.
TEST_F(LayoutCheckTest, FindsWhatListsRichWordsPanelsDeclarationsAndCoversHid) {
    // Several cases sit close to a limit. The button spans 240 to 360, so a panel of 50 from its
    // left edge hides 50 / 120, about 42 percent, yet stops short of the centre at 300. Each
    // corner panel hides 45 * 30 = 1350 of 7200, or 18.75 percent; the four together hide 75
    // percent, so their areas must be added up. The wall crosses tower, side and sign, but its
    // declaration names the first two, which leaves one fault for the sign. The rich label's
    // colour {48, 192, 64} is the #30c040 of the plain one.
    const std::vector<Case> cases = {
        {"a record view whose last cell runs past the screen's edge",
         R"(<ListView name="cells" size="200,300" anchor="top-left" pos="100,100"/>)",
         {"scroll"},
         cellsInPlace({200, 80}, 6)},
        {"a strip whose drags rest before its last card",
         R"(<ListView name="cells" direction="horizontal" size="360,120" pos="480,300"/>)",
         {"scroll"},
         cellsInPlace<ShortSteppedStrip>({120, 120}, 5)},
        {"a faint rich label",
         R"(<Image picture="green.png" size="200,60" pos="300,300"/><Text name="label" pos="300,300"/>)",
         {"contrast"},
         richRun("x50", {48, 192, 64}, 24)},
        {"a rich label shrunk to a third",
         R"(<Text name="label" pos="300,300"/>)",
         {"shrunk"},
         richRun("Battle Reports and Squad Down", {231, 231, 231}, 24, Size(100, 24))},
        {"a titled panel left bare",
         R"(<Image picture="grey.png" size="400,300" pos="480,320" title="Enemies" title-top="30"/>)",
         {"empty"}},
        {"a panel that its tag names left bare",
         R"(<Image picture="grey.png" size="770,144" pos="480,186">
              <Image picture="green.png" anchor="left" x="4" size="92,30" y="120" title="Enemies"/></Image>)",
         {"empty"}},
        {"a declared group's own labels stacked",
         R"(<Panel name="list" size="400,300" pos="300,300"/>
            <Panel size="100,300" pos="800,300" overlaps="list: the buttons stand over the list's edge">
              <Text text="Potential" pos="50,150"/><Text text="Skills" pos="50,155"/></Panel>)",
         {"overlap"}},
        {"a level declared on the avatar moved onto the name",
         R"(<Image name="avatar" picture="grey.png" size="82,82" pos="100,100"/><Text text="Falcon" pos="250,100"/>
            <Text text="Lv.80" pos="250,100" overlaps="avatar: the level hangs on the avatar's frame"/>)",
         {"overlap"}},
        {"a wall declared over a tower and its side, lying over a sign too",
         R"(<Image name="tower" picture="grey.png" size="100,140" pos="300,300"/>
            <Image name="tower_side" picture="grey.png" size="100,140" pos="420,300"/>
            <Image name="sign" picture="grey.png" size="100,140" pos="540,300"/>
            <Image picture="green.png" size="400,40" pos="420,240"
                   overlaps="tower, tower_side: the wall runs along the foot of the tower and of its side"/>)",
         {"overlap"}},
        {"two labels in one small group",
         R"(<Panel size="120,60" pos="300,300"><Text text="x10" pos="50,30"/><Text text="Gold" pos="64,30"/></Panel>)",
         {"overlap"}},
        {"a button whose left two fifths a touchable panel covers, its centre clear",
         R"(<Button picture="grey.png" size="120,60" pos="300,300"/><Panel size="50,60" anchor="left" pos="240,300" touchable="true"/>)",
         {"covered"}},
        {"a button three quarters covered by four touchable panels at its corners, none over a fifth of it, its centre "
         "clear between them",
         R"(<Button picture="grey.png" size="120,60" pos="300,300"/>
            <Panel name="a" size="45,30" anchor="bottom-left" pos="240,300" touchable="true"/>
            <Panel name="b" size="45,30" anchor="top-left" pos="240,300" touchable="true"/>
            <Panel name="c" size="45,30" anchor="bottom-right" pos="360,300" touchable="true"/>
            <Panel name="d" size="45,30" anchor="top-right" pos="360,300" touchable="true"/>)",
         {"covered"}},
        {"a building of a world that scrolls, two fifths under another, a foreground drawn over both",
         R"(<ScrollView size="960,640" anchor="bottom-left" content-size="2000,640" direction="horizontal">
              <Panel size="2000,640" anchor="bottom-left"><Button picture="grey.png" size="120,60" pos="300,300"/>
                <Button picture="green.png" size="50,60" anchor="left" pos="240,300"/></Panel></ScrollView>
            <Image picture="grey.png" size="960,600" anchor="bottom-left" pos="0,0"/>)",
         {"covered"}},
        {"floors' labels under a cloud drawn over them",
         R"(<Text text="Floor 7" pos="300,300"/><Image picture="grey.png" size="400,300" pos="300,300"/>)",
         {"covered"}},
        {"a mail box's list moved down, its last row over its well's lower edge",
         R"(<Image picture="grey.png" size="760,580" pos="480,320"><Image picture="green.png" y="306" size="700,424"/></Image>
            <ListView size="690,414" y="316" margin="6"><Panel size="672,104" repeat="6"/></ListView>)",
         {"scroll"}},
        {"a list that fits, standing low in its well",
         R"(<Image picture="green.png" size="300,300" pos="300,300"/>
            <ListView size="200,300" pos="300,220"><Panel size="200,80" repeat="3"/></ListView>)",
         {"scroll"}},
        {"a record view whose cells run out of its well's side",
         R"(<Image picture="green.png" size="300,340" pos="300,300"/><ListView name="cells" size="300,300" pos="360,300"/>)",
         {"scroll"},
         cellsInPlace({300, 80}, 6)},
    };
    // In the mail box, the well's centre is 306 above the outer picture's lower edge at y 30, so
    // it spans y from 124 to 548. The list of 414 centred on 316 starts at 109, 15 below the well.
    // The short list also fails while it has nothing to scroll: its box runs from 70 to 370
    // against a well that starts at 150.
    expectRules(cases);
}

/// What looks like those faults and is not.
TEST_F(LayoutCheckTest, LetsPassWhatLooksLikeThoseFaults) {
    // Most of these are fault cases with one thing changed, so the two tables should be edited
    // together. The panel of 24 hides exactly a fifth of a button 120 wide and must pass. The mail
    // list centred on 336 spans 129 to 543, inside its well of 124 to 548. Cells 308 wide stand 4
    // out on each side of a well of 300, which counts as lying on its frame, whereas 60 out was a
    // fault.
    const std::vector<Case> cases = {
        {"a record view that shows its end",
         R"(<ListView name="cells" size="200,300" pos="300,300"/>)",
         {},
         cellsInPlace({200, 80}, 6)},
        {"a strip that a drag brings to its last card",
         R"(<ListView name="cells" direction="horizontal" size="360,120" pos="480,300"/>)",
         {},
         cellsInPlace({120, 120}, 7)},
        {"a plain rich label",
         R"(<Image picture="green.png" size="200,60" pos="300,300"/><Text name="label" pos="300,300"/>)",
         {},
         richRun("x50", {255, 255, 255}, 24)},
        {"a titled panel that says it is empty",
         R"(<Image picture="grey.png" size="400,300" pos="480,320" title="Enemies" title-top="30"/>
            <Text text="No enemies yet" pos="480,300"/>)",
         {}},
        {"a panel that its tag names, with its word that it is empty",
         R"(<Image picture="grey.png" size="770,144" pos="480,186">
              <Image picture="green.png" anchor="left" x="4" size="92,30" y="120" title="Enemies"/></Image>
            <Text text="No enemies in this battle" pos="480,186"/>)",
         {}},
        {"a titled panel that holds a portrait",
         R"(<Image picture="grey.png" size="400,300" pos="480,320" title="Enemies" title-top="30">
              <Image picture="green.png" size="80,80" pos="200,140"/></Image>)",
         {}},
        {"the level declared on the avatar where it hangs",
         R"(<Image name="avatar" picture="grey.png" size="82,82" pos="100,100"/>
            <Text text="Lv.80" pos="100,60" overlaps="avatar: the level hangs on the avatar's frame"/>)",
         {}},
        {"a label inside a frame drawn over it",
         R"(<Text text="Opens at: Lv.19" pos="300,300"/><Image picture="frame.png" size="240,100" pos="300,300"/>)",
         {}},
        {"a building of a world that scrolls, half under a button that stands over the world",
         R"(<ScrollView size="960,640" anchor="bottom-left" content-size="2000,640" direction="horizontal">
              <Button picture="grey.png" size="120,60" pos="300,300"/></ScrollView>
            <Button picture="green.png" size="50,60" anchor="left" pos="240,300"/>)",
         {}},
        {"a building of a world that scrolls, its centre under a button that stands over the world",
         R"(<ScrollView size="960,640" anchor="bottom-left" content-size="2000,640" direction="horizontal">
              <Button picture="grey.png" size="120,60" pos="300,300"/></ScrollView>
            <Button picture="green.png" size="50,60" pos="300,300"/>)",
         {}},
        {"a button of a strip in a list's last row, cut by the list's edge, over a button below the list",
         R"(<ListView size="300,200" pos="300,300" clip="true"><Panel size="300,170"/>
              <ListView direction="horizontal" size="300,100"><Button picture="grey.png" size="80,80"/></ListView>
            </ListView>
            <Button picture="green.png" size="300,60" pos="300,170"/>)",
         {}},
        {"a button with a fifth of it under a touchable panel",
         R"(<Button picture="grey.png" size="120,60" pos="300,300"/><Panel size="24,60" anchor="left" pos="240,300" touchable="true"/>)",
         {}},
        {"a mail box's list inside its well",
         R"(<Image picture="grey.png" size="760,580" pos="480,320"><Image picture="green.png" y="306" size="700,424"/></Image>
            <ListView size="690,414" y="336" margin="6"><Panel size="672,104" repeat="6"/></ListView>)",
         {}},
        {"a record view whose cells reach onto its well's frame",
         R"(<Image picture="green.png" size="300,300" pos="300,300"/><ListView name="cells" size="308,300" pos="300,300"/>)",
         {},
         cellsInPlace({308, 80}, 6)},
        {"a strip declared to run past the shelf behind it",
         R"(<Image name="shelf" picture="green.png" size="300,100" pos="480,300"/>
            <ListView direction="horizontal" size="360,120" pos="480,300"
                      overlaps="shelf: the cards stand out of the shelf they lie on"><Panel size="120,120" repeat="5"/></ListView>)",
         {}},
        {"a drawer slid off the screen under the panel that it comes out of",
         R"(<Panel size="500,300" anchor="right" pos="150,300"><Text text="Rewards of my rank" anchor="right" pos="490,150"/></Panel>
            <Image picture="grey.png" size="140,400" anchor="left" pos="0,300"/>)",
         {}},
    };
    // A button over part of a scrolling world passes when it stands outside the scroll view, as
    // the player can scroll the building clear of it; in the fault table both buttons move
    // together. The drawer's label ends at x 140, exactly where the panel over it ends, so all of
    // it that is on the screen is hidden on purpose. In the nested strip, the first row of 170
    // leaves 30 of the list's 200 for the row below.
    expectRules(cases);
}

TEST_F(LayoutCheckTest, FindsPicturesAndControlsDrawnOverIconsAndOtherControls) {
    // A disc whose box has clear corners.
    Bitmap disc(16, 16);
    // The centre lies between pixels at 7.5 and the radius is 8. Pixel (0, 7) has 56.25 + 0.25 =
    // 56.5 and is painted; the corner (0, 0) has 112.5 and is left as it was.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if ((x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) <= 64) disc.pixels()[y * 16 + x] = {200, 60, 60};
        }
    }
    disc.save(folder.path() / "disc.png");
    // The disc is drawn at 80, five units to a pixel, with its box starting at 332, while the
    // button ends at 340. They share a square of 8 by 8, less than two pixels of the disc each
    // way, and even pixel (1, 1), at 84.5, is outside the circle. The true overlaps are small too:
    // the crown ends 12 inside the button below it, and the picture at the button's edge covers
    // 10. Being parts of one small widget, or lying whole on a plate, excuses an overlap.
    const std::vector<Case> cases = {
        {"the rankings button over the lord's crown",
         R"(<Image name="crown" picture="green.png" size="110,110" pos="300,300"/>
            <Button picture="grey.png" size="74,74" pos="300,220"/>)",
         {"overlap"}},
        {"a picture over the edge of a button",
         R"(<Button picture="grey.png" size="80,80" pos="300,300"/><Image picture="green.png" size="40,40" pos="350,300"/>)",
         {"overlap"}},
        {"a button over the corner of another",
         R"(<Button picture="grey.png" size="80,80" pos="300,300"/><Button picture="green.png" size="80,80" pos="360,360"/>)",
         {"overlap"}},
        {"a badge on an icon's corner, in one small widget",
         R"(<Panel size="90,90" pos="300,300"><Image picture="grey.png" size="80,80" pos="40,40"/>
              <Image picture="green.png" size="20,20" pos="80,80"/></Panel>)",
         {}},
        {"a badge on an icon's corner that the layout declares",
         R"(<Image name="icon" picture="grey.png" size="80,80" pos="300,300"/>
            <Image picture="green.png" size="20,20" pos="340,340" overlaps="icon: the badge hangs on the icon's corner"/>)",
         {}},
        {"an icon lying whole on its plate",
         R"(<Image picture="grey.png" size="120,120" pos="300,300"/>
            <Image picture="green.png" size="60,60" pos="300,300"/>)",
         {}},
        {"a frame drawn round an icon that shows through its clear middle",
         R"(<Image picture="green.png" size="60,60" pos="300,300"/><Image picture="frame.png" size="100,100" pos="300,300"/>)",
         {}},
        {"a disc whose clear corner crosses the box of a button",
         R"(<Button picture="grey.png" size="80,80" pos="300,300"/><Image picture="disc.png" size="80,80" pos="372,372"/>)",
         {}},
        {"a picture over the edge of a backdrop",
         R"(<Image picture="grey.png" size="400,300" pos="300,300"/>
            <Image picture="green.png" size="60,60" pos="500,300"/>)",
         {}},
        {"a button over a world that scrolls under it",
         R"(<ScrollView size="960,640" anchor="bottom-left" content-size="2000,640" direction="horizontal">
              <Image picture="green.png" size="100,100" pos="330,300"/></ScrollView>
            <Button picture="grey.png" size="60,60" pos="300,300"/>)",
         {}},
    };
    expectRules(cases);
}

TEST_F(LayoutCheckTest, FindsBoxesLeftBare) {
    // A text standing on the list is what tells the player that it is empty. When a picture hides
    // that text the case expects "covered" alone and not "empty" as well, so one cause gives one
    // fault. The list of 60 by 40 is too small to be worth a word.
    const std::vector<Case> cases = {
        {"an empty list", R"(<ListView size="300,200" pos="300,300"/>)", {"empty"}},
        {"an empty list that says so",
         R"(<ListView size="300,200" pos="300,300"/><Text text="No rooms yet" pos="300,300"/>)",
         {}},
        {"a small empty list", R"(<ListView size="60,40" pos="300,300"/>)", {}},
        {"an empty list whose word a panel hides",
         R"(<ListView size="300,200" pos="300,300"/><Text text="No rooms yet" pos="300,300"/>
            <Image picture="grey.png" size="200,100" pos="300,300"/>)",
         {"covered"}},
        {"an empty list whose word a declared seal lies over",
         R"(<ListView size="300,200" pos="300,300"/><Text name="none" text="No rooms yet" pos="300,300"/>
            <Image picture="grey.png" size="200,100" pos="300,300" overlaps="none: a seal stamped on the word"/>)",
         {}},
    };
    expectRules(cases);
}

/// The layout's "mask" says that it dims and shuts the screen drawn before it, as a pop-up's mask does.
void veiled(Panel& layout) {
    // The layout must have a child named "mask". The flag changes nothing in how the mask is drawn
    // or touched here; it is the difference between the first and the third case of the test
    // below.
    layout.child("mask")->state<DeliberateOverlap>() = {.reason = "it dims the sheet", .veil = true};
}

TEST_F(LayoutCheckTest, ReadsAScreensOwnPopUpOverItsMaskAndWhatStandsInFrontOfIt) {
    // A sheet with a pop-up of its own over it, under the screen's top bar.
    const auto sheet = R"(<Button name="slot" picture="grey.png" size="100,100" pos="300,300"/>
        <Text name="level" text="Lv.21" pos="300,240"/>
        <Panel name="mask" fill="#000000c8" size="960,640" pos="480,320" touchable="true"/>
        <Image name="window" picture="grey.png" size="500,400" pos="480,290">
          <Button name="enhance" picture="green.png" size="120,50" pos="50%,60"/>
        </Image>)";
    const auto back_clear =
        std::string(sheet) + R"(<Button name="back" picture="green.png" size="80,40" pos="60,610"/>)";
    const auto back_on_window =
        std::string(sheet) + R"(<Button name="back" picture="green.png" size="80,40" pos="480,150"/>)";
    // A copy, because the sheet itself must stay whole for the other cases.
    auto partly_masked = std::string(sheet);
    // The 14 characters replaced are the attribute with its quotes, and the mask is the one
    // element of that size. Centred on y 320 with a height of 320, the new mask covers y from 160
    // to 480: it still lies over the slot and the level, but no longer shuts the whole screen.
    partly_masked.replace(partly_masked.find(R"(size="960,640")"), 14, R"(size="960,320")");
    // The window starts at (230, 90), so its button at half of 500 and 60 up stands at (480, 150),
    // the very place of the second back button, which is drawn later and takes its taps. The first
    // back button, at y 590 to 630, is above the window's top at 490. It also lies over the mask,
    // yet passes, since it is drawn in front of it.
    const std::vector<Case> cases = {
        {"the sheet beneath the mask", sheet, {}, veiled},
        {"the sheet beneath a mask that leaves half the screen bare",
         partly_masked.c_str(),
         {"covered", "covered"},
         veiled},
        {"the sheet beneath a mask that does not say what it is", sheet, {"covered", "covered"}},
        {"the top bar's button clear of the window", back_clear.c_str(), {}, veiled},
        {"the top bar's button over the window's", back_on_window.c_str(), {"covered"}, veiled},
    };
    expectRules(cases);
}

TEST_F(LayoutCheckTest, ReadsATutorialsShieldAndFingerAsAPlayerDoes) {
    // The target's box on the screen, where the shield's hole belongs.
    const Rect on_target(440, 280, 80, 40);
    // The finger's helper looks up "target", so every screen used in this test must have a child
    // of that name.
    const auto screen = R"(<Button name="back" picture="grey.png" size="80,40" pos="60,600"/>
        <Button name="tab" picture="grey.png" size="100,40" pos="300,80"/>
        <Image name="star" picture="grey.png" size="40,40" pos="540,300"/>
        <Text text="Versus" pos="480,240"/>
        <Button name="target" picture="grey.png" size="80,40" pos="480,300"/>)";
    // The hole follows from the target: centre (480, 300) less half of 80 by 40 gives (440, 280).
    // The hole at 600 spans 600 to 680 and misses the target, which ends at 520, so the player is
    // pointed at something that cannot be tapped. That holds for a plain picture as well as for a
    // button, as the last case shows.
    const std::vector<Case> cases = {
        {"the back button and a tab behind a shield whose finger points at another",
         screen,
         {},
         tutorial({.hole = on_target})},
        {"a finger's ring over the target's neighbours, with no shield", screen, {}, tutorial({})},
        {"a shield whose hole lies beside what it points at",
         screen,
         {"covered"},
         tutorial({.hole = Rect(600, 280, 80, 40)})},
        {"a shield and a finger that do not say what they are",
         screen,
         {"overlap", "covered", "covered", "overlap"},
         tutorial({.hole = on_target, .declared = false})},
        {"a tab behind the shield that a panel covers as well",
         R"(<Button name="tab" picture="grey.png" size="100,40" pos="300,80"/>
            <Panel size="120,60" pos="300,80" touchable="true"/>
            <Button name="target" picture="grey.png" size="80,40" pos="480,300"/>)",
         {"covered"},
         tutorial({.hole = on_target})},
        {"a card that the finger points at, the shield's hole beside it",
         R"(<Image name="target" picture="grey.png" size="80,40" pos="480,300"/>)",
         {"covered"},
         tutorial({.hole = Rect(600, 280, 80, 40)})},
    };
    // A declared shield excuses what it blocks itself and nothing more: the tab under a touchable
    // panel of 120 by 60 is still reported. Without the declarations the same screen gives four
    // faults, and their order in the list is part of what is compared.
    expectRules(cases);
}

}  // namespace
}  // namespace support
