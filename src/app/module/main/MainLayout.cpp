/*
 * Places the city's buttons, wires their clicks and adds their lights. The constructor collects
 * the buttons in four groups and drops what the edition lacks; baseLayout then hands the main and
 * left groups to the switcher and lays out the right columns and the top row. rightLayout and
 * topLayout can run again whenever buttons appear or go: each filters its group by gate and
 * visibility, so the rest close up. The marks set here also bind EventButtons, which shows and
 * hides some of the same buttons.
 */
#include "app/module/main/MainLayout.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/main/EventButtons.h"
#include "app/module/main/MainActions.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

using helper::component::addAnimation;
using helper::layout::align;

constexpr double kTopMargin = 62;
constexpr double kColumnMargin = 20;
constexpr double kRowMargin = 100;
constexpr double kGap = 5;
/// A column ends when fewer button heights than this are left below it.
constexpr double kLeastRoom = 1.5;
constexpr Vec2 kTickerOffset{50, -5};

// Lets place stop a flight without touching other actions on the button.
constexpr int kFlightTag = 7103;
constexpr double kFlight = 200;

struct Gate {
    std::string_view button;
    std::optional<Module> feature;
    /// The server's switch, if there is one.
    std::string_view function;
};

constexpr Gate module_names[] = {
    {"img_vip_priority", {}, "CHARGE"},
    {"img_one_yuan", {}, "CHARGE"},
    {"img_first_pay", {}, "CHARGE"},
    {"img_day7", Module::SEVEN_DAY, {}},
    {"img_welfare", Module::SIGN_IN, "REWRDS"},
    {"img_activity", {}, "ACTIVITY"},
    {"img_treasure", Module::MONEY_BOX, "TREASURE"},
};

// A button without a row is open. With a row, either the module or the server's switch is enough
// to close it.
bool isClosed(const Node& button) {
    const auto gate = std::ranges::find(module_names, button.name(), &Gate::button);
    if (gate == std::end(module_names)) return false;
    return !FeatureGates::isModuleOpen(gate->feature, true) ||
           (!gate->function.empty() && FeatureGates::isFunctionClose(gate->function));
}

/// Hides those of a group whose gate is closed, and gives the ones that still show.
Switcher::Buttons passGates(Switcher::Buttons group) {
    // This only hides; a button hidden here is not shown again by a later layout, even if its gate
    // has opened since.
    for (const auto& button : group) {
        if (isClosed(*button)) button->hide();
    }
    // Also drops buttons hidden elsewhere, such as those of activities that are off, so they take
    // up no room. The group is a copy, and the member list stays whole for the next layout.
    std::erase_if(group, [](const auto& button) { return !button->visible(); });
    return group;
}

/// `turn` counts from 1.
void flyIn(Node& button, Vec2 from, int turn) {
    // The present position is the goal, so the button must have been placed before it flies.
    const auto place = button.pos();
    button.pos(place + from).opacity(0);
    // The fade takes no time: it makes the button visible just as it sets off. The third button
    // waits 0.8 seconds, moves for 0.3 and has settled after 1.1.
    button.run(act::sequence(
                   {act::delay(0.5 + 0.1 * turn), act::fadeIn(0), act::ease(act::moveTo(0.3, place), easing::backOut)}),
               kFlightTag);
}

}  // namespace

// The order of the names is the order of the layout: the right group runs from top to bottom, the
// top group from right to left.
MainLayout::MainLayout(Ref<Node> main_node)
    : main_node(std::move(main_node)),
      main_buttons(buttons({"img_hero", "img_gun", "img_carrier", "img_medal", "img_pet", "img_bag", "img_mission"})),
      left_buttons(buttons({"img_chat", "img_mail", "img_friend", "img_assist", "img_arms"})),
      right_buttons(buttons(
          {"img_activity", "img_treasure", "img_welfare", "img_battle_activity", "img_pass_design", "img_gun_design"})),
      top_buttons(buttons({"img_day7", "img_vip_priority", "img_first_pay", "img_one_yuan", "img_military_box",
                           "img_time_box", "img_ticket", "img_gift", "img_talent_box"})) {
    // Needs the filled groups, and has to be done before baseLayout passes two of them to the
    // switcher.
    applyEdition();
}

MainLayout::Buttons MainLayout::buttons(std::initializer_list<std::string_view> names) const {
    Buttons found;
    for (const auto name : names) found.push_back(main_node->child<Widget>(name));
    return found;
}

void MainLayout::applyEdition() {
    const auto leaveOut = [this](std::initializer_list<std::string_view> names) {
        for (const auto& button : buttons(names)) {
            // The mark is what keeps EventButtons from showing the button again; hiding alone
            // would last only until its next update.
            button->hide().state<ButtonMarks>().hide_always = true;
            // The switcher gets these two groups as they are, so the button has to leave them. The
            // right and top groups may keep it, since passGates skips what is hidden.
            std::erase(main_buttons, button);
            std::erase(left_buttons, button);
        }
    };
    const auto& game = config().game;
    if (!game.MEDAL_OPEN) leaveOut({"img_medal"});
    if (!game.PET_OPEN) leaveOut({"img_pet"});
    if (!game.TALENT_BOX_OPEN) leaveOut({"img_talent_box"});
    if (game.VERSION_VERIFY || config().platform != Platform::Desktop) leaveOut({"img_pass_design", "img_gun_design"});
    if (game.VERSION_VERIFY) {
        leaveOut(
            {"img_assist", "img_day7", "img_first_pay", "img_one_yuan", "img_activity", "img_treasure", "img_welfare"});
    }
}

void MainLayout::baseLayout() {
    placeFixedButtons();
    addLights();
    switcher.setUp(main_node, main_buttons, left_buttons);
    for (const auto* group : {&left_buttons, &main_buttons, &right_buttons, &top_buttons}) {
        // One handler serves all four groups, because the button's name decides what opens.
        for (const auto& button : *group) button->onTouch(ClickServices::commClickHandler(this, onMainButton));
    }
    // Reads where img_chat stands now, so it must come after the steps that may move that button.
    // The strip starts out invisible.
    main_node->child("img_chat_bg")->pos(main_node->child("img_chat")->pos() + kTickerOffset).opacity(0);
    rightLayout();
    topLayout();
}

void MainLayout::placeFixedButtons() {
    const auto bottom = main_node->child("img_bottom_bg");
    // Stretched to the full width of the city, with the height of the layout kept.
    bottom->size(main_node->size().width, bottom->size().height);
    align(bottom, "lb", {0, 0});
    align(main_node->child("panel_avator"), "lt", {0, 0});
    align(main_node->child("img_target"), "rb", {10, 130});
    const auto pass = align(main_node->child("img_pass"), "rb", {10, 5});
    // The 25 is the first button's margin of 10 plus a gap of 15: if img_pass is 160 wide, this
    // one stands 185 from the right edge.
    align(main_node->child("img_trial"), "rb", {pass->size().width + 25, 5});
    for (const auto& button : buttons({"panel_avator/img_avator", "img_target", "img_pass", "img_trial"})) {
        button->onTouch(ClickServices::tintClickHandler(this, onMainButton));
    }
}

void MainLayout::addLights() const {
    addAnimation(main_node->child("img_hero"), "icon_hero", {.offset = {9, 2}, .z = -1});
    addAnimation(main_node->child("img_mission"), "icon_mission", {.offset = {0, 6}, .z = -1});

    // In these two the icon has the z-order 1 and the caption 3.
    addAnimation(main_node->child("img_pass"), "city_pass_down", {.offset = {0, 10}});
    addAnimation(main_node->child("img_pass"), "city_pass_up", {.z = 2});
    addAnimation(main_node->child("img_trial"), "city_vs_down");
    addAnimation(main_node->child("img_trial"), "city_vs_up", {.offset = {0, 3}, .z = 2});

    const auto first_pay = main_node->child("img_first_pay");
    // Marked before the light is added, so that a later state other than running does not take it
    // away.
    first_pay->state<ButtonMarks>().always_running = true;
    EventButtons::setRunning(first_pay, true);
}

void MainLayout::rightLayout(bool at_once) {
    // The first button listed sets the slot, whether it shows or not, so the columns do not shift
    // when it goes.
    const auto slot = right_buttons.front()->size();
    Vec2 margins{kColumnMargin, kTopMargin};
    // The next column stands clear of the widest button of the one before it.
    double column_width = slot.width;
    int turn = 0;
    for (const auto& button : passGates(right_buttons)) {
        const double height = button->size().height;
        // In a city 640 high with buttons of 100, the tops lie at 62, 167, 272, 377 and 482; the
        // last still has 158 below it, more than the 150 needed. The next would start at 587 and
        // opens a new column. img_pass_design opens one wherever it comes.
        if (main_node->size().height - margins.y < kLeastRoom * height || button->name() == "img_pass_design") {
            // A new column starts one slot lower than the first: with a slot of 100 by 100 it
            // moves from 20, 62 to 125, 167.
            margins = {margins.x + column_width + kGap, kTopMargin + slot.height + kGap};
            column_width = slot.width;
        }
        place(button, margins);
        column_width = std::max(column_width, button->size().width);
        margins.y += height + kGap;
        // turn grows only with buttons that show, so hidden ones leave no pause in the row of
        // arrivals.
        if (!at_once) flyIn(*button, {kFlight, 0}, ++turn);
    }
}

// One row that grows leftwards from the right edge and does not wrap: buttons 80 wide get the
// margins 100, 185 and 270.
void MainLayout::topLayout(bool at_once) {
    Vec2 margins{kRowMargin, kTopMargin};
    int turn = 0;
    for (const auto& button : passGates(top_buttons)) {
        place(button, margins);
        margins.x += button->size().width + kGap;
        if (!at_once) flyIn(*button, {0, kFlight}, ++turn);
    }
}

void MainLayout::place(Ref<Widget> button, Vec2 margins) {
    // A flight still under way would carry the button on to its old goal, and one cut short before
    // its fade would leave it invisible, so the move is stopped and the opacity restored.
    button->stop(kFlightTag).opacity(255);
    // Margins count from the top right corner to the button's nearest edges, and the position is
    // its centre. In a city of 1136 by 640, a button of 80 by 80 with margins 20, 62 lands at
    // 1076, 538.
    button->pos(main_node->size().at({1, 1}) - margins - button->size().center());
}

// The copy comes back with no touch handler and in none of the groups, so the caller has to wire
// and place it, and the layouts pass it over.
Ref<Widget> MainLayout::createTestButton(std::string name, std::string caption) const {
    const auto button = clone(main_node->child<Widget>("img_pass_design"));
    button->onTouch({}).name(std::move(name)).addTo(main_node);
    button->child<Text>("name")->text(std::move(caption));
    return button;
}

}  // namespace korvane
