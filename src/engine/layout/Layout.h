#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widget/Panel.h"

namespace engine {

/// Gives the text to show in place of one that a layout holds.
using Translator = std::function<std::string(const std::string&)>;
/// The same, told where the text stands: the names of the nodes from the layout's top down to the text's own, joined
/// by "/". A node without a name stands in it as its element, such as "Text".
using PlacedTranslator = std::function<std::string(const std::string& text, const std::string& path)>;

/// A layout's word that a node lies over one other on purpose, with the reason; tools that look for overlaps pass that
/// one pair by, and no other. A layout writes it `overlaps="img_avatar: the plate hangs on the avatar's frame"`.
struct DeliberateOverlap {
    /// The other node, by its name or by the end of its path from the layout's top, or several parted by ", ", each
    /// a pair with this one; the node's and its descendants' overlaps with it and its descendants are meant. Empty for
    /// an effect, which names no other.
    std::string over;
    std::string reason;
    /// Whether it lies there only for a moment, as an effect does: what stands behind words is read without it.
    bool passing = false;
    /// Whether it points at the node that it stands on, as a tutorial's finger and the ring round it: it lies over what
    /// is around that node for as long as it points, and that node is then something for the player to tap.
    bool pointing = false;
    /// Whether it keeps touches from the whole screen but what a pointing effect points at, as a tutorial's layer: what
    /// it keeps touches from is shut on purpose, not covered.
    bool shield = false;
    /// Whether it dims the whole screen drawn before it and keeps every touch from it, as a pop-up's mask: what lies
    /// beneath is a screen left behind the one in front, neither read nor reached with it.
    bool veil = false;
    /// A copy of the node, such as a list's cell made from its template, lies over the same other node.
    static constexpr bool kCopied = true;
};

/// Builds the nodes of a layout file, as docs/layouts.md describes them; "TopBar.csb" reads `TopBar.xml`.
/// A missing or faulty file throws, with the file's name and the line.
Ref<Panel> loadLayout(std::string_view name, const Translator& translate = {});
Ref<Panel> loadLayout(std::string_view name, const PlacedTranslator& translate);

bool layoutExists(std::string_view name);

}  // namespace engine
