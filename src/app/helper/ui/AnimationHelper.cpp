/*
 * Turns a row of the table `animation` into a sprite that plays its frames. `createByName` finds
 * the row, `createByConfig` checks it, and `createAnimationSpriteBase` loads the frames and runs
 * them. Loaded animations go into a cache shared by name, which `createAnimationFrameSprite` reads
 * but does not fill.
 */
#include "app/helper/ui/AnimationHelper.h"

#include "app/csv/rows/AnimationRow.h"
#include "engine/action/Actions.h"
#include "engine/animation/FrameAnimation.h"
#include "engine/base/Runtime.h"
#include "engine/render/PictureCache.h"

namespace korvane::helper::animation {
namespace {

enum CombineType { ACT_COMMON, ACT_DOUBLE, ACT_LINE, ACT_CIRCLE, ACT_HEXAGON };

/// An animation of large frames has a sheet to each, numbered from 0, so that its first frame is decoded alone.
void loadSheets(const std::string& path) {
    // A single sheet wins over numbered ones, and is also what is tried when neither exists.
    if (runtime().files.find(path + ".plist") || !runtime().files.find(path + "0.plist")) {
        loadSheet(path + ".plist");
        return;
    }
    for (int page = 0; runtime().files.find(fmt::format("{}{}.plist", path, page)); ++page) {
        loadSheet(fmt::format("{}{}.plist", path, page));
    }
}

std::shared_ptr<const FrameAnimation> load(const Description& description) {
    // The name alone is the key: a later description with the same name but other frames or
    // another duration gets the animation already cached.
    if (auto cached = animationCache().find(description.name)) return cached;
    auto prefix = description.name;
    if (!description.path.empty()) {
        loadSheets(description.path);
        // Several rows may share one sheet, whose frames are then named after it.
        if (!findPicture(fmt::format("#{}_1.png", prefix))) prefix = Path(description.path).filename();
    }
    return animationCache().add(description.name,
                                FrameAnimation::numbered(prefix, description.frames, description.duration));
}

// The pause follows each pass, the last included: 3 passes of 1 s with a pause of 0.5 reach the
// end action after 4.5 s. A `repeat` of 0 skips the pause, and an endless animation drops the end
// action.
Action playback(Action pass, int repeat, const PlayOptions& options) {
    if (repeat != 0 && options.pause > 0) {
        const auto rest = options.show_in_pause ? act::show() : act::hide();
        pass = act::sequence({pass, rest, act::delay(options.pause), act::show()});
    }
    if (repeat < 0) return act::forever(pass);
    if (repeat > 0) pass = act::repeat(pass, repeat);
    return options.end_action ? act::sequence({pass, *options.end_action}) : pass;
}

}  // namespace

AnimationRow getConfig(std::string_view name) {
    return csv<AnimationRow>(name);
}

Ref<Sprite> createByName(std::string_view name, const PlayOptions& options) {
    const auto row = getConfig(name);
    if (!row) fail("animation config is not exist:{}", name);
    return createByConfig(row, options);
}

Ref<Sprite> createByConfig(const AnimationRow& row, const PlayOptions& options) {
    if (!row) fail("animation config is not exist");
    // The bounds are the first and last `CombineType`, so a type added after the last needs the
    // upper bound moved.
    if (row->combine_type() < ACT_COMMON || row->combine_type() > ACT_HEXAGON) {
        return Ref<Sprite>::absent(fmt::format("the animation {} has an unknown combine_type", row->name()));
    }
    const auto sprite = createAnimationSpriteBase(
        {row->name(), row->path(), row->frames(), row->duration(), row->scale(), row->repeat()}, options);
    sprite->rotation(row->rotation());
    return sprite;
}

Ref<Sprite> createAnimationSpriteBase(const Description& description, const PlayOptions& options) {
    const auto frames = load(description);
    const auto sprite = make<Sprite>(frames->frames.front());
    sprite->scale(description.scale).run(playback(act::animate(frames), description.repeat, options), kActionTag);
    return sprite;
}

Ref<Sprite> createAnimationFrameSprite(std::string_view name, int frame) {
    const auto cached = animationCache().find(name);
    if (!cached) fail("the animation {} has not been made", name);
    return make<Sprite>(checkedAt(cached->frames, frame - 1));
}

}  // namespace korvane::helper::animation
