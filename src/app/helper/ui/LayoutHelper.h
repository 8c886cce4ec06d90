#pragma once

#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

/// Places nodes that are made in code, or that must follow the real screen's edges.
namespace korvane::helper::layout {

/// Docks a node that has a parent to the screen. Each letter takes the offset at its place: l, r, b and t for the
/// distance from an edge, h and v for the distance from the centre. `align(node, "lt", {10, 20})`.
Ref<Node> align(Ref<Node> node, std::string_view placement, const std::vector<double>& offsets);
/// Stretches a node that has a parent over that share of the screen; a factor of 0 leaves its axis alone.
void fullScreen(Ref<Node> node, Vec2 factors = {1, 1});

void addChildCenter(Ref<Node> parent, Ref<Node> child, Vec2 offset = {});
/// At the parent's right edge, less `offset.x`.
void addChildRight(Ref<Node> parent, Ref<Node> child, Vec2 offset = {});
/// Changes the anchor without moving the node.
void changeAnchor(Ref<Node> node, Vec2 anchor);

/// The position of cell `index` (from 1) in a grid of cells like `model`. Rows grow upwards from 0.
Vec2 gridPos(int columns, Vec2 gap, Ref<Node> model, int index);

/// Where a row stands: in its parent, or so that its first or last node keeps its outer edge.
enum class LinkMode { Left, Right, Center, First, Last };
/// Lines siblings up side by side, leaving out empty handles. Only x changes.
void link(LinkMode mode, double offset, double gap, std::vector<Ref<Node>> nodes);

/// Gives a text the size of its rich content.
void resizeRich(Ref<Node> text);

/// For debugging: frames the node and marks its anchor.
void track(Ref<Node> node, Color border = {255, 255, 0}, Color fill = kBlack.withAlpha(0), double line_width = 0.5);
/// For debugging: logs a line for each child.
void dumpChild(Ref<Node> node);

}  // namespace korvane::helper::layout
