#include <sstream>

#include "engine/widget/Button.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ScrollView.h"
#include "tests/support/player/Monkey.h"
#include "tests/support/stage/StageTest.h"

namespace support {
namespace {

using namespace engine;

/// A row of buttons, each of which shows or hides a further one.
class MonkeyTest : public StageTest {
protected:
    MonkeyTest() {
        for (int index = 0; index < 4; ++index) {
            const auto button = make<Button>();
            button->size({100, 40}).pos({100.0 + 200 * index, 300}).addTo(scene);
            button->onTouch([this, index](const TouchEvent& event) {
                if (event.phase != TouchPhase::Ended) return;
                clicks.push_back(index);
                if (answering) extra->visible(!extra->visible());
                if (broken) fail("broken");
                if (typing) director().input.focus(typing);
            });
        }
        extra->size({100, 40}).pos({100, 100}).touchable(true).addTo(scene);
    }

    std::string play(std::uint64_t seed) {
        clicks.clear();
        extra->visible(true);
        std::ostringstream transcript;
        Monkey(script, seed, transcript).play(200);
        return transcript.str();
    }

    std::ostringstream out;
    Player player{[this] {
        wait(kFrame);
        if (!errors.take().empty()) fail("a handler threw");
    }};
    Script script{player, out};
    Ref<Panel> extra = make<Panel>();
    std::vector<int> clicks;
    bool answering = true;
    bool broken = false;
    /// A field that takes the keyboard's focus back at every tap and ignores what is typed.
    Ref<Node> typing;
};

TEST_F(MonkeyTest, ItsSeedAndItsTranscriptBothRepeatARun) {
    const auto transcript = play(1);
    const auto first_clicks = clicks;
    EXPECT_THAT(first_clicks, testing::IsSupersetOf({0, 1, 2, 3}));
    EXPECT_NE(play(2), transcript);
    EXPECT_EQ(play(1), transcript);

    clicks.clear();
    std::istringstream lines(transcript);
    script.run(lines, "transcript");
    EXPECT_EQ(clicks, first_clicks);
}

TEST_F(MonkeyTest, FailsOnAScreenThatIgnoresItAndOnAHandlerThatThrows) {
    answering = false;
    EXPECT_THAT([&] { play(7); }, testing::AllOf(failsWith("monkey 7, step"), failsWith("taken no input for 30 s")));
    // Nor does a field that keeps the keyboard's focus, whatever is typed, hold it typing for ever.
    typing = make<Panel>();
    typing->size({300, 40}).pos({500, 500}).addTo(scene);
    director().input.focus(typing);
    EXPECT_THAT([&] { play(9); }, failsWith("taken no input for 30 s"));
    typing = nullptr;
    director().input.focus(nullptr);
    broken = true;
    EXPECT_THAT([&] { play(8); }, testing::AllOf(failsWith("monkey 8, step"), failsWith("a handler threw")));
}

TEST_F(MonkeyTest, ScrollsToAControlThatLiesOutOfSight) {
    const auto map = make<ScrollView>();
    map->direction(ScrollView::Direction::Horizontal).contentSize({3000, 200}).size({1000, 200}).pos({0, 400});
    map->addTo(scene);
    bool reached = false;
    const auto far = make<Button>();
    far->size({100, 100}).pos({2800, 50}).addTo(*map);
    far->onTouch([&](const TouchEvent& event) { reached = reached || event.phase == TouchPhase::Ended; });
    std::ostringstream transcript;
    Monkey(script, 5, transcript).play(500);
    EXPECT_TRUE(reached);
}

TEST_F(MonkeyTest, CountsTheScreensThatItEnteredByClassOrByName) {
    extra->name("Extra");
    std::ostringstream transcript;
    Monkey monkey(script, 3, transcript);
    monkey.watch({"Button", "Extra", "Nowhere"});
    monkey.play(50);
    std::ostringstream report;
    monkey.report(report, true);
    EXPECT_EQ(report.str(), "# reached 2 of 3 screens\n#   never reached: Nowhere\n");
}

// Its four buttons and the extra one are worn after a few dozen acts; from then on it mostly looks for a way out.
TEST_F(MonkeyTest, PressesBackOftenOnceEveryControlOfTheScreenIsWellWorn) {
    const auto backs = [](const std::string& transcript) {
        int count = 0;
        for (std::size_t at = transcript.find("\nback\n"); at != std::string::npos;
             at = transcript.find("\nback\n", at + 1)) {
            ++count;
        }
        return count;
    };
    std::ostringstream early;
    Monkey(script, 6, early).play(40);
    std::ostringstream late;
    Monkey monkey(script, 6, late);
    monkey.play(400);
    EXPECT_LE(backs(early.str()), 3);
    EXPECT_GE(backs(late.str()), 30);
}

// Here the back key asks whether to quit; once it has seen that, the monkey leaves the key alone.
TEST_F(MonkeyTest, SeldomPressesBackOnceBackHasAskedItSomething) {
    const auto question = make<Panel>();
    question->size({300, 200}).pos({330, 220}).touchable(true).visible(false).addTo(scene);
    const auto answer = make<Button>();
    answer->size({100, 40}).pos({100, 80}).addTo(*question);
    answer->onTouch([&](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) question->visible(false);
    });
    int asked = 0;
    director().input.back_pressed.connect(scene.get(), [&] {
        ++asked;
        question->visible(true);
    });
    std::ostringstream transcript;
    Monkey(script, 6, transcript).play(400);
    EXPECT_GE(asked, 1);
    EXPECT_LE(asked, 8);
    // Long after every control is worn out, still seldom: each question may be one whether to quit, and each quit a
    // fresh start of the game.
    Monkey(script, 6, transcript).play(3000);
    EXPECT_LE(asked, 20);
}

TEST_F(MonkeyTest, PlaysItsOpeningAgainWhenTheGameStartsAfresh) {
    int openings = 0;
    script.define("open", [&](const Script::Arguments&) { ++openings; });
    std::ostringstream transcript;
    Monkey monkey(script, 4, transcript);
    monkey.opening = {"open"};
    int step = 0;
    monkey.restarted = [&] { return ++step == 20 || step == 40; };
    monkey.play(100);
    EXPECT_EQ(openings, 2);
    EXPECT_THAT(transcript.str(), testing::HasSubstr("\nopen\n"));
}

}  // namespace
}  // namespace support
