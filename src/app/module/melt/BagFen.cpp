#include "app/module/melt/BagFen.h"

#include "app/MyApp.h"
#include "app/component/RecordView.h"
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
    using Total = std::pair<int, std::int64_t>;
    const auto list =
        RecordView<Total>::inPlaceOf(root->child<ListView>("bg/list"), [](Widget& cell, const Total& total, int) {
            const auto frame = cell.child("icon");
            frame->removeAllChildren();
            helper::layout::addChildCenter(
                frame, helper::component::createItemIcon(
                           total.first, {.count = total.second, .tip = true, .light = ItemIconOptions::Light::Normal}));
            const auto item = csv<ItemRow>(total.first);
            cell.child<Text>("name")->setRich(item ? item->name() : "");
        });
    list->columns(kPerRow);
    list->records({totals.begin(), totals.end()});
}

}  // namespace korvane
