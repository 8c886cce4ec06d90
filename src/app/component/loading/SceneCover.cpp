/*
 * Builds a black cover with a random loading picture, dots and a tip, and leaves placing and
 * removing it to the caller.
 */
#include "app/component/loading/SceneCover.h"

#include "app/Ui.h"
#include "app/component/loading/LoadingParts.h"
#include "engine/render/ColorLayer.h"

namespace korvane {

Ref<Node> makeSceneCover() {
    const auto pictures = loadingPictures(0);
    if (pictures.empty()) return nullptr;
    const auto middle = screenSize().center();
    const auto cover = make<ColorLayer>(kBlack);
    // Lets a fade of the cover take its children along.
    cover->cascadeOpacity(true);
    const auto picture = cover->add<Sprite>(runtime().random.pick(pictures));
    // Fits the height only: a picture 720 high on a screen of 1080 is scaled by 1.5, whatever its
    // width.
    picture->pos(middle).scale(screenSize().height / picture->size().height);
    // The strip draws "/" as a dot.
    cover->add<DigitStrip>(kLoadingDigits, "///")->anchor(0, 0.5).pos(middle + Vec2{415, -269});
    addGameTip(*cover);
    return cover;
}

}  // namespace korvane
