#pragma once

#include <optional>
#include <string>

#include "app/component/PropertyView.h"
#include "app/face/PopupLayer.h"

namespace korvane {

struct CommPropertyOptions {
    /// "CommPropertySmall" for a few lines, or any layout with the same children.
    std::string layout = "CommProperty";
    std::optional<Color> title_color;
};

/// The pop-up of rules and help texts: a property view under a title.
///
///     CommProperty::open(title)->pushText(rules);
class CommProperty : public PopupLayer {
public:
    /// The title is markup.
    explicit CommProperty(const std::string& title, const CommPropertyOptions& options = {});
    /// Makes one on the running scene.
    static Ref<CommProperty> open(const std::string& title, const CommPropertyOptions& options = {});

    Size getViewSize() const { return listview->size(); }
    PropertyView& pushText(const RowText& text, const RowOptions& row = {}) { return listview->pushText(text, row); }
    PropertyView& pushSubText(const std::vector<RowCell>& cells) { return listview->pushSubText(cells); }
    PropertyView& pushPower(std::int64_t power, bool added = false) { return listview->pushPower(power, added); }
    PropertyView& pushLine() { return listview->pushLine(); }
    PropertyView& pushSpace(double height = PropertyView::kSpace) { return listview->pushSpace(height); }
    Ref<Node> pushItem(Ref<Node> row) { return listview->pushItem(std::move(row)); }

    Ref<PropertyView> listview;
};

}  // namespace korvane
