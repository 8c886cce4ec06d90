/*
 * Fills a pop-up that tabulates a gun's next star, one column per segment and one line per
 * attribute. draw reads the row of the star it starts from and the row of the star it leads to,
 * and spaces the values evenly between them. The constructor calls it once and then ties it to the
 * weapon manager's signal; its first line makes it return at once while the gun is unchanged, so
 * both can call it as it is.
 */
#include "app/module/gun/GunUpstarDetail.h"

#include <algorithm>
#include <array>

#include "app/comm/GunUtil.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/module/gun/GunUpstar.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

struct Column {
    const char* key;
    const char* name;
};
// This list and the next must stay the same length, since draw loops over pointers to both and so
// needs one array type.
constexpr std::array kGrowth{Column{"GROWTH_PHY_ATK", "growth_p_atk"},      Column{"GROWTH_PHY_DEF", "growth_phy_def"},
                             Column{"GROWTH_ENG_ATK", "growth_e_atk"},      Column{"GROWTH_ENG_DEF", "growth_eng_def"},
                             Column{"GROWTH_MAX_HP", "growth_hp"},          Column{"GROWTH_CRIT", "growth_crit"},
                             Column{"GROWTH_ANTI_CRIT", "growth_anti_crit"}};
constexpr std::array kBase{Column{"BASE_PHY_ATK", "phy_atk"},    Column{"BASE_PHY_DEF", "phy_def"},
                           Column{"BASE_ENG_ATK", "eng_atk"},    Column{"BASE_ENG_DEF", "eng_def"},
                           Column{"BASE_MAX_HP", "hp"},          Column{"BASE_CRIT", "crit"},
                           Column{"BASE_ANTI_CRIT", "anti_crit"}};

// A missing row or an empty cell gives the fallback. For the target star draw passes the starting
// value, so an attribute without a cell there stays level across the columns.
double valueOf(const GunRow& row, const char* column, double fallback) {
    if (!row) return fallback;
    const auto cell = row->cell(column);
    return cell ? cell.number() : fallback;
}

}  // namespace

GunUpstarDetail::GunUpstarDetail(Record<LogicMsg_pb::GunInfo> record)
    : PopupLayer({.closable = true}), gun(std::move(record)) {
    name("GunUpstarDetail");
    bg = Layouts::loadJson(*this, "GunUpstarDetail.csb")->child("img_bg");
    const auto list = bg->child<ListView>("listview");
    list->itemModel(list->child("template"));
    bg->child<Widget>("btn_ok")->onTouch(ClickServices::commCloseHandler(this));
    draw();
    follow(state::weapon().changed, this, &GunUpstarDetail::draw);
    helper::action::scalePop(bg);
}

void GunUpstarDetail::draw() {
    if (!drawn.renew(*gun)) return;
    // A gun at two stars is shown going from 2 to 3, one at five going from 4 to 5.
    const int from = gun->star() >= GunUtil::ui_star_max ? GunUtil::ui_star_max - 1 : gun->star();
    const int to = from + 1;
    for (int i = 1; i <= 5; ++i) {
        if (i <= 4) bg->child("stars/star" + std::to_string(i))->visible(i <= from);
        bg->child("stars/nstar" + std::to_string(i))->visible(i <= to);
    }
    const auto from_row = csv<GunRow>(gun->gun_id(), from);
    const auto to_row = csv<GunRow>(gun->gun_id(), to);
    const int segments = to_row ? std::max(1, to_row->segments()) : 1;
    const auto list = bg->child<ListView>("listview");
    list->removeAllItems();
    const auto label_model = bg->child<Text>("label_template");
    const auto add_line = [&](const std::string& title) {
        const auto line = list->pushItem<Node>();
        line->child<Text>("label")->setRich(title);
        return line;
    };
    const auto header = add_line(LANG("GUN_UPSTAR_GROWTH"));
    header->child("bg")->hide();
    // Dividing by one more than the segments leaves a margin: with 400 to the right of x0 and four
    // segments, the columns stand 80 apart and the last ends 80 short of the edge.
    const double x0 = header->child("label")->px() + 150;
    const double step = ISLEFT() ? (header->size().width - x0) / (segments + 1) : x0 / (segments + 1);
    const auto column_x = [&](int k) { return ISLEFT() ? x0 + k * step : x0 - k * step; };
    for (int k = 1; k <= segments; ++k) {
        const auto picture = header->add<Image>();
        picture->texture(GunUpstar::segmentStar(*gun, k));
        picture->scale(0.6).pos(column_x(k), header->size().height / 2);
    }
    int lines = 0;
    for (const auto* block : {&kGrowth, &kBase}) {
        for (const auto& column : *block) {
            if (!from_row) break;
            const double value_from = valueOf(from_row, column.name, 0);
            // Attributes that are zero at the starting star get no line.
            if (value_from <= 0) continue;
            const double value_to = valueOf(to_row, column.name, value_from);
            const auto line = add_line(LANG(column.key));
            line->child("bg")->visible(++lines % 2 == 0);
            for (int k = 1; k <= segments; ++k) {
                const auto label = clone(label_model);
                label->show();
                // From 100 to 130 over three segments the columns read 110, 120 and 130; the last
                // is always the target star's full value.
                label->text(fmt::format("{:.1f}", value_from + k * (value_to - value_from) / segments));
                label->pos(column_x(k), line->size().height / 2);
                line->addChild(label);
            }
        }
    }
    helper::component::arrowListView(list);
}

}  // namespace korvane
