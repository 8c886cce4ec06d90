/*
 * Opens a small menu at a given point and leads from its detail button to the view of the account
 * it was made for. The layout holds two panels, and the height of the point decides which one is
 * used.
 */
#include "app/module/rank/RankChoose.h"

#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/OtherArgs.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr double kUpperHalf = 240;

}  // namespace

RankChoose::RankChoose(std::int64_t account_id, Vec2 point)
    : PopupLayer({.opacity = 0, .closable = true}), account_id(account_id) {
    name("RankChoose");
    const auto root = Layouts::loadJson(*this, "RankDetail.csb");
    // A point at height 240 takes pop_panel2 and one at 239 takes pop_panel; the other is hidden.
    const bool upper = point.y >= kUpperHalf;
    root->child("pop_panel")->visible(!upper);
    root->child("pop_panel2")->visible(upper);
    const auto panel = root->child(upper ? "pop_panel2" : "pop_panel");
    panel->pos(point);
    panel->scale(0);
    panel->run(act::ease(act::scaleTo(0.2, 1), easing::backOut));
    panel->child<Widget>("btn_detail")->onTouch(ClickServices::commClickHandler(this, &RankChoose::onInfo));
}

void RankChoose::onInfo() {
    helper::links::toOther(OtherArgs{.account_id = account_id, .return_scene = RankArgs::kScreen});
}

}  // namespace korvane
