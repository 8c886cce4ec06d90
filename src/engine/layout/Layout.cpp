/*
 * Turns the element tree that the Library holds for a layout into nodes. The Builder goes down the
 * tree: build gives an element its Reader, makes a Block of it, moves the Block to its position
 * and lets the Reader's finish complain about what nobody asked for. Elements that arrange others
 * make no node of their own; their children join the surrounding parent and are merely shifted
 * into lines. Nodes are attached to their parent while they are built, so the returned Blocks
 * serve for placing, and the outermost one hands over the finished Panel.
 */
#include "engine/layout/Layout.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/layout/ElementKind.h"
#include "engine/layout/Library.h"
#include "engine/scene/Director.h"
#include "engine/widget/PageView.h"

namespace engine {
namespace layout {
namespace {

// The room of a layout's top, which starts at this size. Percentages on the top refer to it, so a
// width of "50%" there gives 480.
constexpr Size kDesignSize{960, 640};

/// One node, or the nodes of a row, as they stand around their anchor.
struct Block {
    // Const although the nodes shift, since the block holds only references to them. The offset is
    // added to where they stand, so a child's nudge and the moves of nested rows add up.
    void move(Vec2 offset) const {
        for (const auto& node : nodes) node->pos(node->pos() + offset);
    }

    std::vector<Ref<Node>> nodes;
    Size size;
    // A fraction of the size, as a node's anchor is: (0, 1) is the top left corner.
    Vec2 anchor;
};

/// What an element is built for.
struct Place {
    // Null for the layout's top, which is how the Builder recognises it.
    Ref<Node> parent;
    /// What its percentages refer to.
    Size room;
    /// In a row the position is only a nudge.
    bool in_row = false;
    /// The names from the layout's top down to the parent, joined by "/"; empty for the top and its children.
    std::string path;
};

// Outside a row the default is the anchor's own point of the room, so a node anchored "top-right"
// in 960 by 640 goes to (960, 640), flush with the corner. "x" and "y" overrule their half of
// "pos": with pos="10%,20" and x="50" the result is (50, 20).
Vec2 readPosition(Reader& reader, const Place& place, Vec2 anchor) {
    const auto pos = reader.lengths("pos", place.room).value_or(place.in_row ? Vec2() : place.room.at(anchor));
    return {reader.length("x", place.room.width).value_or(pos.x),
            reader.length("y", place.room.height).value_or(pos.y)};
}

/// "img_avatar: why", the other node and the reason.
DeliberateOverlap overlapOf(const Reader& reader, std::string_view declared) {
    // The first ": " parts the two, so the reason may hold another: "a: b: c" gives "a" and "b:
    // c". Neither side may be empty.
    const auto colon = declared.find(": ");
    if (colon == std::string_view::npos || colon == 0 || colon + 2 == declared.size())
        reader.reject("overlaps", "the node that it lies over, a colon and why");
    return {.over = std::string(declared.substr(0, colon)), .reason = std::string(declared.substr(colon + 2))};
}

// An attribute that is not given leaves the node as its kind made and configured it. This runs
// after shape, so what is given here has the last word over configure.
void readAppearance(Node& node, Reader& reader) {
    if (const auto name = reader.string("name")) node.name(std::string(*name));
    if (const auto tag = reader.integer("tag")) node.tag(*tag);
    if (const auto z = reader.integer("z")) node.zOrder(*z);
    if (const auto scale = reader.pair("scale")) node.scale(scale->x, scale->y);
    if (const auto degrees = reader.number("rotation")) node.rotation(*degrees);
    if (const auto on = reader.flag("flip-x")) node.flipX(*on);
    if (const auto on = reader.flag("flip-y")) node.flipY(*on);
    if (const auto on = reader.flag("visible")) node.visible(*on);
    if (const auto opacity = reader.number("opacity")) node.opacity(*opacity);
    if (const auto color = reader.color("color")) node.color(*color);
    if (const auto on = reader.flag("cascade-color")) node.cascadeColor(*on);
    if (const auto on = reader.flag("additive")) node.additive(*on);
    if (const auto on = reader.flag("clip")) node.clips(*on);
    if (const auto on = reader.flag("touchable")) node.touchable(*on);
    if (const auto declared = reader.string("overlaps")) node.state<DeliberateOverlap>() = overlapOf(reader, *declared);
}

/// Places blocks in lines of `columns` from the top left, each at its anchor's point of its cell.
Block lineUp(const std::vector<Block>& cells, int columns, Vec2 gap, Vec2 step) {
    const int count = static_cast<int>(cells.size());
    // A step other than zero fixes the width or height of the cells; zero leaves it to the widest
    // block of the column or the highest of the line. Five cells in 2 columns need (5 + 2 - 1) / 2
    // = 3 lines.
    std::vector<double> widths(std::min(columns, count), step.x);
    std::vector<double> heights((count + columns - 1) / columns, step.y);
    for (int i = 0; i < count; ++i) {
        if (step.x == 0) widths[i % columns] = std::max(widths[i % columns], cells[i].size.width);
        if (step.y == 0) heights[i / columns] = std::max(heights[i / columns], cells[i].size.height);
    }
    Block whole;
    Vec2 top_left;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % columns == 0) top_left = {0, -whole.size.height - gap.y};
        const Size cell(widths[i % columns], heights[i / columns]);
        cells[i].move(top_left - Vec2(0, cell.height) + cell.at(cells[i].anchor));
        whole.nodes.insert(whole.nodes.end(), cells[i].nodes.begin(), cells[i].nodes.end());
        whole.size = {std::max(whole.size.width, top_left.x + cell.width), cell.height - top_left.y};
        top_left.x += cell.width + gap.x;
    }
    // The lines were laid out below the origin; this brings the bottom left corner to it, which
    // buildRow relies on.
    whole.move({0, whole.size.height});
    return whole;
}

class Builder {
public:
    explicit Builder(const PlacedTranslator& translate) : translate(translate) {}

    Block build(const Element& element, const Place& place) const {
        // A row adds nothing to the path, as it is no node, and the top's path stays empty.
        const auto path = element.arranges() || !place.parent ? place.path : pathOf(element, place);
        Translator here;
        // Holds `path` by reference, so both must live as long as the Reader. Without a translator
        // `here` stays empty, and the Reader gives texts as they are written.
        if (translate) here = [&](const std::string& text) { return translate(text, path); };
        Reader reader(element, here);
        auto block = element.arranges() ? buildRow(element, reader, place)
                                        : buildNode(element, reader, place, place.parent ? path : "");
        block.move(readPosition(reader, place, block.anchor));
        // Has to come after the last read, the position included, because it rejects the
        // attributes still unread.
        reader.finish();
        return block;
    }

private:
    // The children get the row's own parent, room and path, so their percentages refer to that
    // room and not to a cell. They are attached to the parent before lineUp shifts them.
    Block buildRow(const Element& element, Reader& reader, const Place& place) const {
        std::vector<Block> cells;
        for (const auto& child : element.children)
            cells.push_back(build(child, {place.parent, place.room, true, place.path}));

        int columns = 1;
        auto step = reader.pair("step").value_or(Vec2());
        if (element.tag == "Grid") {
            // A missing count becomes 0 and is rejected, which also keeps lineUp from dividing by
            // zero. A count above the number of cells is cut down to it: 10 columns for 3 cells
            // are 3.
            columns = std::min<int>(reader.integer("columns").value_or(0), std::max<int>(cells.size(), 1));
            if (columns < 1) reader.reject("columns", "a count");
        } else if (element.tag == "Row") {
            columns = std::max<int>(cells.size(), 1);
            // A single number in "step" stands for both axes, so the one across the line is
            // dropped here: step="40" in a Row makes cells 40 wide and as high as the highest.
            step.y = 0;
        } else {
            step.x = 0;
        }
        auto block = lineUp(cells, columns, reader.pair("gap").value_or(Vec2()), step);
        block.anchor = reader.anchor().value_or(kCenter);
        // Puts the anchor's point at the origin, where build expects it: 200 by 100 with the
        // anchor (0.5, 0.5) moves by (-100, -50).
        block.move(-block.size.at(block.anchor));
        return block;
    }

    static std::string pathOf(const Element& element, const Place& place) {
        const auto* name = element.find("name");
        const auto own = name ? name->value : element.tag;
        return place.path.empty() ? own : place.path + "/" + own;
    }

    Block buildNode(const Element& element, Reader& reader, const Place& place, const std::string& path) const {
        const bool root = !place.parent;
        // The top is made as a Panel whatever its tag, which loadLayout's cast depends on.
        const auto* kind = findElementKind(root ? "Panel" : element.tag);
        if (!kind) element.source.fail("unknown element " + element.tag);
        const auto node = kind->make();
        node->anchor(reader.anchor().value_or(root ? Vec2() : kCenter));
        // The top and the pages of a PageView fill their room at first; shape may still change
        // either side.
        if (root || place.parent.as<PageView>()) node->size(place.room);
        shape(*node, *kind, reader, place.room);
        readAppearance(*node, reader);

        // A list takes its content's size from its items, so theirs refer to the view.
        const auto view = node.as<ScrollView>();
        const Place inside{node, view && !node.as<ListView>() ? view->contentSize() : node->size(), false, path};
        // The results can be dropped, because the children attach themselves to `inside.parent`.
        for (const auto& child : element.children) build(child, inside);

        if (const auto list = node.as<ListView>()) list->refreshView();
        // "model" is read only under a list. The model becomes the list's pattern for items
        // instead of its child.
        if (const auto list = place.parent.as<ListView>(); list && reader.flag("model").value_or(false)) {
            list->itemModel(node);
        } else if (!root) {
            place.parent->addChild(node);
        }
        return {{node}, node->box().size(), node->anchor()};
    }

    /// Gives the node its own attributes and its size, which may in part be that of its picture or text.
    static void shape(Node& node, const ElementKind& kind, Reader& reader, Size room) {
        auto width = reader.length("width", room.width);
        auto height = reader.length("height", room.height);
        if (const auto size = reader.lengths("size", room)) {
            width = width.value_or(size->x);
            height = height.value_or(size->y);
        }
        // Set before configure, which may count on the size, and again after it, since configure
        // may change it. A side that is not given keeps what configure left: a picture of 200 by
        // 100 with width="50" becomes 50 by 100.
        if (width && height) node.size(*width, *height);
        kind.configure(node, reader);
        if (width || height) node.size(width.value_or(node.size().width), height.value_or(node.size().height));
    }

    const PlacedTranslator& translate;
};

}  // namespace
}  // namespace layout

Ref<Panel> loadLayout(std::string_view name, const Translator& translate) {
    PlacedTranslator placed;
    // An empty translator must stay empty: wrapped, it would look usable and throw at the first
    // text.
    if (translate) placed = [&](const std::string& text, const std::string&) { return translate(text); };
    return loadLayout(name, placed);
}

Ref<Panel> loadLayout(std::string_view name, const PlacedTranslator& translate) {
    const auto& root = director().service<layout::Library>().layout(name);
    return layout::Builder(translate).build(root, {.room = layout::kDesignSize}).nodes.front().as<Panel>();
}

// Looks only for the resource, so a layout that exists may still fail to load.
bool layoutExists(std::string_view name) {
    return runtime().files.find(layout::Library::fileOf(name)).has_value();
}

}  // namespace engine
