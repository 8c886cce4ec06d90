/*
 * Builds frame animations from numbered pictures, keeps them by name and plays them on sprites.
 * `act::animate` is a tween that turns the share of time gone into a frame index and shares
 * ownership of the animation while it plays.
 */
#include "engine/animation/FrameAnimation.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace engine {

FrameAnimation FrameAnimation::numbered(std::string_view prefix, int count, double duration) {
    if (count < 1) fail("the animation {} has no frames", prefix);
    FrameAnimation animation{.duration = duration};
    for (int i = 1; i <= count; ++i) animation.frames.push_back(loadPicture(fmt::format("#{}_{}.png", prefix, i)));
    return animation;
}

std::shared_ptr<const FrameAnimation> AnimationCache::find(std::string_view name) const {
    const auto known = animations.find(name);
    return known == animations.end() ? nullptr : known->second;
}

std::shared_ptr<const FrameAnimation> AnimationCache::add(std::string name, FrameAnimation animation) {
    // A name in use gets the new animation; actions made from the old one go on with it.
    return animations[std::move(name)] = std::make_shared<const FrameAnimation>(std::move(animation));
}

AnimationCache& animationCache() {
    return director().service<AnimationCache>();
}

Action act::animate(std::shared_ptr<const FrameAnimation> animation) {
    if (!animation || animation->frames.empty()) fail("an animation without frames cannot be played");
    return tween(animation->duration, [animation](Node& node) {
        // Checked at the start, since the action is built before its node is known.
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) fail("{} is no sprite and cannot play a frame animation", node.path());
        return [sprite, animation, shown = -1](double fraction) mutable {
            const auto count = static_cast<double>(animation->frames.size());
            // Each frame gets an equal share: of 4 frames, 0.6 gives 2.4 and so index 2. At 1 the
            // product is 4, one past the end, hence the clamp.
            const auto index = static_cast<int>(std::clamp(fraction * count, 0.0, count - 1));
            // With `shown` at -1 the first step always sets a picture; later ones do so only when
            // the index changes.
            if (std::exchange(shown, index) != index) sprite->picture(animation->frames[index]);
        };
    });
}

}  // namespace engine
