#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/text/TextBlock.h"
#include "engine/widget/Widget.h"

namespace engine {

class RichFlow;

/// What the markup of `Text::setRich` means. The application installs it on the director:
/// `director().service<Markup>().build = ...`. Until then, markup is shown as it stands.
struct Markup {
    /// `color` is that of untagged text. The label itself sees to wrapping, alignment, outline and shadow.
    std::function<Ref<RichFlow>(const std::string& markup, double font_size, Color color)> build;
};

/// A label. It is as large as its text until it is given a size; from then on it wraps and shrinks to fit that box,
/// or grows downwards if the height given is 0. The node's colour is that of the letters.
class Text : public Widget {
public:
    explicit Text(std::string text = "", TextStyle style = {});

    /// Empty while the label shows rich content.
    const std::string& text() const { return block.text(); }
    /// Takes the place of any rich content.
    Text& text(std::string text);

    const TextStyle& style() const { return block.style(); }
    Text& style(TextStyle style);
    double fontSize() const { return style().size; }
    Text& fontSize(double size);
    Text& align(Align align);
    Text& outline(std::optional<Outline> outline);
    Text& shadow(std::optional<Shadow> shadow);

    bool selfSizing() const { return !block.box(); }
    /// Switched off, the label keeps its present size as its box.
    Text& selfSizing(bool on);
    /// What the lines take up, which in a box may be less than `size()`.
    Size textSize() const;
    /// Where the lines stand in the node's own space, as its alignment puts them in its box.
    Rect linesBox() const;
    /// The style's size, or less when the text had to shrink to fit its box.
    double shownFontSize() const { return block.fontSize(); }

    /// Replaces the text and all children by a flow named "rich". Its default colour is the one that the label had
    /// at the first call; the label itself turns white.
    Text& setRich(const std::string& markup);
    /// The same with a ready node, which keeps its name.
    Text& setRich(Ref<Node> content);
    /// Empty unless the label shows rich content.
    Ref<Node> rich() const;

    void inspect(Inspection& inspection) const override;

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    void onResize() override;
    void onChildrenChanged() override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    template <class T>
    Text& restyle(T TextStyle::*field, T value);
    void refresh();
    void resize(Size size);
    void placeRich();

    TextBlock block;
    Ref<Node> rich_content;
    /// The label's own flow follows its style and box; a ready node is left as it is.
    bool from_markup = false;
    std::optional<Color> origin_color;
    bool resizing = false;
};

}  // namespace engine
