#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "app/module/main/Switcher.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The city's screen of buttons: it places and binds them, and hides those that the edition or a gate closes.
class MainLayout : public Object {
public:
    explicit MainLayout(Ref<Node> main_node);

    void baseLayout();
    /// These two close up the buttons that show. Without `at_once`, they fly in.
    void rightLayout(bool at_once = false);
    void topLayout(bool at_once = false);

    /// For developers: one more button on the screen, neither bound nor placed.
    Ref<Widget> createTestButton(std::string name, std::string caption) const;

    Switcher switcher;

private:
    using Buttons = Switcher::Buttons;

    Buttons buttons(std::initializer_list<std::string_view> names) const;
    void applyEdition();
    void placeFixedButtons();
    void addLights() const;
    void place(Ref<Widget> button, Vec2 margins);

    Ref<Node> main_node;
    Buttons main_buttons;
    Buttons left_buttons;
    Buttons right_buttons;
    Buttons top_buttons;
};

}  // namespace korvane
