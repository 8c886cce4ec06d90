/*
 * Shows a text in a popup, the caller's or the default rules, in a view of fixed size centred on
 * the layout's panel.
 */
#include "app/module/sport/SportRuleLayer.h"

#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr Size kTextSize{656, 250};
constexpr int kMaskOpacity = 200;

}  // namespace

SportRuleLayer::SportRuleLayer(SportRuleArgs args) : PopupLayer({.opacity = kMaskOpacity, .closable = true}) {
    const auto root = Layouts::loadJson(*this, "SportBattle.csb");
    // The layout is shared with the ranking rewards, whose list would otherwise stand here as
    // well.
    root->child("list_rank")->hide();
    root->child<Text>("img_bg/img_title/label_name")->text(LANG("INSTRUCTION"));
    root->child<Widget>("img_bg/btn_sure")->onTouch(ClickServices::commCloseHandler(this));
    const auto view = make<PropertyView>(kTextSize);
    // Only an absent text brings the default; an empty one that was given is shown as it is.
    view->pushText(args.text.value_or(LANG("SPORT_RULE_CONTENT")));
    helper::layout::addChildCenter(root->child("img_bg/list_bg"), view->anchor(kCenter));
}

}  // namespace korvane
