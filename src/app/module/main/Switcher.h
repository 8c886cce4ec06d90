#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The button in the city's bottom left corner, from which a row and a column of others unfold.
class Switcher : public Object {
public:
    using Buttons = std::vector<Ref<Widget>>;

    /// Takes its place, as the player left it or, just after the login, folded and about to open.
    /// The first button of the column never folds.
    void setUp(Ref<Node> main_node, Buttons row_buttons, Buttons column_buttons);

    void openSwitcher(bool at_once = false);
    void closeSwitcher(bool at_once = false);
    /// Sees to it that the buttons are in their places within that time after the city was entered.
    void openWithin(double seconds);

private:
    void onClick();
    void turn(bool open, bool at_once);
    void unfold(Ref<Node> button, Vec2 place, bool at_once) const;
    void fold(Ref<Node> button, bool at_once) const;

    Ref<Widget> img_switcher;
    Ref<Node> bar;
    Buttons row;
    Buttons column;
    bool is_open = false;
};

}  // namespace korvane
