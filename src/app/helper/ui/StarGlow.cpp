/*
 * Takes the old light off each image before adding a new one, so that a reused row neither stacks
 * lights nor keeps one that its unit lacks.
 */
#include "app/helper/ui/StarGlow.h"

#include "app/config/Config.h"
#include "app/helper/ui/ActionHelper.h"

namespace korvane::helper::action {
namespace {

constexpr int kTopStar = 5;
constexpr auto kGlow = "star5_light";

}  // namespace

void glowFiveStars(const std::vector<Ref<Node>>& images, int star) {
    const bool on = config().game.SHOW_STAR5_EFFECT && star >= kTopStar;
    for (const auto& image : images) {
        if (const auto old = image->child(kGlow)) old->removeFromParent();
        if (on) addStarEffect(image, kGlow);
    }
}

}  // namespace korvane::helper::action
