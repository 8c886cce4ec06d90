#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace engine {

/// Runs of text and inline nodes, set in lines. It is as large as its lines; in a box it has the box's width,
/// wraps at it, and shrinks to the box's height unless that is 0. Colour and opacity cascade to the pieces.
class RichFlow : public Widget {
public:
    /// A "\n" in the text breaks the line.
    struct Run {
        std::string text;
        Color color;
        double font_size = 20;
        /// Empty for the font of the flow's style.
        std::string font;
    };
    using Element = std::variant<Run, Ref<Node>>;

    RichFlow();
    RichFlow(const RichFlow& other);

    /// Lays the flow out once, after all of them. A node is centred on the height of its line.
    RichFlow& append(std::vector<Element> more);
    /// The style gives the alignment, wrapping, outline and shadow; the runs keep their own sizes.
    RichFlow& format(TextStyle style, std::optional<Size> box);
    RichFlow& wrapAt(double width) { return format(flow_style, Size(width, 0)); }
    const TextStyle& style() const { return flow_style; }
    /// Sets the lines anew, after an inline node has changed its size.
    void layOut();

    /// The runs' texts joined.
    std::string text() const;
    /// What the lines take up, which in a box may be less than its width.
    Size textSize() const { return lines_size; }
    /// In reading order: the inline nodes, and a `Text` for each part of a run that stands on one line.
    const std::vector<Ref<Node>>& pieces() const { return laid_out; }

    /// What the flow has scaled its runs and inline nodes by, to fit its box: 1 unless it shrinks.
    double fit() const { return node_factor; }

    void inspect(Inspection& inspection) const override;

protected:
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    struct Setting;

    TextStyle styleOf(const Run& run, double factor) const;
    Setting set(double factor) const;
    void shrinkNodes(double factor);
    void placeLine(const Setting& setting, std::size_t index, double bottom);

    std::vector<Element> elements;
    TextStyle flow_style;
    std::optional<Size> flow_box;

    Ref<Node> holder;
    std::vector<Ref<Node>> laid_out;
    Size lines_size;
    /// What the flow has scaled its inline nodes by, to fit its box.
    double node_factor = 1;
    bool cut_off = false;
};

}  // namespace engine
