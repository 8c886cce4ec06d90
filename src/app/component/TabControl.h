#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Button.h"

namespace korvane {

class TabControl;

struct TabEvent {
    Ref<TabControl> control;
    Ref<Button> tab;
    int index = 0;
    /// Empty and absent at the first selection.
    Ref<Button> last_tab;
    std::optional<int> last_index;
};

struct TabOptions {
    /// The panel, a file under "ui/asset/".
    std::string picture = "comm_bg_heavy_1.png";
    /// Lays the buttons from the left in the right-to-left edition too.
    bool force_left = false;
};

/// A panel, centred on the control's position, under a row of tabs named "btn1", "btn2" and so on. Tabs count from 1.
/// Entering the stage selects the first; a screen that opens on another calls `selectTab` in its own `onEnter`.
class TabControl : public Node {
public:
    explicit TabControl(const std::vector<std::string>& titles, const TabOptions& options = {});

    /// Without a sound. An index beyond an end means the tab there.
    void selectTab(int index = 1);
    /// Centres the content on the panel, in place of the one that the tab had.
    void setTabContent(int index, Ref<Node> content, Vec2 offset = {});
    // Empty when there is none.
    Ref<Node> getTabContent(int index) const;
    Ref<Button> getTabButton(int index) const;
    int getCreatedTabNum() const;
    Ref<Image> panel() const { return img_content; }

    /// A tab without content was selected: the listener calls `setTabContent`, or is asked again next time.
    Signal<const TabEvent&> TAB_CREATE;
    Signal<const TabEvent&> TAB_CHANGED;

protected:
    void onEnter() override { selectTab(1); }

private:
    struct Tab {
        Ref<Button> button;
        Vec2 normal_pos;
        Ref<Node> content;
    };

    void initButtons(const std::vector<std::string>& titles, bool from_left);
    void onTabButton(int index, const TouchEvent& event);
    bool hasTab(int index) const { return index >= 1 && index <= std::ssize(tabs); }
    static void mark(const Tab& tab, bool selected);

    Ref<Node> main_node;
    Ref<Image> img_content;
    std::vector<Tab> tabs;
    std::optional<int> selected_index;
};

}  // namespace korvane
