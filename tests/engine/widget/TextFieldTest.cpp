/*
 * Edits a text field by simulated keys, taps and composed input, and compares its stored text, the
 * text it shows and the events it sends. The fixture puts one field of 100 by 50 points in the
 * stage's corner and records its events in order. Typing reaches the field through the stage's
 * input, so a test has to begin editing first, by a tap or by a call.
 */
#include "engine/widget/TextField.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;
using Key = TextInput::Kind;

class TextFieldTest : public PixelTest {
protected:
    TextFieldTest() {
        // Anchored at its corner, the field shares its coordinates with the stage, so taps can be
        // given as places in the field.
        field->onEdit([this](EditEvent event) { events.push_back(event); }).anchor(0, 0);
    }

    // Members are destroyed in reverse order, events before field. Ending the editing here lets
    // the handler record the last event while the vector still exists.
    ~TextFieldTest() override { field->endEditing(); }

    void type(std::string text) { stage.input.type({Key::Insert, std::move(text)}); }
    void press(std::initializer_list<Key> keys) {
        for (const auto key : keys) stage.input.type({key});
    }
    // What the user sees, which can be a placeholder, unfinished composition or dots, where text()
    // gives the stored content.
    std::string shown() const {
        Inspection inspection;
        field->inspect(inspection);
        return inspection.texts.at(0).text;
    }

    Ref<TextField> field = scene->add<TextField>(Size(100, 50));
    std::vector<EditEvent> events;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
    field->text("一二三");
    tap({22, 25});
    type("a");
    // From 一a二三 with the caret after the a: Right and Backspace remove 二, Delete at the start
    // removes 一. Left and Backspace at the start and Delete at the end change nothing and send no
    // event, so with the two typed characters there are four changes.
    press({Key::Right, Key::Backspace, Key::Home, Key::Left, Key::Backspace, Key::Delete, Key::End, Key::Delete});
    type("!");
    press({Key::Return});
    type("ignored");
    EXPECT_EQ(field->text(), "a三!");
    using enum EditEvent;
    EXPECT_THAT(events, ElementsAre(Began, Changed, Changed, Changed, Changed, Return, Ended));
}

TEST_F(TextFieldTest, CompositionShowsButCountsOnlyOnceCommitted) {
    field->placeholder({"name"}).maxLength(2).beginEditing();
    EXPECT_EQ(shown(), "name");
    stage.input.type({Key::Compose, "nihaoma"});
    // During composition these keys neither alter the shown text nor send a Return event.
    press({Key::Backspace, Key::Return});
    EXPECT_EQ(shown(), "nihaoma");
    EXPECT_EQ(field->text(), "");
    type("你好吗");
    stage.input.type({Key::Compose, "x"});
    // Tapping elsewhere ends the editing and drops the uncommitted x. The committed text was cut
    // to two characters.
    tap({500, 500});
    EXPECT_EQ(shown(), "你好");
    EXPECT_THAT(events, ElementsAre(EditEvent::Began, EditEvent::Changed, EditEvent::Ended));
}

TEST_F(TextFieldTest, ModesFilterWhatIsPastedAndHideAPassword) {
    constexpr auto kPasted = "1a\r\n2\x07";
    field->beginEditing();
    type(kPasted);
    // A single line turns the line break into one space and drops the control character; with
    // several lines the break is kept as \n.
    EXPECT_EQ(field->text(), "1a 2");
    EXPECT_EQ(field->multiline(true).text(kPasted).text(), "1a\n2");
    EXPECT_EQ(field->numeric(true).text(), "12");
    field->password(true);
    EXPECT_EQ(shown(), "••");
    EXPECT_EQ(clone(field)->text(), "12");
}

TEST_F(TextFieldTest, ScrollsToKeepTheCaretInViewAndDrawsNothingOutside) {
    field->beginEditing();
    for (const bool multiline : {false, true}) {
        field->multiline(multiline).text("");
        // The caret is inside when cutting its box to the field takes nothing off it. Both loops
        // run this in their step expression, so after each key.
        const auto expect_in_view = [&] {
            const auto caret = field->caretBox();
            EXPECT_NEAR(caret.intersection(Rect(field->size())).width, caret.width, 1e-6);
            EXPECT_NEAR(caret.intersection(Rect(field->size())).height, caret.height, 1e-6);
        };
        for (int i = 0; i < 30; ++i, expect_in_view()) type("■");
        for (int i = 0; i < 30; ++i, expect_in_view()) press({Key::Left});
        draw();
        // The count is taken unclipped first. If clipping then leaves it the same, nothing had
        // been drawn outside the field.
        const int inside = count(kWhite);
        EXPECT_GT(inside, 0);
        field->clips(true);
        draw();
        EXPECT_EQ(count(kWhite), inside);
        field->clips(false);
    }
}

TEST_F(TextFieldTest, AnEmptyFieldsCaretStandsBeforeItsPlaceholder) {
    field->align(Align::Center).placeholder({"a long hint"}).beginEditing();
    const double hint_start = field->caretBox().x;
    // The centred hint is long, so it starts well left of the middle at 50, and the caret stands
    // there rather than in the centre.
    EXPECT_LT(hint_start, field->size().width / 2 - 20);
    type("x");
    EXPECT_NEAR(field->caretBox().x, field->size().width / 2, 10);
    press({Key::Backspace});
    EXPECT_EQ(field->caretBox().x, hint_start);
}

TEST_F(TextFieldTest, LeavingTheStageEndsTheEditing) {
    const Kept<TextField> kept = field;
    field->beginEditing();
    field->removeFromParent();
    // Coming back to the scene does not resume the editing, and the events show a single end.
    scene->addChild(field);
    EXPECT_FALSE(field->editing());
    EXPECT_THAT(events, ElementsAre(EditEvent::Began, EditEvent::Ended));
}

}  // namespace
}  // namespace engine
