#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Strings.h"
#include "engine/render/Picture.h"

namespace engine {

/// Pictures that are shown one after another, each for the same time.
struct FrameAnimation {
    /// The frames "<prefix>_1.png" to "<prefix>_<count>.png" of the loaded sheets. Throws when `count` is below 1.
    static FrameAnimation numbered(std::string_view prefix, int count, double duration);

    std::vector<Picture> frames;
    /// Seconds for one pass.
    double duration = 0;
};

/// The stage's frame animations by name.
class AnimationCache {
public:
    /// Null when there is none of that name.
    std::shared_ptr<const FrameAnimation> find(std::string_view name) const;
    std::shared_ptr<const FrameAnimation> add(std::string name, FrameAnimation animation);

private:
    StringMap<std::shared_ptr<const FrameAnimation>> animations;
};

AnimationCache& animationCache();

namespace act {

/// One pass on a `Sprite`, which keeps the last frame.
Action animate(std::shared_ptr<const FrameAnimation> animation);

}  // namespace act
}  // namespace engine
