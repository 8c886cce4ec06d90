/*
 * Pops up the bonus texts of a talent at its full level and soon scrolls them to the end, where
 * the highest levels stand.
 */
#include "app/module/talent/TalentFinishLayer.h"

#include "app/component/PropertyView.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/module/talent/TalentParts.h"
#include "engine/widget/Panel.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 100;
constexpr double kScrollAfter = 0.03;
constexpr double kScrollSeconds = 0.5;

}  // namespace

TalentFinishLayer::TalentFinishLayer(int talent_id, int max_level)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true, .result = true}) {
    name("TalentFinishLayer");
    const auto root = Layouts::loadJson(*this, "TalentFinishLayer.csb");
    root->child<Widget>("img_bg/CloseBtn")->onTouch(ClickServices::commCloseHandler(this));
    const auto texts = PropertyView::replace(root->child("img_bg/ActiveAttribute"));
    // The full level is passed both as the last level listed and as the level reached, so no text
    // is greyed.
    talent_parts::fillBonusList(*texts, talent_id, max_level, max_level);
    perform([texts] { texts->scrollToPercent(100, kScrollSeconds); }, kScrollAfter);
    helper::action::scalePop(root);
}

}  // namespace korvane
