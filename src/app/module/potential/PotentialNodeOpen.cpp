#include "app/module/potential/PotentialNodeOpen.h"

#include "app/comm/PotentialUtil.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 100;
const char* const kAttrs[] = {"phy_atk", "phy_def", "eng_atk", "eng_def", "max_hp", "crit", "anti_crit"};

}  // namespace

PotentialNodeOpen::PotentialNodeOpen(int potential_id, int node, int level)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}) {
    name("PotentialNodeOpen");
    const auto root = Layouts::loadJson(*this, "PotentialNodeOpen.csb");
    const auto bg = root->child("img_bg");
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
    const auto row = csv<PotentialNodeRow>(potential_id, node);
    const auto word = bg->child<Image>("panel_now/img_name");
    const auto amount = bg->child<Text>("panel_now/atlas_power");
    if (!row) {
        root->child<Text>("img_bg/label_name")->text("");
        amount->text("");
    } else {
        root->child<Text>("img_bg/label_name")->text(row->name());
        const int type = row->attr_type();
        if (type >= 1 && type <= 7) word->texture(fmt::format("#ui/font/{}.png", kAttrs[type - 1]));
        amount->text(
            fmt::format("+{}", PotentialUtil::caclValueGrow(row->attr_value(), row->attr_value_grow(), level)));
    }
    helper::layout::link(helper::layout::LinkMode::Center, 0, 2, {word, amount});
    helper::action::scalePop(bg);
}

}  // namespace korvane
