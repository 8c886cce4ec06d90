/*
 * Builds a full-screen overlay from a picture, a percentage and a tip, and rewrites the percentage
 * whenever the base class passes one on.
 */
#include "app/component/loading/CommLoading.h"

#include "app/component/loading/LoadingParts.h"
#include "engine/base/Runtime.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

/// From the screen's centre to the label's left middle, where "100%" still ends on the narrowest screen.
constexpr Vec2 kPercentPlace{350, -269};

}  // namespace

CommLoading::CommLoading(std::string_view fixed_picture) {
    // The background goes in first so that the label and the tip are drawn over it.
    addBackground(fixed_picture);
    label_percent = addPercentLabel(*this);
    // Anchored at its left edge, the number keeps its start and grows to the right from "0%" to
    // "100%".
    label_percent->anchor(0, 0.5).pos(screenSize().center() + kPercentPlace);
    addGameTip(*this);
}

void CommLoading::addBackground(std::string_view fixed_picture) {
    const auto pictures = loadingPictures(1);
    if (pictures.empty()) return;
    const auto ground = add<ColorLayer>(kBlack);
    const auto picture = fixed_picture.empty() ? runtime().random.pick(pictures) : std::string(fixed_picture);
    ground->add<Sprite>(picture)->pos(screenSize().center());
}

void CommLoading::showPercent(double percent) {
    label_percent->text(percentText(percent));
}

}  // namespace korvane
