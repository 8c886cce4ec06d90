#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"

/// What a player would call a fault of a screen's layout, read from its tree: words that run into each other or
/// are cut, controls that a finger cannot reach, lists that cannot show their end, words too faint to read and
/// boxes left bare. It changes nothing on the stage for good.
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

struct Report {
    /// The labels and controls looked at.
    int checked = 0;
    std::vector<Fault> faults;
};

/// The stage drawn with every text under `root` left out: what lies behind the words.
engine::Bitmap captureBehindTexts(const Ref<Node>& root);

/// Checks the showing nodes under `root`, a scene or a pop-up over its scene. `behind` is the picture of
/// `captureBehindTexts`; without it the contrast of the words is not looked at. Lists are scrolled to their end and
/// back.
Report check(const Ref<Node>& root, const engine::Bitmap* behind);

/// `check` of `root` as the stage shows it now, the contrast of its words included.
Report checkAsShown(const Ref<Node>& root);

}  // namespace support::layout
