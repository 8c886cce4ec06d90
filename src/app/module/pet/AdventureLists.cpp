/*
 * Turns an adventure's events and rewards into strips of cells that replace a placeholder list.
 * `fillEvents` and `fillRewards` first gather the entries that the tables know, then give
 * `showStrip` a sample frame for the cell size and a function that fills one cell. When nothing is
 * left to show they return 0 and the placeholder stays as it was.
 */
#include "app/module/pet/AdventureLists.h"

#include <string>
#include <vector>

#include "app/comm/PetGrowth.h"
#include "app/component/RecordView.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/pet/AdventureText.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"

namespace korvane::adventure {
namespace {

constexpr int kExtraZ = 999;

// The text is worked out beforehand and kept with its row, so filling a cell needs neither the
// adventure nor its slots.
struct Event {
    PetEventRow row;
    std::string text;
};

/// A strip in the placeholder's place, of cells the size of `first`, which every record's frame shares.
/// In the right-to-left edition it begins at the right.
template <class Record>
int showStrip(Ref<ScrollView> placeholder, Ref<Node> first, std::vector<Record> records,
              typename RecordView<Record>::Fill fill) {
    // Counted before `records` is moved into the strip, since the number is returned after that.
    const int count = static_cast<int>(records.size());
    if (count == 0) return 0;
    const auto strip = make<RecordView<Record>>(
        first->size(), [] { return make<Widget>(); }, std::move(fill));
    strip->takePlaceOf(*placeholder);
    strip->records(std::move(records));
    helper::component::rightListView(Ref<CellView>(strip));
    return count;
}

}  // namespace

int fillEvents(Ref<ScrollView> list, const LogicMsg_pb::AdventureInfoEvent& adventure, bool first_slot_only) {
    // Worked out once for the whole list; `eventText` takes a copy for each event and adds that
    // event's own values.
    const auto common = commonSlots(adventure.info(), first_slot_only);
    std::vector<Event> shown;
    for (const auto& event : adventure.events()) {
        // The row depends on the result as well as the id, so one event can have a different text
        // and picture for each outcome.
        if (const auto row = csv<PetEventRow>(event.id(), event.result_id()))
            shown.push_back({row, eventText(row, event, common)});
    }
    if (shown.empty()) return 0;
    const auto show = [](Widget& holder, const Event& event, int) {
        // Emptied first, so that filling the same holder again does not stack a second frame on
        // the first.
        holder.removeAllChildren();
        const auto frame = helper::logic::createQualityBg(event.row->quality());
        const auto picture = make<Image>(event.row->icon());
        helper::layout::addChildCenter(frame, picture);
        bubble(picture, {.text = event.text});
        helper::layout::addChildCenter(Ref<Node>(&holder), frame);
    };
    // The sample has to be made before `shown` is moved away in the call below. The return above
    // makes sure that there is a front entry.
    const auto first = helper::logic::createQualityBg(shown.front().row->quality());
    return showStrip<Event>(list, first, std::move(shown), show);
}

int fillRewards(Ref<ScrollView> list, const LogicMsg_pb::AdventureInfoEvent& adventure) {
    std::vector<PetGrowth::Reward> shown;
    for (const auto& reward : PetGrowth::rewardsOf(adventure)) {
        if (csv<ItemRow>(reward.item_id)) shown.push_back(reward);
    }
    if (shown.empty()) return 0;
    const auto show = [](Widget& holder, const PetGrowth::Reward& reward, int) {
        holder.removeAllChildren();
        const auto icon = helper::component::createItemIcon(
            reward.item_id, {.count = reward.count, .tip = true, .light = ItemIconOptions::Light::Normal});
        if (reward.extra) {
            const auto mark = make<Image>("ui/asset/extra_reward.png");
            mark->anchor(0, 0).pos(0, 0);
            icon->addChild(mark, kExtraZ);
        }
        helper::layout::addChildCenter(Ref<Node>(&holder), icon);
    };
    // Made for its size alone, so it needs no count, tip or light.
    const auto first = helper::component::createItemIcon(shown.front().item_id);
    return showStrip<PetGrowth::Reward>(list, first, std::move(shown), show);
}

}  // namespace korvane::adventure
