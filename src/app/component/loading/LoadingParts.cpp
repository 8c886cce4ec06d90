/*
 * Holds the building blocks that the loading screens combine: the list of pictures, the tip, the
 * percentage label with its text, and the notice panel. They keep no state, and each adds to or
 * fills the node it is given.
 */
#include "app/component/loading/LoadingParts.h"

#include "app/Ui.h"
#include "app/component/RecordView.h"
#include "app/helper/ui/FileHelper.h"
#include "app/helper/ui/GameTip.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/RichText.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

constexpr int kLastPicture = 10;
constexpr double kWidestTip = 630;
/// From the screen's centre.
constexpr Vec2 kTipPlace{-130, -271};

}  // namespace

std::vector<std::string> loadingPictures(int first) {
    std::vector<std::string> pictures;
    for (int number = first; number <= kLastPicture; ++number) {
        // Number 0 gives "loading.jpg" and 3 gives "loading3.jpg". Gaps in the numbering are
        // skipped, so the list may be short or empty and callers check before they pick.
        auto name = fmt::format("ui/asset/loading{}.jpg", number == 0 ? "" : std::to_string(number));
        if (helper::file::isExist(FULL_PATH(name))) pictures.push_back(std::move(name));
    }
    return pictures;
}

void addGameTip(Node& screen) {
    const auto text = helper::logic::getGameTip();
    if (text.empty()) return;
    const auto tip = screen.add<RichText>(text, RichTextOptions{.font_size = 22});
    tip->name("label_tip").anchor(kCenter).pos(screenSize().center() + kTipPlace);
    // A tip 900 wide is scaled to 0.7 to fit; a narrower one keeps its size.
    if (tip->size().width > kWidestTip) tip->scale(kWidestTip / tip->size().width);
}

Ref<DigitStrip> addPercentLabel(Node& parent) {
    const auto label = parent.add<DigitStrip>(kLoadingDigits, percentText(0));
    label->name("label_percent");
    return label;
}

// Rounds to a whole number, so 99.6 already reads as 100.
std::string percentText(double percent) {
    // The strip draws "." as a percent sign.
    return fmt::format("{:.0f}.", percent);
}

void showNotices(Node& root, std::string_view desc) {
    const auto panel = root.child("panel_notice");
    const auto show = [](Widget& card, const std::string& line, int) { card.child<Text>("label_title")->text(line); };
    std::vector<std::string> lines;
    // Each piece is copied into a string, so the records do not depend on the memory behind
    // `desc`.
    for (const auto line : split(desc, '|')) lines.emplace_back(line);
    RecordView<std::string>::inPlaceOf(panel->child<ScrollView>("listview"), panel->child<Widget>("img_notice_bg"),
                                       show)
        ->records(std::move(lines));
    helper::layout::align(panel->visible(!desc.empty()), "lb", {15, 15});
}

}  // namespace korvane
