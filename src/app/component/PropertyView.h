#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/Colors.h"
#include "app/helper/ui/ActionHelper.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// Markup or a number in a row: `"text"`, `42`, or `RowText("text", 24, COLOR_GREEN)`.
struct RowText {
    RowText(std::convertible_to<std::string> auto text, double font_size = 20, Color color = COLOR_WHITE,
            Vec2 offset = {})
        : text(std::move(text)), font_size(font_size), color(color), offset(offset) {}
    RowText(std::integral auto number, double font_size = 20, Color color = COLOR_WHITE)
        : RowText(std::to_string(number), font_size, color) {}

    std::string text;
    double font_size;
    Color color;
    /// Of the row's own text; x runs in the reading direction.
    Vec2 offset;
};

struct RowOptions {
    /// Stands at the far side. A row that has one stays on one line.
    std::optional<RowText> value;
    /// A band behind the row, for every second attribute.
    bool stripe = false;
    /// The mark in front of a section's title.
    bool marker = false;
    // Either of these switches its part on, with another picture.
    std::string stripe_picture;
    std::string marker_picture;
    /// An amount that floats up from the value.
    std::string pop;
    helper::action::Side pop_side = helper::action::Side::Center;
};

struct RowCell {
    std::string text;
    double font_size = 20;
    /// Of the view's width.
    double share = 0.5;
};

/// The scrolling list of detail sheets and rules texts, with an operation for each kind of row. Like a layout, it is
/// anchored at its bottom left. Any other widget goes in through `pushItem`.
class PropertyView : public ListView {
public:
    static constexpr double kSpace = 22;

    explicit PropertyView(Size size);
    /// Makes a view with the size, place and z-order of a layout's placeholder, which is removed.
    static Ref<PropertyView> replace(Ref<Node> placeholder);

    PropertyView& pushText(const RowText& text, const RowOptions& options = {});
    /// One row of cells side by side.
    PropertyView& pushSubText(const std::vector<RowCell>& cells);
    /// A unit's combat power or, if `added`, what something adds to it.
    PropertyView& pushPower(std::int64_t power, bool added = false);
    PropertyView& pushStarCondition(const std::string& text, bool met);
    PropertyView& pushLine();
    PropertyView& pushSpace(double height = kSpace);
    PropertyView& pushCenterNode(Ref<Node> node);
    /// The view does this by itself for the rows that it has shortly after entering the stage.
    void showDownArrow();

    /// The side margin of the rows that are pushed from now on.
    double indent = 20;
    bool wants_down_arrow = true;
    /// The arrow bobs in a strip that the view gives up at its foot, under the rows rather than over the last of them.
    bool arrow_below = false;

protected:
    void onEnter() override;

private:
    Ref<Node> pushRow(double height);
    Ref<Node> copyPicture(std::string_view part, const std::string& picture = {}) const;
    /// Adds the node `inset` points from the side where reading begins.
    static void placeLeading(Node& row, Node& node, double inset, double y);

    Kept<Node> main_node;
};

}  // namespace korvane
