#include "app/helper/ui/TargetPictures.h"

#include "app/csv/rows/MercenaryRow.h"
#include "app/global/HeroManager.h"

namespace korvane::helper::target {
namespace {

/// The target that names the next hero shows that hero's face.
constexpr int kNextHeroTarget = 2;

}  // namespace

std::string icon(const ShortrunContentRow& target) {
    std::string picture(target->button_icon());
    if (target->id() == kNextHeroTarget) {
        if (const auto hero = state::hero().getPassCsv()) picture = hero->pic();
    }
    return fmt::format("icon/shortrun/{}.png", picture);
}

std::string artWord(const ShortrunContentRow& target) {
    return fmt::format("#ui/font/{}.png", target->art_word());
}

}  // namespace korvane::helper::target
