/*
 * Shows the materials that came out of a finished split or reset as a grid of item icons. The
 * constructor takes the gun's branch when the result carries a gun, and otherwise adds up the
 * split's reply. Both branches end in one map from item id to total, whose entries become the
 * records of the list. The list has to exist before either branch runs, because the last step
 * writes into it.
 */
#include "app/module/melt/BagFen.h"

#include "app/component/RecordView.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/melt/MeltReturns.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kPerRow = 4;
constexpr double kLightPause = 1;

}  // namespace

BagFen::BagFen(Result result) {
    name("BagFen");
    const auto root = Layouts::loadJson(*this, "BagFen.csb");
    const auto sure = root->child<Widget>("bg/bt_sure");
    sure->onTouch(ClickServices::commCloseHandler(this));
    // The button's light sweeps across it, then rests a second.
    helper::component::addAnimation(sure, "middle_btn_light", {.play = {.pause = kLightPause}})->name("light");
    root->child<Text>("bg/Text_11")->text(LANG(result.gun ? "MELTSHOP_RESULT_2" : "MELTSHOP_RESULT_1"));
    list = makeList(root);
    if (result.gun) {
        initQiang(*result.gun, result.level);
    } else {
        initFen(result.reply);
    }
}

void BagFen::initFen(const ConfigMsg_pb::MissionRewardList& reply) {
    show(melt::splitResult(reply));
}

// From the level that the gun had, since its record stands at 0 now.
void BagFen::initQiang(const LogicMsg_pb::GunInfo& gun, int level) {
    show(melt::resetReturns(gun.gun_id(), gun.star(), level));
}

void BagFen::show(const std::map<int, std::int64_t>& totals) {
    // The map's order carries over, so the cells run by ascending item id, one for each item.
    list->records({totals.begin(), totals.end()});
}

Ref<RecordView<BagFen::Total>> BagFen::makeList(Ref<Node> root) {
    const auto list =
        RecordView<Total>::inPlaceOf(root->child<ListView>("bg/list"), [](Widget& cell, const Total& total, int) {
            const auto frame = cell.child("icon");
            // Emptied first, so that a cell filled a second time does not stack two icons.
            frame->removeAllChildren();
            helper::layout::addChildCenter(
                frame, helper::component::createItemIcon(
                           total.first, {.count = total.second, .tip = true, .light = ItemIconOptions::Light::Normal}));
            // An item without a table row gets an empty name instead of a read through a missing
            // row.
            const auto item = csv<ItemRow>(total.first);
            cell.child<Text>("name")->setRich(item ? item->name() : "");
        });
    list->columns(kPerRow);
    return list;
}

}  // namespace korvane
