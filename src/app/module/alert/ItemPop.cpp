/*
 * Fills a reward pop-up with item icons and runs the caller's callback once, either shortly after
 * the icons have arrived or when the player closes it. The constructor merges the rewards unless
 * told to keep them split, and fillList turns them into list records. The count it returns sets
 * the delay of the timed callback. Timer and close button share one callback, which whoever comes
 * first uses up.
 */
#include "app/module/alert/ItemPop.h"

#include <algorithm>

#include "app/comm/Rewards.h"
#include "app/component/RecordView.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr int kIconsInView = 4;
constexpr double kIconInterval = 0.1;

void slideIn(Node& icon, int place) {
    constexpr Vec2 kRunUp{500, 0};
    icon.hide().run(act::sequence(
        {act::delay(place * kIconInterval), act::moveBy(0, kRunUp), act::show(), act::moveBy(0.2, -kRunUp)}));
}

}  // namespace

ItemPop::ItemPop(const ConfigMsg_pb::MissionRewardList& rewards, ItemPopOptions options)
    : ShiningPop("ItemPop.csb"), callback(std::move(options.callback)) {
    name("ItemPop");
    const int count = fillList(options.keep_split ? rewards : mergeRewards(rewards));
    if (options.call_after_show) {
        // The last icon comes to rest 0.2 seconds after its delay, so the callback follows 0.1
        // seconds later. With 2 icons that is 0.5 seconds; with 4 or more it is 0.7.
        perform([this] { runCallback(); }, std::min(kIconsInView, count) * kIconInterval + 0.3);
    }
    if (options.guide) state::guide().makeMask(*this, main_node->child("btn_close"), {.delay = 0.2});
}

int ItemPop::fillList(const ConfigMsg_pb::MissionRewardList& rewards) {
    // Holds copies, so the list's records do not depend on the caller's message.
    std::vector<ConfigMsg_pb::MissionReward> known;
    for (const auto& entry : rewards.list()) {
        if (csv<ItemRow>(entry.type_id())) {
            known.push_back(entry);
        } else if (entry.type_id() != 0) {
            // 0 is an empty slot.
            log::error("a reward names the item {}, which does not exist", entry.type_id());
        }
    }
    const auto show = [this](Widget& slot, const ConfigMsg_pb::MissionReward& reward, int place) {
        slot.removeAllChildren();
        const auto icon =
            helper::component::createItemIcon(reward.type_id(), {.count = reward.num(), .tip = true, .name_size = 18});
        // The icon moves within its slot, where the list does not put it back.
        icon->pos(slot.size().width / 2, slot.size().height - icon->size().height / 2).addTo(slot);
        // Only the first view slides in, and only when it first shows.
        if (place == slid_in && place < kIconsInView) slideIn(*icon, ++slid_in);
    };
    const auto list = RecordView<ConfigMsg_pb::MissionReward>::inPlaceOf(main_node->child<ListView>("listview"), show);
    const int count = static_cast<int>(known.size());
    list->records(std::move(known));
    if (count <= kIconsInView) {
        // Three cells of 100 with a margin of 10 give 10 + 300 + 20 = 330. With no icons the
        // margin is subtracted instead, hence the floor at 0 below.
        const double width = 10 + count * list->cellSize().width + (count - 1) * list->margin();
        list->size(std::max(width, 0.0), list->size().height).clips(false);
    } else {
        helper::component::arrowListView(list);
    }
    return count;
}

void ItemPop::runCallback() {
    // The callback is taken out before it is called, so a second run, even from inside the
    // callback, finds nothing.
    if (const auto once = std::exchange(callback, nullptr)) once();
}

void ItemPop::onBtnClose() {
    guarded([this] { runCallback(); });
    removeFromParent();
}

}  // namespace korvane
