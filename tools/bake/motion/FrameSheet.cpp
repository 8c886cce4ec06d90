#include "tools/bake/motion/FrameSheet.h"

#include "tools/bake/core/Recipes.h"

namespace bake {

constexpr int kUsualFrames = 8;
constexpr int kMostFrames = 64;
/// Frames of this many pixels or more each have a sheet of their own: the first of them is shown without waiting for
/// the others to be decoded, which for eight frames as large as a board took a whole frame's share several times over.
constexpr int kFrameOfItsOwn = 512 * 512;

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
    const auto& first = sheet.frames.front().info;
    sheet.sheet_per_frame = count > 1 && first.width * first.height >= kFrameOfItsOwn;
    return sheet;
}

}  // namespace bake
