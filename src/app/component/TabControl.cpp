/*
 * Lays tab buttons along the top edge of a panel and shows the selected tab's content on it.
 * Touches and `onEnter` both lead to `selectTab`, which restyles the old and the new tab and then
 * emits the signals. Content is made on demand: a TAB_CREATE listener can hand it over through
 * `setTabContent` while that signal is being emitted. The tab list is filled once, in
 * construction, and its order gives the indexes.
 */
#include "app/component/TabControl.h"

#include <algorithm>

#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/action/Actions.h"

namespace korvane {

namespace {

constexpr double kButtonLeft = 40;
constexpr double kButtonGap = 2;
/// How far the buttons reach behind the panel.
constexpr double kButtonOverlap = 13;
constexpr Vec2 kSelectedLift{0, 4};
constexpr int kLiftTag = 1;

}  // namespace

TabControl::TabControl(const std::vector<std::string>& titles, const TabOptions& options)
    : main_node(Layouts::loadJson("TabControl.csb")), img_content(main_node->child<Image>("img_content")) {
    main_node->name("main_node").addTo(this);
    img_content->texture("ui/asset/" + options.picture);
    initButtons(titles, ISLEFT() || options.force_left);
}

void TabControl::initButtons(const std::vector<std::string>& titles, bool from_left) {
    const auto model = main_node->child<Button>("btn_template");
    model->removeFromParent();
    const auto [width, height] = model->size();
    const auto frame = img_content->box();
    const double row_width = std::ssize(titles) * (width + kButtonGap) - kButtonGap;
    // A wide row laid from the left gives up margin to stay centred: three buttons of 180 take 3 *
    // 182 - 2 = 544, so in a frame of 600 they start at 28 instead of 40.
    double along = from_left ? std::min(kButtonLeft, (frame.width - row_width) / 2) : kButtonLeft;

    for (const auto& title : titles) {
        const int index = std::ssize(tabs) + 1;
        const Vec2 place(from_left ? frame.x + along + width / 2 : frame.right() - along - width / 2,
                         frame.top() + height / 2 - kButtonOverlap);
        const auto button = clone(model);
        button->title(title).titleColor(COLOR_GRAY_BROWN);
        button->onTouch([this, index](const TouchEvent& event) { onTabButton(index, event); });
        stroke(button)->name(fmt::format("btn{}", index)).pos(place).addTo(main_node, 0);
        // The resting place is kept because `mark` moves to absolute points, so a tab switched in
        // the middle of its lift still ends at the right height.
        tabs.push_back({button, place});
        along += width + kButtonGap;
    }
}

void TabControl::onTabButton(int index, const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended || index == selected_index) return;
    helper::music::playClickSound();
    selectTab(index);
}

void TabControl::selectTab(int index) {
    // Has to precede the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1.
    if (tabs.empty()) return;
    index = std::clamp<int>(index, 1, std::ssize(tabs));
    if (index == selected_index) return;

    // The new index is stored before the signals go out, since `setTabContent` makes content
    // visible only for the selected index.
    const auto last_index = std::exchange(selected_index, index);
    const auto& tab = tabs[index - 1];
    if (last_index) mark(tabs[*last_index - 1], false);
    mark(tab, true);
    // At the first selection the fallback index 0 lies outside the tabs, so `getTabButton` gives
    // an empty button.
    const TabEvent event{this, tab.button, index, getTabButton(last_index.value_or(0)), last_index};
    // Creation is announced first, so that TAB_CHANGED listeners find content that was set in
    // answer to it.
    if (!tab.content) TAB_CREATE.emit(event);
    TAB_CHANGED.emit(event);
}

void TabControl::mark(const Tab& tab, bool selected) {
    tab.button->highlighted(selected).titleColor(selected ? COLOR_GOLDEN : COLOR_GRAY_BROWN);
    tab.button->stop(kLiftTag).run(act::moveTo(0.1, tab.normal_pos + (selected ? kSelectedLift : Vec2())), kLiftTag);
    if (tab.content) tab.content->visible(selected);
}

void TabControl::setTabContent(int index, Ref<Node> content, Vec2 offset) {
    const auto former = std::exchange(checkedAt(tabs, index - 1).content, content);
    if (former && former != content) former->removeFromParent();
    content->anchor(kCenter).visible(index == selected_index);
    helper::layout::addChildCenter(img_content, content, offset);
}

Ref<Node> TabControl::getTabContent(int index) const {
    return hasTab(index) ? tabs[index - 1].content : nullptr;
}

Ref<Button> TabControl::getTabButton(int index) const {
    return hasTab(index) ? tabs[index - 1].button : nullptr;
}

int TabControl::getCreatedTabNum() const {
    return std::ranges::count_if(tabs, [](const Tab& tab) { return bool(tab.content); });
}

}  // namespace korvane
