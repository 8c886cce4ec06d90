/*
 * Fills a list with buttons cloned from a layout template and keeps one of them selected. Taps and
 * selectAt both go through onBtnClick, which asks the check callback, moves the marks and, unless
 * silent, schedules the click callback. Each button carries its RankButton as state, so a
 * selection by place finds the same values as a tap.
 */
#include "app/component/RankButtonManager.h"

#include "app/component/DownArrow.h"
#include "app/config/Colors.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {

namespace {

constexpr double kDefaultHeight = 480;
/// What a caption leaves free of its button's width.
constexpr double kCaptionRoom = 60;
constexpr int kPendingClickTag = 111222;

void mark(const Button& button, bool selected) {
    const double seconds = selected ? 0.1 : 0.3;
    // Any fade still running is stopped first, so that quick changes do not leave two fades
    // pulling at one picture.
    button.child("img_highlight")->stop().run(act::fadeTo(seconds, selected ? 255 : 0));
    button.child("img_normal")->stop().run(act::fadeTo(seconds, selected ? 0 : 255));
    button.child("label_name")->color(selected ? COLOR_GOLDEN : COLOR_GRAY_BROWN);
}

}  // namespace

RankButtonManager::RankButtonManager(Answer<void(const RankButton&)> click_callback, RankButtonOptions options)
    : click_callback(std::move(click_callback)), check_callback(std::move(options.check_callback)) {
    const auto button = Layouts::loadJson("RankButton.csb")->child("btn_template");
    if (options.font_size) button->child<Text>("label_name")->fontSize(*options.font_size);
    itemModel(button).margin(options.margin).size(button->size().width, kDefaultHeight);
}

Ref<Button> RankButtonManager::addButton(const std::string& text, std::int64_t data, std::optional<int> index) {
    const auto button = pushItem<Button>();
    // Counted after the push, so the first button gets place 1.
    const int place = itemCount();
    const auto entry = button->state<RankButton>() = {button, data, index.value_or(place)};
    button->onTouch(ClickServices::tintClickHandler(this, [this, entry] { onBtnClick(entry, false); }));

    const auto label = button->child<Text>("label_name");
    stroke(label->text(text))->color(COLOR_GRAY_BROWN);
    const double room = button->size().width - kCaptionRoom;
    // A caption of 175 on a button 200 wide has 140 of room and is scaled to 0.8.
    if (label->size().width > room) label->scale(room / label->size().width);

    button->name(fmt::format("btn{}", place)).anchor(0.5, 1).scale(0);
    // The buttons pop up one after another: place 1 waits 0.1 seconds and place 5 waits 0.3.
    button->run(act::sequence({act::delay(0.05 + place * 0.05), act::ease(act::scaleTo(0.15, 1), easing::backOut)}));
    showDownArrow();
    return button;
}

void RankButtonManager::selectAt(int place, bool silent) {
    if (const auto button = item(place - 1)) onBtnClick(button->state<RankButton>(), silent);
}

void RankButtonManager::onBtnClick(const RankButton& chosen, bool silent) {
    // A refused button leaves the old selection and its marks untouched.
    if (check_callback && !check_callback(chosen)) return;
    // The old button is unmarked before the new one is marked, so choosing the same button again
    // leaves it highlighted.
    if (cur_btn.button) mark(*cur_btn.button, false);
    cur_btn = chosen;
    mark(*cur_btn.button, true);
    if (silent) return;
    // Stopping the pending call first means that of several quick clicks the last is reported. The
    // callback gets a copy, which stays the same if it selects another button meanwhile.
    stop(kPendingClickTag).perform([this] { click_callback(RankButton(cur_btn)); }, 0.1, {.tag = kPendingClickTag});
}

void RankButtonManager::showDownArrow() {
    pinDownArrow(*this, "#ui/public/list_arrow.png", 90);
}

}  // namespace korvane
