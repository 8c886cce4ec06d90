/*
 * Folds and unfolds a row and a column of buttons around one corner button. setUp must come first,
 * as it supplies the nodes and lists that everything else works on. Opening and closing both go
 * through turn, which records the state and stops running motion, and then through unfold or fold
 * for each button. The open state is also written to the city memory, from which the next setUp
 * restores it.
 */
#include "app/module/main/Switcher.h"

#include "app/global/CommManager.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/module/main/CityMemory.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr int kFoldTag = 7101;
constexpr int kFirstOpeningTag = 7102;
constexpr double kFirstOpeningDelay = 0.5;
constexpr double kFoldSeconds = 0.2;
constexpr double kBarLead = 0.1;

constexpr double kMargin = 3;
constexpr double kOpenAngle = 90;
constexpr double kRowGap = 15;
constexpr double kRowLift = 7;
constexpr double kColumnGap = 18;

}  // namespace

void Switcher::setUp(Ref<Node> main_node, Buttons row_buttons, Buttons column_buttons) {
    img_switcher = main_node->child<Widget>("img_switcher");
    bar = main_node->child("panel_switcher/panel_bar/bar");
    row = std::move(row_buttons);
    column = std::move(column_buttons);

    helper::layout::align(img_switcher, "lb", {kMargin, kMargin});
    // The panel takes the button's position, so the button has to be aligned first.
    main_node->child("panel_switcher")->pos(img_switcher->pos());
    img_switcher->onTouch(owned(this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) onClick();
    }));

    auto& memory = state::comm().memory<CityMemory>();
    const bool was_open = memory.is_switcher_open;
    // Opening first places every button, including the column's first, which closing never
    // touches. Both calls overwrite the remembered state, so it is read before them and put back
    // after.
    openSwitcher(true);
    if (memory.is_first_in || !was_open) closeSwitcher(true);
    memory.is_switcher_open = was_open;
    if (memory.is_first_in) {
        img_switcher->perform(owned(this, [this] { openSwitcher(); }), kFirstOpeningDelay, {.tag = kFirstOpeningTag});
    }
}

void Switcher::onClick() {
    helper::music::playSound("main_button");
    is_open ? closeSwitcher() : openSwitcher();
}

void Switcher::openWithin(double seconds) {
    // The pending first opening takes 0.5 seconds of waiting and 0.2 of motion. With one second
    // allowed it is left to run; with 0.5 the buttons are placed at once.
    const bool opens_in_time = img_switcher->acting(kFirstOpeningTag) && seconds > kFirstOpeningDelay + kFoldSeconds;
    if (!is_open && !opens_in_time) openSwitcher(true);
}

void Switcher::openSwitcher(bool at_once) {
    turn(true, at_once);
    const Vec2 bar_place{0, bar->parent()->size().height / 2};
    at_once ? bar->pos(bar_place) : bar->run(act::moveTo(kBarLead, bar_place));

    // Not from its box, which is larger while it turns.
    const Vec2 middle = img_switcher->pos();
    // The edge runs along the buttons. From x = 63, a button 80 wide moves it to 63 + 15 + 80 =
    // 158 and has its middle at 118.
    Vec2 edge = middle + img_switcher->size().center();
    for (const auto& button : row) {
        edge.x += kRowGap + button->size().width;
        unfold(button, {edge.x - button->size().width / 2, middle.y + kRowLift}, at_once);
    }
    for (const auto& button : column) {
        edge.y += kColumnGap + button->size().height;
        unfold(button, {middle.x, edge.y - button->size().height / 2}, at_once || button == column.front());
    }
}

void Switcher::closeSwitcher(bool at_once) {
    turn(false, at_once);
    // The bar waits 0.1 seconds and then slides left by its own width, so it finishes after the
    // buttons. On opening it arrives before them.
    const Vec2 bar_place{-bar->size().width, bar->py()};
    at_once ? bar->pos(bar_place)
            : bar->run(act::sequence({act::delay(kBarLead), act::moveTo(kFoldSeconds, bar_place)}));

    for (const auto& button : row) fold(button, at_once);
    for (const auto& button : column) {
        if (button != column.front()) fold(button, at_once);
    }
}

void Switcher::turn(bool open, bool at_once) {
    is_open = open;
    state::comm().memory<CityMemory>().is_switcher_open = open;
    bar->stop();
    img_switcher->stop();
    const double angle = open ? kOpenAngle : 0;
    at_once ? img_switcher->rotation(angle) : img_switcher->run(act::rotateTo(kFoldSeconds, angle));
}

void Switcher::unfold(Ref<Node> button, Vec2 place, bool at_once) const {
    // Stops a fold still under way, whose last action would otherwise hide the button just shown.
    button->stop(kFoldTag).show();
    at_once ? button->pos(place) : button->run(act::moveTo(kFoldSeconds, place), kFoldTag);
}

void Switcher::fold(Ref<Node> button, bool at_once) const {
    const Vec2 place = img_switcher->pos() + Vec2(0, kRowLift);
    button->stop(kFoldTag);
    at_once ? button->pos(place).hide()
            : button->run(act::sequence({act::moveTo(kFoldSeconds, place), act::hide()}), kFoldTag);
}

}  // namespace korvane
