#include "tools/bake/motion/FrameSheet.h"

#include "tools/bake/core/Recipes.h"

namespace bake {

constexpr int kUsualFrames = 8;
constexpr int kMostFrames = 64;

Sheet frameSheet(const Element& animation, const ArtLibrary& art, const Painter& painter) {
    Sheet sheet{animation.required("name"), animation.origin};
    const auto count = static_cast<int>(numberOf(animation, "frames", kUsualFrames, 1, kMostFrames));
    auto picture = animation;
    picture.attributes.erase("frames");
    if (const auto motion = picture.attributes.extract("motion"))
        picture.attributes["style"] = "motion_" + motion.mapped();

    for (int i = 0; i < count; ++i) {
        picture.attributes["name"] = fmt::format("{}_{}.png", Path(sheet.name).filename().string(), i + 1);
        const Attributes moment{{"frame", std::to_string(i)}, {"t", fmt::format("{:.4f}", 1.0 * i / count)}};
        const auto recipe = art.read(picture, moment).at(0);
        sheet.frames.push_back(
            {recipe, [&painter, recipe](Language language) { return painter.paint(recipe, language); }});
    }
    return sheet;
}

}  // namespace bake
