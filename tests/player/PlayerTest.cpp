/*
 * Drives a real stage through a Player or a Script and checks which buttons were clicked, why an
 * action is refused and what makes a snapshot fail. show() writes a small layout into the test's
 * folder, loads it and hooks its buttons up to clicks; run() feeds script text to the same player
 * and returns what was printed. Failures are thrown, so the tests wrap an action in a lambda and
 * match the message. show() does not empty clicks, so they add up over the layouts that one test
 * shows.
 */
#include <sstream>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "tests/support/player/Player.h"
#include "tests/support/player/Screen.h"
#include "tests/support/player/Script.h"
#include "tests/support/stage/PixelTest.h"

namespace support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class PlayerTest : public PixelTest {
protected:
    /// Shows a layout whose buttons record their clicks by tag.
    Ref<Panel> show(const std::string& body) {
        // A new name for each call lets one test show several layouts without writing over a file
        // that it has already loaded.
        const auto name = fmt::format("Case{}.xml", ++files);
        writeFileAtomically(folder.path() / name, "<Layout><Style name='Button' size='100,40'/>" + body + "</Layout>");
        // Takes the previous case away, so that its nodes neither cover the new ones nor answer to
        // the same names.
        scene->removeAllChildren();
        const auto root = loadLayout(name);
        root->addTo(scene);
        for (const auto& node : screen::nodes()) {
            const auto button = node.as<Button>();
            // A button that takes no touches gets no handler and stays as the layout made it.
            if (!button || !button->touchable()) continue;
            button->onTouch([this](const TouchEvent& event) {
                // A touch reports several phases; recording its end alone gives one entry for each
                // tap.
                if (event.phase == TouchPhase::Ended) clicks.push_back(event.sender->tag());
            });
        }
        return root;
    }

    // The name given to the script heads its failures, as in "script:2: ". When a command fails,
    // the exception leaves this method and the text printed so far is lost.
    std::string run(const std::string& text) {
        std::istringstream lines(text);
        std::ostringstream out;
        Script(player, out).run(lines, "script");
        return out.str();
    }

    // The player lets time pass by calling the lambda, one frame at a time. Its patience of 3 has
    // to outlast the delay of 2 after which the mask goes in the test of covers. Snapshots land in
    // the test's own folder.
    Player player{[this] { wait(kFrame); }, {.patience = 3, .screens = folder.path()}};
    std::vector<int> clicks;
    int files = 0;
};

TEST_F(PlayerTest, TapsTheFrontmostNodeByPathIndexOrText) {
    show(R"(<Panel name="box"><Panel name="inner">
              <Button name="ok" tag="1" text="确  定"/><Text x="200" text="3/10"/></Panel></Panel>
            <Button name="ok" tag="2" y="100"/><Button tag="3" x="680" z="-1"/>
            <ListView name="list" size="100,200" x="100"><Button name="row{i}" repeat="4..6" tag="{i}" text="Go"/></ListView>)");
    // Both buttons named ok match the first tap and the later one, 2, is in front; a path singles
    // out 1. The text matches although the layout has spaces inside it. The label "3/10" records
    // nothing itself, so its tap falls through to button 3, which z="-1" puts behind it. Rows are
    // counted from zero: #0 is tagged 4, so #2 is tagged 6.
    player.tap("ok").tap("inner/ok").tap("box/ok").tap("确定").tap("3/10").tap("Go").tap("list/#2");
    EXPECT_THAT(clicks, ElementsAre(2, 1, 1, 1, 3, 4, 6));
}

TEST_F(PlayerTest, SaysWhyATapIsImpossible) {
    // For x='1011', half the button's width of 100 still leaves 961, past the stage's 960. In the
    // last case the panel behind would take the touch, yet the reason has to name the disabled
    // button rather than a cover.
    const std::pair<const char*, const char*> cases[] = {
        {"<Button name='ok' visible='false'/>", "\"ok\" is not shown"},
        {"<Button name='ok' x='1011'/>", "ok is off-screen"},
        {"<Panel size='9,9' clip='true'><Button name='ok' x='200'/></Panel>", "ok is clipped away"},
        {"<Button name='ok'/><Panel name='mask' size='200,200' touchable='true'/>",
         "is covered by <Layer>/<Panel>/mask"},
        {"<Panel size='200,200' touchable='true'><Button name='ok' enabled='false'/></Panel>", "ok takes no touches"},
    };
    for (const auto& [xml, reason] : cases) {
        show(xml);
        EXPECT_THAT([&] { player.tap("ok"); }, failsWith(reason));
    }
    // A refused tap must not have reached a handler on the way.
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(PlayerTest, WaitsForACoverToGoAndAimsAroundOneThatStays) {
    // The badge hides the middle 60 of the button's 100 and its full height, which leaves a strip
    // of 20 at either end to aim at. A tap on the badge would record a tag other than 1.
    const auto root = show(R"(<Button name="ok" tag="1"/><Button name="badge" size="60,60"/>
                              <Panel name="mask" size="100%,100%" touchable="true"/>)");
    root->child("mask")->run(act::sequence({act::delay(2), act::remove()}));
    player.tap("ok");
    EXPECT_THAT(clicks, ElementsAre(1));
}

TEST_F(PlayerTest, TurnsPagesAndScrollsNestedListsToItsTarget) {
    // The list is the third page, after two panels. Sixty buttons of height 40 put the inner list
    // about 2400 down in a view of 300, and that list shows three of its twenty buttons at a time.
    // So far17 takes a page turn and a scroll in both directions, and far1 a scroll back.
    show(R"(<PageView size="400,300"><Panel repeat="2"/>
              <ListView><Button repeat="60"/>
                <ListView direction="horizontal" size="300,40"><Button name="far{i}" tag="{i}" repeat="20"/></ListView>
                <Button name="last" tag="99"/></ListView></PageView>)");
    player.tap("far17").tap("last").tap("far1");
    EXPECT_THAT(clicks, ElementsAre(17, 99, 1));
}

TEST_F(PlayerTest, ASnapshotIsWrittenAndFailsOnWhatAPlayerWouldFrownAt) {
    const CapturedLog quiet;
    const std::pair<const char*, const char*> cases[] = {
        {"<Image picture='nowhere.png'/>", "the picture nowhere.png is missing"},
        {"<Text text='Pay $num coins'/>", "has an unfilled name"},
        {"<Button text='&lt;g>Buy'/>", "shows raw markup"},
        {"<Text size='30,14' text='Much too long for this box'/>", "is cut off by its box"},
        {"<Text text='Buy 金币'/>", "is not translated"},
    };
    for (const auto& [xml, fault] : cases) {
        show(xml);
        EXPECT_THAT([&] { player.snapshot("faulty"); }, failsWith(fault));
    }
    // The picture is written even when the snapshot fails, so that the fault can be looked at.
    EXPECT_EQ(Bitmap::measure(folder.path() / "faulty.png"), Size(960, 640));
    // Near misses that have to pass: a dollar sign before a digit is a price and no unfilled name,
    // a lone < or > is no markup, and a hidden text is not judged.
    show("<Text text='$4.99 if 1 &lt; 2 or 3 > 2'/><Text text='$hidden' visible='false'/><Text text='玩家'/>");
    player.accept("玩家").snapshot("sound");
}

TEST_F(PlayerTest, ASnapshotFailsOnAFaultOfTheLayoutUnlessItsOwnPairIsAccepted) {
    const CapturedLog quiet;
    // Gives the snapshot the screen whose layout it judges; the overlaps below are found in it.
    player.options.screen_in_front = [this] { return Ref<Node>(scene); };
    const auto overlapping = [this] {
        // Without an x the price stands in the middle of the box of 300, so the count at 170 runs
        // into it, while the label lies clear of both.
        show(
            "<Panel name='box' size='300,100'><Text name='price' text='Price 20'/>"
            "<Text name='count' text='Count 40' x='170'/></Panel><Text name='label' text='Further words' y='100'/>");
    };
    // The pairs accepted before the snapshot, by name or the end of a path, and whether it then passes.
    const struct {
        const char* what;
        std::vector<layout::Accepted> accepted;
        bool passes;
    } cases[] = {
        {"nothing accepted", {}, false},
        {"another pair", {{"price", "label", "they never meet"}}, false},
        {"one of the two with a third", {{"count", "label", "the count hangs under the label"}}, false},
        {"the pair", {{"price", "count", "the count stands on the price's tag"}}, true},
        {"the pair the other way round, by the end of a path", {{"count", "box/price", "the same tag"}}, true},
    };
    for (const auto& [what, accepted, passes] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from a freshly loaded layout, and the name in SCOPED_TRACE tells which
        // one failed.
        overlapping();
        for (const auto& [one, other, why] : accepted) player.accept(one, other, why);
        if (passes) {
            EXPECT_NO_THROW(player.snapshot("overlapping"));
        } else {
            EXPECT_THAT([&] { player.snapshot("overlapping"); },
                        failsWith("Layer: overlap: <Layer>/<Panel>/box/count \"Count 40\" runs into "));
        }
    }
    // An acceptance is for the snapshot beside it alone.
    player.accept("price", "count", "for the next one").snapshot("overlapping");
    // The same layout is still on show; the snapshot before has used the acceptance up.
    EXPECT_THAT([&] { player.snapshot("overlapping"); }, failsWith("overlap: "));
    EXPECT_THAT([&] { player.accept("price", "count", ""); }, failsWith("says why"));
}

TEST_F(PlayerTest, AScriptIsFollowedUpToItsFirstFailure) {
    show("<TextField name='input' text='old' y='100'/><Button name='ok' tag='1' text='Go on'/>");
    // The comment and the blank line are passed over, quotes keep two words together, and typing
    // replaces the old text instead of adding to it.
    const auto printed =
        run("# A comment\n\ntype input \"two words\"\n expect input \"two words\"\ntap ok\ntap 480 320\ntree\n"
            "tap-if ok\ntap-if prize");
    // The position is the lower corner and not the middle: 480 - 50 = 430 and 320 - 20 = 300,
    // which is why the tap at 480 320 hits the button.
    EXPECT_THAT(printed, HasSubstr("ok<Button> 430,300 100x40 touchable \"Go on\""));
    // The three clicks come from the name, the position and tap-if ok; tap-if prize finds nothing
    // and is no failure.
    EXPECT_THAT(clicks, ElementsAre(1, 1, 1));

    const std::pair<const char*, const char*> cases[] = {
        {"expect ok Go", "ok says \"Go on\", not \"Go\""}, {"gone ok", "ok is still shown"},
        {"type ok words", "\"ok\" takes no text"},         {"wait soon", "\"soon\" is no number"},
        {"hold ok", "expected hold TARGET SECONDS"},       {"jump", "unknown command jump"},
    };
    for (const auto& [line, problem] : cases) {
        // The harmless first line puts the faulty command on the second, which proves that the
        // reported number is counted and not fixed.
        EXPECT_THAT([&] { run(std::string("wait 1\n") + line); },
                    testing::AllOf(failsWith("script:2: "), failsWith(problem)));
    }
}

}  // namespace
}  // namespace support
