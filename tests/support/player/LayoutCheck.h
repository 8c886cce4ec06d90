#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"

/// What a player would call a fault of a screen's layout, read from its tree: words that run into each other, are cut
/// or lie under a picture drawn over them, pictures and buttons drawn over an icon, a portrait or a control, controls
/// that a finger cannot reach at their centre or over more than a quarter of them, lists and record views that cannot
/// show their last cell where the player's drags leave them or whose cells, at rest, run out of the well drawn behind
/// them to hold them, words too faint or shrunk to read, each run of rich words on its own, and lists and titled
/// panels left bare. Only the pair that a layout declares, or that a journey accepts, may overlap, and an effect is
/// left out while it passes or points at what it stands on, which is then a control to reach. A shield that keeps
/// touches from the rest of the screen, as a tutorial's layer, covers nothing but what it points at, and what a
/// pop-up's mask dims behind it, wherever the pop-up stands, is a screen left behind and is not read. It changes
/// nothing on the stage for good.
namespace support::layout {

using engine::Node;
using engine::Ref;

struct Fault {
    /// One of `kRules`.
    std::string rule;
    /// The nodes' paths and what is wrong with them.
    std::string what;
};

inline constexpr const char* kRules[] = {"overlap", "cut", "covered", "scroll", "contrast", "shrunk", "empty"};

/// Two nodes that a screen shows over each other on purpose, and why, as a layout's `overlaps` declares of its own: a
/// journey names them beside its snapshot, each by its name or the end of its path. Each, with its descendants, may
/// then lie over and cover the other and its descendants; nothing else is excused.
struct Accepted {
    std::string one;
    std::string other;
    std::string why;
};

struct Report {
    /// The labels and controls looked at.
    int checked = 0;
    std::vector<Fault> faults;
};

/// The stage drawn with every text under `root` left out: what lies behind the words.
engine::Bitmap captureBehindTexts(const Ref<Node>& root);

/// Checks the showing nodes under `root`, a scene or a pop-up over its scene. `behind` is the picture of
/// `captureBehindTexts`; without it the contrast of the words is not looked at. Lists are dragged to their end and
/// back.
Report check(const Ref<Node>& root, const engine::Bitmap* behind, const std::vector<Accepted>& accepted = {});

/// `check` of `root` as the stage shows it now, the contrast of its words included.
Report checkAsShown(const Ref<Node>& root, const std::vector<Accepted>& accepted = {});

}  // namespace support::layout
