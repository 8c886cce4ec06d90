/*
 * Shows two neighbouring team titles side by side with their attribute bonuses, either as a
 * preview of the next title or as the celebration of the one just reached. The constructor does
 * all the work: it picks the two table rows, clones one template row per attribute into the list,
 * then starts the pop and the delayed list arrow. A preview puts a row comparing power in front of
 * the attributes.
 */
#include "app/module/hero/TeamTitleUp.h"

#include <array>

#include "app/comm/Bounds.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/BattleEffectivenessRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/text/Markup.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr double kPreviewLift = 40;
constexpr double kLightTurn = 3;
constexpr double kRollSeconds = 1;
constexpr double kArrowDelay = 0.5;
constexpr std::array kAttributes{"phy_atk", "phy_def", "eng_atk", "eng_def", "max_hp", "crit", "anti_crit"};

// A missing table row and a cell without an integer both count as a bonus of 0, so callers can
// pass the row for a level that has none.
int bonusOf(const BattleEffectivenessRow& row, std::string_view attribute) {
    if (!row) return 0;
    return row->cell(attribute).integerOr(0);
}

}  // namespace

TeamTitleUp::TeamTitleUp(TeamTitleArgs args) : PopupLayer({.opacity = kMaskOpacity, .closable = true, .result = true}) {
    const auto layout = Layouts::loadJson(*this, "TeamTitleUp.csb");
    const auto root = layout->child("img_bg");
    const auto& player = state::player().getPlayerInfo();
    // The later title of the pair. In a preview the player still holds the earlier one; otherwise
    // the level has already risen, so the player's own level is the later one and the step back
    // below finds the title just left.
    const int level = args.preview ? nextOf(player.power_level()) : player.power_level();
    const auto before = csv<BattleEffectivenessRow>(previousOf(level));
    const auto after = csv<BattleEffectivenessRow>(level);

    root->child("panel_comm")->visible(args.preview);
    const auto succ = root->child("panel_succ");
    succ->visible(!args.preview);
    if (args.preview) {
        root->pos(root->pos() + Vec2{0, kPreviewLift});
    } else {
        succ->child("back_light")->run(act::forever(act::rotateBy(kLightTurn, 360)));
    }
    root->child<Text>("label_pre_name")->setRich(before ? before->title() : LANG("HERO_TEAM_POWER_NO_TITLE"));
    // No table row for the later level is taken as the top being reached, and the value column
    // below then says the same.
    root->child<Text>("label_now_name")->setRich(after ? after->title() : LANG("HERO_TEAM_POWER_FULL"));

    const auto listview = root->child<ListView>("listview");
    const auto model = root->child<Widget>("row_template");
    // Taken out of the layout so that the template itself doesn't show; the reference held here
    // keeps it alive for cloning.
    model->removeFromParent();
    if (args.preview && after) addPowerRow(listview, model, after->power());
    int index = 0;
    for (const auto* attribute : kAttributes) {
        ++index;
        const auto row = clone(model);
        row->show();
        // One attribute name serves twice: as the table column as it stands, and in upper case as
        // the language key.
        const auto name = J(LANG(helper::mystring::upper(attribute)), " : ");
        row->child<Text>("pre_name")->text(name);
        row->child<Text>("now_name")->text(name);
        const int old_bonus = bonusOf(before, attribute);
        row->child<Text>("pre_value")->text(J("+", old_bonus));
        const auto now_value = row->child<Text>("now_value");
        if (!after) {
            now_value->text(LANG("HERO_TEAM_POWER_FULL"));
        } else if (args.preview) {
            now_value->text(J("+", bonusOf(after, attribute)));
        } else {
            // The old bonus is written first so that the count starts from it: a rise from 50 to
            // 80 shows +50 and rolls up to +80 within a second.
            now_value->text(J("+", old_bonus));
            helper::action::rollNum(now_value, old_bonus, bonusOf(after, attribute),
                                    {.seconds = kRollSeconds, .prefix = "+"});
        }
        // Odd rows get the background, which stripes the list. The power row isn't counted, so the
        // first attribute has its background in both modes.
        row->child("bg")->visible(index % 2 == 1);
        listview->pushItem(row);
    }
    root->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(root);
    // The list is captured by value, so the reference is still good when the delayed call runs.
    perform([listview] { helper::component::arrowListView(listview); }, kArrowDelay);
}

// Expects the template already detached and the list still empty, since the row is appended and is
// meant to come first.
void TeamTitleUp::addPowerRow(Ref<Node> listview, Ref<Widget> model, int needed) {
    const auto row = clone(model);
    row->show();
    row->child("bg")->hide();
    const auto& player = state::player().getPlayerInfo();
    row->child<Text>("pre_name")->text(J(LANG("HERO_TEAM_POWER_NOW_POWER"), " : "));
    row->child<Text>("pre_value")->text(std::to_string(player.power()));
    row->child<Text>("now_name")->text(J(LANG("HERO_TEAM_POWER_NEED_POWER"), " : "));
    // Red until the team has the power that the title asks.
    row->child<Text>("now_value")
        ->text(std::to_string(needed))
        .color(player.power() >= needed ? COLOR_GREEN : COLOR_RED);
    listview.as<ListView>()->pushItem(row);
}

}  // namespace korvane
