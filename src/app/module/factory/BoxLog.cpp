/*
 * Shows the log of boxes made, split over two tabs, and lets an entry's amounts be used again. The
 * constructor builds both lists and hides the second; onEnter sends the request, and onLog sorts
 * the reply's entries into the lists, which draw each row through fillRow. A row's button hands
 * its four amounts to the on_use callback from the arguments and closes the pop-up.
 */
#include "app/module/factory/BoxLog.h"

#include <vector>

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Time.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// These match the item_type of a log entry; an entry of another type appears in neither tab.
constexpr int kSupplies = 1;
constexpr int kMaterials = 3;
constexpr double kTabsDown = 45;
constexpr int kTabsZ = -1;
constexpr double kBoxScale = 0.8;

}  // namespace

BoxLog::BoxLog(BoxLogArgs given)
    : PopupLayer({.opacity = 0}), args(std::move(given)), log(this, GameCmd_pb::FACTORY_GET_BOX_LOG, &BoxLog::onLog) {
    name("BoxLog");
    const auto root = Layouts::loadJson(*this, "BoxLog.csb");
    helper::layout::align(root->child("top_back"), "lt", {10, 10});
    root->child<Widget>("top_back")->onTouch(ClickServices::commCloseHandler(this));
    tabs = make<TabControl>(std::vector{LANG("FACTORY_BOX_2"), LANG("FACTORY_BOX_3")},
                            TabOptions{.picture = "comm_bg_heavy_5.png"});
    helper::layout::addChildCenter(this, tabs, {0, -kTabsDown});
    tabs->zOrder(kTabsZ);
    const auto fill = [this](Widget& row, const LogicMsg_pb::MakeBoxLog& entry, int) { fillRow(row, entry); };
    list = Rows::inPlaceOf(root->child<ListView>("list"), fill);
    list_cost = Rows::inPlaceOf(root->child<ListView>("list_cost"), fill);
    list_cost->hide();
    // Tab indexes count from 1. Both lists stay filled, and a change of tab only switches which
    // one is visible.
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) {
        list->visible(event.index == 1);
        list_cost->visible(event.index == 2);
    });
}

void BoxLog::onEnter() {
    PopupLayer::onEnter();
    // Sent on entering, when the constructor has already made both lists that the answer fills.
    log.send();
}

void BoxLog::onLog(const LogicMsg_pb::MakeBoxLogList& given) {
    std::vector<LogicMsg_pb::MakeBoxLog> supplies;
    std::vector<LogicMsg_pb::MakeBoxLog> materials;
    for (const auto& entry : given.list()) {
        if (entry.item_type() == kSupplies) supplies.push_back(entry);
        if (entry.item_type() == kMaterials) materials.push_back(entry);
    }
    // One row more a frame in each tab, so a long log does not hold up the frame it arrives in.
    list->recordsOneAFrame(std::move(supplies));
    list_cost->recordsOneAFrame(std::move(materials));
}

void BoxLog::fillRow(Widget& row, const LogicMsg_pb::MakeBoxLog& entry) {
    row.child<Text>("name")->text(entry.name());
    row.child<Text>("date")->text(helper::time::now(entry.time()));
    // Each amount beside its own ore's icon: crystal, gold, iron and copper.
    const int amounts[] = {entry.crystal(), entry.gold(), entry.iron(), entry.copper()};
    for (int k = 1; k <= 4; ++k) {
        row.child<Text>(fmt::format("cell_{0}/res_{0}", k))->text(std::to_string(amounts[k - 1]));
    }
    const auto portrait = row.child<Image>("frame/hero_icon");
    // An entry can name a hero with no config row. The portrait is hidden and a message shown, and
    // the rest of the row is still filled.
    const bool known = static_cast<bool>(csv<MercenaryRow>(entry.hero_id()));
    portrait->visible(known);
    if (known) {
        portrait->texture(helper::logic::getHeroPath(entry.hero_id()));
    } else {
        helper::pop::message("mercenary: mercenary config is nil");
    }
    const auto box = row.child("box_icon");
    // Clears the icon of an earlier filling, which would otherwise stay under the new one.
    box->removeAllChildren();
    helper::layout::addChildCenter(
        box, helper::component::createItemIcon(entry.item_id(), {.count = entry.item_count(), .tip = true})
                 ->scale(kBoxScale));
    // The callback's order differs from the one displayed. Crystal 100, gold 200, iron 300 and
    // copper 400 are handed over as 200, 100, 400, 300. The array is captured by value, so the
    // button does not depend on the entry living on.
    const std::array<int, 4> wish{entry.gold(), entry.crystal(), entry.copper(), entry.iron()};
    row.child<Widget>("bt_use")->onTouch(ClickServices::commClickHandler(this, [this, wish] {
        // The callback is optional. It runs before the pop-up is removed, because removal may
        // destroy this object and args with it.
        if (args.on_use) args.on_use(wish);
        removeFromParent();
    }));
}

}  // namespace korvane
