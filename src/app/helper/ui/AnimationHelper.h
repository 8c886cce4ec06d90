#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/render/Sprite.h"

namespace korvane {
class AnimationRow;
}

/// Frame animations, as the rows of the table `animation` describe them.
namespace korvane::helper::animation {

/// The tag of the action that plays the frames.
inline constexpr int kActionTag = 1;

struct PlayOptions {
    /// Runs after the last pass of an animation that ends: `act::remove()`, or a call.
    std::optional<Action> end_action;
    /// Seconds between passes, in which the sprite is hidden unless `show_in_pause`.
    double pause = 0;
    bool show_in_pause = false;
};

struct Description {
    /// The key in the animation cache, and the frames' prefix where the sheet has such frames.
    std::string name;
    /// The sheet without its ending; empty when the frames are loaded already.
    std::string path;
    int frames = 1;
    /// Seconds for one pass.
    double duration = 1;
    double scale = 1;
    /// Negative plays for ever, and 0 once.
    int repeat = 0;
};

/// Tests false when there is no such row.
AnimationRow getConfig(std::string_view name);

/// A sprite that plays the animation. A missing row throws.
Ref<Sprite> createByName(std::string_view name, const PlayOptions& options = {});
/// Empty for an unknown `combine_type`.
Ref<Sprite> createByConfig(const AnimationRow& row, const PlayOptions& options = {});
Ref<Sprite> createAnimationSpriteBase(const Description& description, const PlayOptions& options = {});
/// A still of one frame, from 1, of an animation that has been made before.
Ref<Sprite> createAnimationFrameSprite(std::string_view name, int frame);

}  // namespace korvane::helper::animation
