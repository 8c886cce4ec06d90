#include "app/module/talent/TalentMarket.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/system/Click.h"
#include "app/system/Layouts.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr Vec2 kHeadGap{8, 10};
constexpr int kColumns = 2;

std::string headPicture(const std::string& pic, bool light) {
    return fmt::format("#ui/hero/{}_{}.png", pic, light ? "light" : "normal");
}

}  // namespace

TalentMarket::TalentMarket(std::string_view layout, std::string_view rules) {
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, layout);
    const auto model = root->child<Image>("head_template");
    model->hide();
    root->child<Text>("img_board/label_desc")->setRich(LANG(rules));
    showScore();

    const auto panel = root->child("panel_hero");
    const Size cell = model->size();
    for (const auto& row : state::hero().createListData()) {
        if (!row.csv) continue;
        const int index = static_cast<int>(heads.size());
        const auto image = clone(model);
        image->show();
        image->name(fmt::format("head_{}", index + 1));
        image->texture(headPicture(row.csv->pic(), false));
        image->anchor(0.5, 0.5).pos(
            (index % kColumns) * (cell.width + kHeadGap.x) + cell.width / 2,
            panel->size().height - (index / kColumns) * (cell.height + kHeadGap.y) - cell.height / 2);
        panel->addChild(image);
        if (row.lock) {
            gray(image);
        } else {
            image->onTouch(ClickServices::tintClickHandler(this, [this, index] { select(index); }));
        }
        heads.push_back({row.id, row.csv->hero_type(), row.csv->pic(), row.lock, image});
    }
}

void TalentMarket::showScore() {
    root->child<Text>("img_board/label_score")
        ->setRich(LANG("TALENT_BOX_SCORE", {{"score", state::player().flag_talent_score()}}));
}

void TalentMarket::selectFirst(bool unlocked_only) {
    for (int index = 0; index < static_cast<int>(heads.size()); ++index) {
        if (!unlocked_only || !heads[index].lock) return select(index);
    }
}

void TalentMarket::select(int index) {
    if (index == selected || index < 0 || index >= static_cast<int>(heads.size())) return;
    if (selected >= 0) heads[selected].image->texture(headPicture(heads[selected].pic, false));
    selected = index;
    const auto& head = heads[index];
    head.image->texture(headPicture(head.pic, true));
    root->child<Image>("panel_half/pic")->texture(helper::logic::getHeroHalf(head.pic));
    showGoods(head);
}

}  // namespace korvane
