/*
 * Builds the loading screen in its constructor: a picture on a black ground, then the percent
 * strip, then a random or fixed choice of art aside, a game tip. Later progress reaches it through
 * showPercent, which rewrites the strip that the constructor made.
 */
#include "app/module/loading/CommLoading.h"

#include "app/component/RichText.h"
#include "app/helper/ui/FileHelper.h"
#include "app/helper/ui/GameTip.h"
#include "engine/base/Runtime.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

constexpr int kMostPictures = 10;
constexpr double kWidestTip = 630;
// From the screen's centre.
constexpr Vec2 kPercentPlace{410, -269};
constexpr Vec2 kTipPlace{-130, -271};

// Gaps in the numbering are fine: with only loading1 and loading4 present, the list holds those
// two.
std::vector<std::string> loadingPictures() {
    std::vector<std::string> pictures;
    for (int number = 1; number <= kMostPictures; ++number) {
        auto name = fmt::format("ui/asset/loading{}.jpg", number);
        if (helper::file::isExist(FULL_PATH(name))) pictures.push_back(std::move(name));
    }
    return pictures;
}

}  // namespace

CommLoading::CommLoading(std::string_view fixed_picture) {
    addBackground(fixed_picture);
    // The strip draws "." as a percent sign.
    label_percent = add<DigitStrip>("ui/atlas/loading_num.png", "0.");
    label_percent->name("label_percent").pos(screenSize().center() + kPercentPlace);
    addTip();
}

void CommLoading::addBackground(std::string_view fixed_picture) {
    const auto pictures = loadingPictures();
    // An empty list has nothing for the random pick below.
    if (pictures.empty()) return;
    const auto ground = add<ColorLayer>(kBlack);
    const auto picture = fixed_picture.empty() ? runtime().random.pick(pictures) : std::string(fixed_picture);
    ground->add<Sprite>(picture)->pos(screenSize().center());
}

void CommLoading::addTip() {
    const auto text = helper::logic::getGameTip();
    if (text.empty()) return;
    const auto tip = add<RichText>(text, RichTextOptions{.font_size = 22});
    tip->name("label_tip").anchor(kCenter).pos(screenSize().center() + kTipPlace);
    // Long tips shrink to fit: one 840 wide is scaled by 0.75 to 630, while shorter ones keep
    // their size.
    if (tip->size().width > kWidestTip) tip->scale(kWidestTip / tip->size().width);
}

void CommLoading::showPercent(double percent) {
    // The closing "." is the strip's percent sign, so 42.4 becomes "42." and reads as 42%.
    label_percent->text(fmt::format("{:.0f}.", percent));
}

}  // namespace korvane
