/*
 * Shows five fixed cards in a closable popup, each leading to a place where combat power can be
 * raised. The cards are plain records given to showWays, which builds the row and wires the taps.
 */
#include "app/module/assistant/PromoteLayer.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/module/assistant/Ways.h"

namespace korvane {

PromoteLayer::PromoteLayer() : PopupLayer({.closable = true}) {
    using namespace helper::links;
    const auto root = Layouts::loadJson(*this, "Promote.csb");
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));

    // The records leave out title size and tag, so titles keep the layout's size and tags stay 0.
    // Firearms and military share one link.
    const auto list = showWays(root->child<ListView>("img_bg/list_ways"),
                               {{"#ui/avator/potential_up.png", "PROMOTE_POTENTIAL", [] { toPotential(); }},
                                {"#ui/avator/firearms_up.png", "PROMOTE_FIREARMS", [] { toHero(); }},
                                {"#ui/avator/military_up.png", "PROMOTE_MILITARY", [] { toHero(); }},
                                {"#ui/avator/carry_up.png", "PROMOTE_CARRY", &toCarrier},
                                {"#ui/avator/equipment_up.png", "PROMOTE_EQUIPMENT", [] { toPos(std::nullopt); }}});
    helper::component::rightListView(list);
}

}  // namespace korvane
