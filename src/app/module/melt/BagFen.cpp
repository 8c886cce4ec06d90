#include "app/module/melt/BagFen.h"

#include "app/MyApp.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/melt/MeltReturns.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kPerRow = 4;

}  // namespace

BagFen::BagFen(Result result) {
    name("BagFen");
    const auto root = app().loadJson(*this, "BagFen.csb");
    root->child<Widget>("bg/bt_sure")->onTouch(app().commCloseHandler(this));
    root->child<Text>("bg/Text_11")->text(LANG(result.gun ? "MELTSHOP_RESULT_2" : "MELTSHOP_RESULT_1"));
    const auto totals = result.gun ? melt::resetReturns(result.gun->gun_id(), result.gun->star(), result.level)
                                   : melt::splitResult(result.reply);
    const auto list = root->child<ListView>("bg/list");
    const auto row_model = list->child<Widget>("panel_layout");
    const auto cell_model = row_model->child<Widget>("panel_item");
    cell_model->removeFromParent();
    list->itemModel(row_model);
    Ref<Widget> row;
    int in_row = kPerRow;
    for (const auto& [item_id, total] : totals) {
        if (in_row == kPerRow) {
            row = list->pushItem<Widget>();
            in_row = 0;
        }
        const auto cell = clone(cell_model);
        cell->px(cell_model->size().width * (in_row + 0.5)).show();
        row->addChild(cell);
        helper::layout::addChildCenter(
            cell->child("icon"), helper::component::createItemIcon(
                                     item_id, {.count = total, .tip = true, .light = ItemIconOptions::Light::Normal}));
        if (const auto item = csv<ItemRow>(item_id)) cell->child<Text>("name")->setRich(item->name());
        ++in_row;
    }
}

}  // namespace korvane
