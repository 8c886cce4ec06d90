/*
 * Shows a normal node's name and the sum its levels add, read once from the node's row when the
 * pop-up is built. The drawing of that sum is a static method, so that PotentialNode can fill its
 * panels for the current and the next level in the same way.
 */
#include "app/module/potential/PotentialNodeOpen.h"

#include <algorithm>

#include "app/comm/PotentialUtil.h"
#include "app/config/Config.h"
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
    root->child<Text>("img_bg/label_name")->text(row ? row->name() : std::string());
    drawBonus(bg->child("panel_now"), row, level);
    helper::action::scalePop(bg);
}

void PotentialNodeOpen::drawBonus(Ref<Node> panel, const PotentialNodeRow& row, int level) {
    const auto word = panel->child<Image>("img_name");
    const auto amount = panel->child<Text>("atlas_power");
    amount->text("");
    if (row) {
        const int type = row->attr_type();
        // Types count from 1 and the table from 0, so type 3 takes eng_atk. A type outside 1 to 7
        // keeps the picture already there.
        if (type >= 1 && type <= std::ssize(kAttrs)) word->texture(fmt::format("#ui/font/{}.png", kAttrs[type - 1]));
        amount->text(
            fmt::format("+{}", PotentialUtil::caclValueGrow(row->attr_value(), row->attr_value_grow(), level)));
    }
    std::vector<Ref<Node>> line{word, amount};
    if (!ISLEFT()) std::ranges::reverse(line);
    // Linked only after the amount has its text, since the text's width decides where the centred
    // pair begins.
    helper::layout::link(helper::layout::LinkMode::Center, 0, 2, line);
}

}  // namespace korvane
