#include "app/module/pet/AdventureLists.h"

#include "app/comm/PetGrowth.h"
#include "app/config/Config.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/pet/AdventureText.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"

namespace korvane::adventure {
namespace {

constexpr double kCellScale = 0.8;
constexpr int kExtraZ = 999;

}  // namespace

int fillEvents(Ref<ListView> list, const LogicMsg_pb::AdventureInfoEvent& adventure, bool first_slot_only) {
    list->removeAllItems();
    if (!ISLEFT()) list->gravity(ListView::Gravity::End);
    const auto common = commonSlots(adventure.info(), first_slot_only);
    int shown = 0;
    for (const auto& event : adventure.events()) {
        const auto row = csv<PetEventRow>(event.id(), event.result_id());
        if (!row) continue;
        const auto frame = helper::logic::createQualityBg(row->quality());
        frame->scale(kCellScale);
        const auto picture = make<Image>(row->icon());
        helper::layout::addChildCenter(frame, picture);
        bubble(picture, {.text = eventText(row, event, common)});
        const auto holder = make<Widget>();
        holder->size(frame->size().width * kCellScale, frame->size().height * kCellScale);
        helper::layout::addChildCenter(holder, frame);
        list->pushItem(holder);
        ++shown;
    }
    return shown;
}

int fillRewards(Ref<ListView> list, const LogicMsg_pb::AdventureInfoEvent& adventure) {
    list->removeAllItems();
    if (!ISLEFT()) list->gravity(ListView::Gravity::End);
    int shown = 0;
    for (const auto& reward : PetGrowth::rewardsOf(adventure)) {
        if (!csv<ItemRow>(reward.item_id)) continue;
        const auto icon = helper::component::createItemIcon(
            reward.item_id, {.count = reward.count, .tip = true, .light = ItemIconOptions::Light::Normal});
        icon->scale(kCellScale);
        if (reward.extra) {
            const auto mark = make<Image>("ui/asset/extra_reward.png");
            mark->anchor(0, 0).pos(0, 0);
            icon->addChild(mark, kExtraZ);
        }
        const auto holder = make<Widget>();
        holder->size(icon->size().width * kCellScale, icon->size().height * kCellScale);
        helper::layout::addChildCenter(holder, icon);
        list->pushItem(holder);
        ++shown;
    }
    return shown;
}

}  // namespace korvane::adventure
