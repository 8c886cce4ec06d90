/*
 * Gives every page of the events hub its common behaviour: finding its event by key, redrawing
 * when the session's events change, and filling shared widgets. The event is looked up afresh on
 * each use, so the session stays the only owner of the data. A change notice reaches onRecord only
 * after the key has been found again, which is what lets a page call event() there freely. The
 * layout must be loaded before any helper that searches the root.
 */
#include "app/module/activity/ActivityPage.h"

#include "app/config/Lang.h"
#include "app/face/Layouts.h"
#include "app/global/ActivityManager.h"
#include "app/global/CommManager.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/module/activity/ActivityLayer.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kAssistantDelay = 0.3;
constexpr double kAssistantScale = 0.8;
constexpr int kFewIcons = 4;
constexpr double kStripPadding = 10;

}  // namespace

ActivityPage::ActivityPage(Ref<ActivityLayer> hub, std::string key) : hub(std::move(hub)), event_key(std::move(key)) {
    name("activity_layer");
}

void ActivityPage::onEnter() {
    Layer::onEnter();
    // The subscription starts on entering, so a page's constructor has to draw its first state
    // itself.
    follow(state::activity().changed, this, &ActivityPage::getActivityChangeResp);
}

// A new list may have dropped the event before the hub shows the page of another.
void ActivityPage::getActivityChangeResp() {
    if (state::activity().event(event_key)) onRecord();
}

// Fails when the key is no longer held. The reference points into the session's data, so fetch it
// again after a change rather than keeping it.
const Promotion& ActivityPage::event() const {
    const auto* found = state::activity().event(event_key);
    if (!found) fail("the session holds no event {}", event_key);
    return *found;
}

Ref<Panel> ActivityPage::load(std::string_view file) {
    root = Layouts::loadJson(*this, file);
    return root;
}

void ActivityPage::endCountdown(Ref<Text> label) const {
    const auto end = event().end_time();
    // The end is copied when the countdown starts; each tick then needs only the label and the
    // server's clock, not the page.
    const auto tick = [label, end] {
        const auto left = end - state::comm().serverTime();
        // Once the end has passed the label is left as it was. At exactly 0 seconds it is still
        // written.
        if (left < 0) return;
        label->setRich(LANG("ACTIVITY_END_TIME", {{"time", helper::time::intToCountDown(left)}}));
    };
    // Run once by hand, since the scheduler's first tick comes a second later.
    tick();
    runtime().scheduler.every(label, 1, tick);
}

void ActivityPage::showXiaoZhuShou() {
    hub->showFigure(false);
    const auto placeholder = root->child("panel_cat/panel_xiaozhushou");
    runtime().scheduler.after(this, kAssistantDelay, [placeholder] {
        if (!placeholder) return;
        if (const auto figure = helper::armature::createHalf("xiaozhushou", placeholder)) {
            figure->scale(kAssistantScale).opacity(0).run(act::fadeIn(kAssistantDelay));
        }
    });
}

void ActivityPage::addRewardIcons(Ref<ListView> list, const ConfigMsg_pb::MissionRewardList& rewards, double scale) {
    for (const auto& reward : rewards.list()) {
        const auto icon =
            helper::component::createItemIcon(reward.type_id(), {.count = std::int64_t{reward.num()}, .tip = true});
        const auto cell = make<Panel>();
        // The cell takes the size of the icon as shrunk: 100 wide at 0.8 gives a cell of 80.
        cell->size(icon->size().width * scale, icon->size().height * scale);
        helper::layout::addChildCenter(cell, icon->scale(scale));
        list->pushItem(cell);
    }
    list->refreshView();
}

void ActivityPage::fitIcons(Ref<ListView> list, bool centre) {
    const int count = list->itemCount();
    // An empty strip has no first item to measure, so it goes the same way as one of four or more.
    if (count == 0 || count >= kFewIcons) {
        helper::component::arrowListView(list);
        return;
    }
    const double icon = list->item(0)->size().width;
    // Gaps lie only between icons: three of 80 with a margin of 5 need 240 + 10 + 10 = 260. The
    // first icon's width stands for all of them.
    const double width = icon * count + list->margin() * (count - 1) + kStripPadding;
    if (centre) helper::layout::changeAnchor(list, {0.5, list->anchor().y});
    list->size(width, list->size().height);
}

}  // namespace korvane
