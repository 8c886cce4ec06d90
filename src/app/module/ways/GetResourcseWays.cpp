/*
 * Lists the ways to a resource as cards, taken from the function guide table, and can put a
 * purchase with diamonds on top. The constructor picks and orders the ways for the topic and makes
 * a card of each. addPointBuy, called afterwards by the opener, stores the request and the
 * callback; a tap on its card sends that request, and the reply runs the callback and closes the
 * pop-up.
 */
#include "app/module/ways/GetResourcseWays.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/comm/Purchases.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/ways/WayLinks.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/layout/Layout.h"

namespace korvane {
namespace {

// The topic names a column whose number is the way's place; an empty cell, 0 or less leaves the
// way out. A way through an item counts only while the bag holds it.
std::vector<FunctionGuideRow> waysTo(std::string_view topic) {
    const auto place = [topic](const FunctionGuideRow& way) { return way->cell(topic).integerOr(0); };
    auto ways = csvAll<FunctionGuideRow>();
    std::erase_if(ways, [&](const auto& way) {
        const int item_id = way->item_id();
        return place(way) <= 0 || (item_id > 0 && !state::item().getItem(item_id, ConfigMsg_pb::ITEM_PAGE_BAG));
    });
    // Places 2, 0 and 1 give 1, 2, or 2, 1 after the reversal. Equal places keep the table's order
    // until reversed.
    std::ranges::stable_sort(ways, {}, place);
    if (!ISLEFT()) std::ranges::reverse(ways);
    return ways;
}

/// A line for each item, downwards from the top of the frame, which shrinks when they are too many for it.
void showMissingItems(Node& frame, const std::vector<cells::Reward>& missing) {
    constexpr double kLeft = 5;
    constexpr double kTop = 10;
    const double height = frame.size().height;
    double top = height - kTop;
    for (const auto& [item_id, count] : missing) {
        const auto icon = frame.add<Image>(helper::logic::getItemPath(item_id));
        const auto box = icon->scale(0.4).box();
        icon->pos(kLeft + box.width / 2, top - box.height / 2);
        top -= box.height;

        // Longer numbers get smaller type: 999 is set in 18, 1000 in 16 and 10000 in 14.
        const double font_size = count < 1000 ? 18 : count < 10'000 ? 16 : 14;
        const auto label = frame.add<Text>(fmt::format("x{}", count), TextStyle{.size = font_size});
        stroke(label)->anchor(0, 0.5).pos(kLeft + box.width, icon->py());
    }
    // A negative top is the height that did not fit. In a frame of 100 with top at -30 the scale
    // is 100/130, about 0.77; the anchor moves to the upper edge first, so the frame shrinks
    // towards it.
    if (top >= 0) return;
    helper::layout::changeAnchor(frame, {0.5, 1});
    frame.scale(height / (height - top));
}

}  // namespace

GetResourcseWays::GetResourcseWays(const ResourceWaysArgs& args) : ResourceWaysPopup({.closable = true}) {
    const auto root = Layouts::loadJson(*this, "GetResourcseWays.csb");
    root->child<Text>("txt_title")->text(args.title);
    stroke(root->child<Button>("btn_close")->onTouch(ClickServices::commCloseHandler(this)));

    list_ways = root->child<ListView>("img_content/list_ways");
    // The model has to be set before addWay pushes its first card.
    list_ways->itemModel(list_ways->child("panel_way"));
    for (const auto& way : waysTo(args.topic)) addWay(way);
    helper::component::rightListView(list_ways);
}

void GetResourcseWays::addWay(const FunctionGuideRow& way) {
    const auto card = list_ways->pushItem();
    card->onTouch(ClickServices::tintClickHandler(this, [way] { goToWay(way); })).tag(way->game_id());

    const auto item = csv<ItemRow>(way->item_id());
    const auto icon = card->child<Image>("img_icon");
    icon->texture(way->item_id() > 0 ? helper::logic::getItemPath(item) : way->icon());
    card->child<Text>("txt_name")->setRich(way->item_id() > 0 ? item->name() : way->name());
    if (way->is_main() > 0) {
        const auto mark = helper::component::createItemSelect();
        mark->state<engine::DeliberateOverlap>() = {.over = "img_frame",
                                                    .reason = "the main way's pulsing ring stands on its icon's frame"};
        helper::layout::addChildCenter(icon, mark);
    }
}

void GetResourcseWays::addPointBuy(const std::vector<cells::Reward>& missing, Answer<void()> callback) {
    on_bought = std::move(callback);
    const auto card = clone(list_ways->itemModel()).as<Widget>();
    card->onTouch(ClickServices::tintClickHandler(this, &GetResourcseWays::onBtnPointBuy))
        .name("panel_point_buy")
        .show();
    list_ways->insertItem(card, 0);

    // Cleared so that a second call does not add to the items of the first. The price shown is
    // worked out from the very request that the tap sends.
    request.Clear();
    for (const auto& [item_id, count] : missing) *request.add_array() = PROTO<Base_pb::Int32IDValue>(item_id, count);
    showMissingItems(*card->child("img_icon"), missing);
    card->child<Text>("txt_name")->setRich(LANG("RESOURCSE_POINT_BUY", {{"num", pointBuyPrice(request)}}));
}

void GetResourcseWays::onBtnPointBuy(Ref<Widget> card) {
    point_buy.send(request, {}, card);
}

void GetResourcseWays::onPointBuyResp() {
    // The callback is a member, so it runs before the pop-up is removed.
    if (on_bought) guarded(on_bought);
    removeFromParent();
}

}  // namespace korvane
