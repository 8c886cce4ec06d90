#pragma once

#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Button.h"

namespace korvane {

/// A radio group over the widgets in a container, which count from 1, from the left or from the top.
/// It works while it lives: add it to the screen, beside the container.
class RadioTab : public Node {
public:
    /// Whether a tap leaves the look of the items to the callbacks, or highlights buttons.
    enum class BtnType { TAB_TYPE_ALL, TAB_TYPE_BTN };
    using Callback = Answer<void(Ref<Widget>)>;

    RadioTab(Ref<Node> container, Callback to_bright, Callback to_normal = {}, BtnType type = BtnType::TAB_TYPE_BTN);

    void setCurrentIndex(int index) { select(checkedAt(items, index - 1), true); }

private:
    /// True for a row, by where its first two items stand.
    bool checkDirection() const;
    void radioTabSortWidget();
    void select(Ref<Widget> item, bool restyle);

    Callback to_bright;
    Callback to_normal;
    std::vector<Ref<Widget>> items;
    Ref<Widget> current;
};

}  // namespace korvane
