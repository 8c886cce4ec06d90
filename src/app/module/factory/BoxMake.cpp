/*
 * Lets the player choose how much of each of four ores goes into a box, and sends the choice for
 * one line. `amounts` holds the choice; dragging, typing and the make log each change it and then
 * call `showAmount`, which brings digits, column, marker and text field into line. Typing is found
 * by comparing each field with `last_read`, so whoever writes to a field must update that copy as
 * well. An accepted make goes into the session's factory record and closes the pop-up.
 */
#include "app/module/factory/BoxMake.h"

#include <algorithm>
#include <charconv>

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/FactoryManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/factory/BoxAmounts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace korvane {
namespace {

using namespace box_amounts;

constexpr int kMaskOpacity = 200;
// The fields are polled, so a typed number can be up to this many seconds older than `amounts`;
// the buttons that need the newest text call `readInputs` themselves.
constexpr double kReadPeriod = 0.1;
constexpr double kSpotDelay = 0.5;
constexpr int kGuideBoxes = 158;
constexpr double kBelowCentre = 40;

// The same order as in `amounts` and in the columns: entry 0 belongs to column 1.
std::array<int, 4> stock() {
    const auto& player = state::player();
    return {player.factory_gold(), player.factory_crystal(), player.factory_copper(), player.factory_iron()};
}

// Builds the path of a part in one ore's column: column 2 with `num_3` gives `bg/move_2/num_3`.
std::string column(int index, std::string_view part) {
    return fmt::format("bg/move_{}/{}", index, part);
}

}  // namespace

BoxMake::BoxMake(BoxMakeArgs given)
    : PopupLayer({.opacity = kMaskOpacity}),
      args(std::move(given)),
      make(this, GameCmd_pb::FACTORY_MAKE_BOX, &BoxMake::onMade) {
    name("BoxMake");
    root = Layouts::loadJson(*this, "BoxChoose.csb");
    root->pos(root->pos() - Vec2{0, kBelowCentre});
    for (int index = 1; index <= 4; ++index) {
        // Each ore's column is named after the mine that makes it.
        root->child<Text>(column(index, "name"))->text(LANG(fmt::format("FACTORY_BUILD_NAME_{}", index + 1)));
        // The field takes the typing over the digits, which show what it becomes.
        root->child(column(index, "edit_box"))->opacity(0);
        root->child(column(index, "panel"))->clips(true);
        root->child<Widget>(column(index, "panel_touch"))->onTouch([this, index](const TouchEvent& touch) {
            onDrag(index, touch);
        });
        // Besides drawing the starting amount, this fills `last_read`, so the first poll does not
        // take the field's own text for typing.
        showAmount(index);
    }
    root->child<Widget>("bg/bt_1")->onTouch(ClickServices::commClickHandler(this, [this] {
        // Text typed since the last poll is taken in before the log opens. An entry chosen there
        // comes back through `setNeedNum` and replaces all four amounts.
        readInputs();
        Router::openPopup(BoxLogArgs{.on_use = handler(this, &BoxMake::setNeedNum)});
    }));
    root->child<Widget>("bg/bt_3")->onTouch(ClickServices::commCloseHandler(this));
    root->child<Widget>("bg/bt_2")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> pressed) {
        // Without this read, a number typed just before the press would be missing from the
        // request.
        readInputs();
        LogicMsg_pb::FactoryMakeBoxReq wish;
        wish.set_line_index(args.line_index);
        wish.set_gold(amounts[0]);
        wish.set_crystal(amounts[1]);
        wish.set_copper(amounts[2]);
        wish.set_iron(amounts[3]);
        make.send(wish, {}, pressed);
    }));
}

void BoxMake::onEnter() {
    PopupLayer::onEnter();
    reading = runtime().scheduler.every(this, kReadPeriod, [this] { readInputs(); });
    auto& guide = state::guide();
    if (guide.checkGuide(kGuideBoxes) == kGuideBoxes) {
        // During this guide step the amounts are set to the least, whatever was shown before, and
        // the mask then points at the make button.
        setNeedNum({kLeast, kLeast, kLeast, kLeast});
        guide.makeMask(*this, root->child("bg/bt_2"), {.delay = kSpotDelay, .is_last = true});
    }
}

void BoxMake::onMade(const LogicMsg_pb::FactoryInfo& info) {
    // The box screen follows the record, which the answer carries whole.
    state::factory().setData(info);
    // This comes last, since the pop-up may not outlive its removal.
    removeFromParent();
}

void BoxMake::setNeedNum(const std::array<int, 4>& given) {
    amounts = given;
    for (int index = 1; index <= 4; ++index) showAmount(index);
}

// The one place that turns an amount into its picture. It reads `amounts` and never changes it;
// the limit on the field's text applies to that text alone.
void BoxMake::showAmount(int index) {
    const int amount = amounts[index - 1];
    const auto shown = digits(amount);
    for (int digit = 1; digit <= 4; ++digit) {
        root->child<Text>(column(index, fmt::format("num_{}", digit)))->text(std::to_string(shown[digit - 1]));
    }
    const double height = fillHeight(amount);
    const auto fill = root->child(column(index, "panel"));
    fill->size(fill->size().width, height);
    const auto marker = root->child(column(index, "line_in"));
    // The marker sits on the top edge of the fill, so it has to be placed from the new height.
    marker->pos(marker->pos().x, fill->pos().y + height);
    const auto text = std::to_string(std::min(amount, kMost));
    last_read[index - 1] = text;
    root->child<TextField>(column(index, "edit_box"))->text(text);
}

// Turns the height of the finger into an amount, stopping where the player's stock ends. The touch
// is first held within the column's range, so a finger that slides off the end still counts as the
// end. The message waits for the release, as it would otherwise come up with every move along the
// top.
void BoxMake::onDrag(int index, const TouchEvent& touch) {
    const auto area = root->child(column(index, "panel_touch"));
    const double height = std::clamp(area->toLocal(touch.pos).y, kLowest, kHighest);
    const double top = fillHeight(cap(stock()[index - 1]));
    amounts[index - 1] = amountAt(std::min(height, top));
    showAmount(index);
    if (touch.phase == TouchPhase::Ended && height >= top) helper::pop::message(LANG("FACTORY_USE_MAX"));
}

void BoxMake::readInputs() {
    const auto held = stock();
    for (int index = 1; index <= 4; ++index) {
        const auto text = root->child<TextField>(column(index, "edit_box"))->text();
        // Unchanged text is left alone; otherwise a dragged amount would be read back and worked
        // out again ten times a second.
        if (text == last_read[index - 1]) continue;
        // Noted before parsing, so text that is no number is tried once and not at every poll.
        last_read[index - 1] = text;
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a number that fits an int. An empty field, `12a` or a number with
        // too many digits leaves the amount as it was.
        if (error != std::errc{} || end != text.data() + text.size()) continue;
        amounts[index - 1] = typed(number, held[index - 1]);
        // `showAmount` writes the accepted amount into the field, which would get in the way of
        // typing: whoever wants 500 has first typed 5, and would see it replaced at once. The
        // typed text is therefore saved and put back, in the field and in `last_read` alike.
        const auto kept = last_read[index - 1];
        showAmount(index);
        // The field keeps what was typed until it is typed again.
        root->child<TextField>(column(index, "edit_box"))->text(kept);
        last_read[index - 1] = kept;
    }
}

}  // namespace korvane
