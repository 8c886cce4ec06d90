/*
 * Lays out runs of text and inline nodes. set() breaks the elements into lines at a trial factor
 * without touching a node; layOut() picks the factor, applies it to the nodes with shrinkNodes(),
 * and has placeLine() make the labels and move everything into place. A change of elements or
 * format lays out the whole flow anew. `elements` is the source and `laid_out` the result; inline
 * nodes belong to both, so only the labels are thrown away between layouts.
 */
#include "engine/widget/RichFlow.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/text/LineBreaking.h"
#include "engine/widget/Text.h"

namespace engine {
namespace {

/// The parent of the pieces. Cloning passes it by, since a copy of the flow makes pieces of its own.
class Holder : public Node {
public:
    Holder() { cascadeColor(true).cascadeOpacity(true); }
};

/// A label that leaves it to the flow to report the text, whole.
class Piece : public Text {
public:
    using Text::Text;
    void inspect(Inspection&) const override {}
};

}  // namespace

/// The elements broken into lines, at `factor` times their sizes.
struct RichFlow::Setting {
    struct Height {
        double line = 0;
        double largest_font = 0;
    };

    double factor;
    std::vector<Cell> cells;
    /// For each cell, the index of its element.
    std::vector<std::size_t> sources;
    std::vector<Line> lines;
    std::vector<Height> heights;
    Size size;
};

RichFlow::RichFlow() : holder(add<Holder>()) {
    cascadeColor(true);
}

RichFlow::RichFlow(const RichFlow& other)
    : Widget(other),
      flow_style(other.flow_style),
      flow_box(other.flow_box),
      holder(add<Holder>()),
      node_factor(other.node_factor) {
    for (const auto& element : other.elements) {
        const auto* node = std::get_if<Ref<Node>>(&element);
        if (!node) {
            elements.push_back(element);
        } else if (*node) {
            // The twin comes at the present scale of its original, which is why node_factor is
            // copied too: at 1, layOut() would take shrunken nodes for full-sized ones.
            const auto twin = clone(*node);
            holder->addChild(twin);
            elements.emplace_back(twin);
        }
    }
    layOut();
}

RichFlow& RichFlow::append(std::vector<Element> more) {
    for (auto& element : more) {
        if (const auto* node = std::get_if<Ref<Node>>(&element)) {
            // A new node is scaled like those already in the flow, since set() divides the boxes
            // of all nodes by the same node_factor.
            holder->addChild(*node);
            (*node)->scale((*node)->scaleX() * node_factor, (*node)->scaleY() * node_factor);
        }
        elements.push_back(std::move(element));
    }
    layOut();
    return *this;
}

RichFlow& RichFlow::format(TextStyle style, std::optional<Size> box) {
    flow_style = std::move(style);
    flow_box = box;
    layOut();
    return *this;
}

std::string RichFlow::text() const {
    std::string joined;
    for (const auto& element : elements) {
        if (const auto* run = std::get_if<Run>(&element)) joined += run->text;
    }
    return joined;
}

void RichFlow::inspect(Inspection& inspection) const {
    inspection.texts.push_back({text(), cut_off});
}

TextStyle RichFlow::styleOf(const Run& run, double factor) const {
    auto style = flow_style;
    style.size = TextStyle::usableSize(run.font_size * factor);
    if (!run.font.empty()) style.font = run.font;
    return style;
}

RichFlow::Setting RichFlow::set(double factor) const {
    Setting setting{factor};
    std::vector<Setting::Height> element_heights;
    for (const auto& element : elements) {
        if (const auto* run = std::get_if<Run>(&element)) {
            const auto style = styleOf(*run, factor);
            const auto cells = measure(decodeUtf8(run->text), style);
            setting.cells.insert(setting.cells.end(), cells.begin(), cells.end());
            element_heights.push_back({style.size * TextStyle::kLineHeight, style.size});
        } else {
            // The box is measured at node_factor, which is divided out: a node 20 wide at 0.5 is
            // 40 in full, and 32 at a factor of 0.8.
            const auto size = std::get<Ref<Node>>(element)->box().size() * (factor / node_factor);
            setting.cells.push_back({kInlineObject, size.width});
            element_heights.push_back({size.height, 0});
        }
        // Gives the cells just added the index of their element: a run of three cells and then a
        // node make 0, 0, 0, 1.
        setting.sources.resize(setting.cells.size(), element_heights.size() - 1);
    }

    setting.lines = breakLines(setting.cells, flow_box && flow_style.wraps ? flow_box->width : kUnlimited);
    for (const auto& line : setting.lines) {
        auto& height = setting.heights.emplace_back();
        // An empty line is as high as the break that ends it; after the last break it has no height.
        const auto end = std::min(std::max(line.end, line.begin + 1), setting.cells.size());
        for (auto i = line.begin; i < end; ++i) {
            const auto& own = element_heights[setting.sources[i]];
            height = {std::max(height.line, own.line), std::max(height.largest_font, own.largest_font)};
        }
        setting.size = {std::max(setting.size.width, line.width), setting.size.height + height.line};
    }
    return setting;
}

void RichFlow::layOut() {
    for (const auto& piece : std::exchange(laid_out, {})) {
        if (piece.as<Piece>()) piece->removeFromParent();
    }
    // An inline node that has left the holder since the last layout is no longer part of the flow.
    // It must go before set() reads the boxes.
    std::erase_if(elements, [&](const Element& element) {
        const auto* node = std::get_if<Ref<Node>>(&element);
        return node && (!*node || (*node)->parent() != holder);
    });

    const double full_size = TextStyle::usableSize(flow_style.size);
    // Font sizes stand for factors here: with a style of 40, trying 30 asks for a run of 20 at 15.
    const auto fit_at = [&](double font_size) {
        const auto setting = set(font_size / full_size);
        return fitOf(setting.lines, setting.size.height, font_size, *flow_box);
    };
    const double font_size = flow_box ? bestFontSize(full_size, fit_at) : full_size;
    // Even the chosen size may be too large, and inspect() then passes this on with the text.
    cut_off = flow_box && fit_at(font_size) == Fit::Overflows;

    const auto setting = set(font_size / full_size);
    // Comes before the lines are placed, since placeLine() reads the boxes of the nodes as scaled.
    shrinkNodes(setting.factor);
    lines_size = setting.size;
    size(flow_box ? flow_box->width : lines_size.width, lines_size.height);
    // y grows upwards, so the lines go down from the top: heights of 24 and 30 make bottoms of 30
    // and 0.
    double bottom = lines_size.height;
    for (std::size_t i = 0; i < setting.lines.size(); ++i) placeLine(setting, i, bottom -= setting.heights[i].line);
}

void RichFlow::shrinkNodes(double factor) {
    // Only the change is applied, which keeps the scale that a node has of its own: going from 0.5
    // to 0.75 multiplies it by 1.5.
    const double change = factor / std::exchange(node_factor, factor);
    for (const auto& element : elements) {
        if (const auto* node = std::get_if<Ref<Node>>(&element)) {
            (*node)->scale((*node)->scaleX() * change, (*node)->scaleY() * change);
        }
    }
}

void RichFlow::placeLine(const Setting& setting, std::size_t index, double bottom) {
    const auto& line = setting.lines[index];
    const auto& height = setting.heights[index];
    const double middle = bottom + height.line / 2;
    // The baseline of a label in the largest font, centred on the line. Smaller runs are set on
    // the same baseline, while nodes are centred on `middle`.
    const double baseline = middle + height.largest_font * (TextStyle::kBaseline - TextStyle::kLineHeight / 2);
    double left = (size().width - line.width) * shareBefore(flow_style.align);

    for (auto i = line.begin; i < line.end;) {
        const auto source = setting.sources[i];
        std::u32string characters;
        // Joins neighbouring cells of one element into one label. The single cell of a node passes
        // through here too, which moves `i` on.
        for (; i < line.end && setting.sources[i] == source; ++i) characters += setting.cells[i].character;

        Ref<Node> piece;
        double piece_bottom = 0;
        if (const auto* run = std::get_if<Run>(&elements[source])) {
            const auto style = styleOf(*run, setting.factor);
            piece = holder->add<Piece>(encodeUtf8(characters), style);
            piece->color(run->color);
            piece_bottom = baseline - style.size * TextStyle::kBaseline;
        } else {
            piece = std::get<Ref<Node>>(elements[source]);
            piece_bottom = middle - piece->box().height / 2;
        }
        const auto box = piece->box();
        // Shifts the piece by the distance from its box to the wanted corner, so that its anchor
        // and scale need no thought.
        piece->pos(piece->pos() + Vec2(left, piece_bottom) - box.origin());
        left += box.width;
        laid_out.push_back(piece);
    }
}

}  // namespace engine
