/*
 * Builds the common part of the talent screens: the score label, the grid of hero heads and the
 * choice among them. The grid takes its records from the session's heroes and follows their
 * changes. A tap or selectFirst leads to select, which stores the hero's id, redraws the heads and
 * hands the chosen one to the derived class through showGoods.
 */
#include "app/module/talent/TalentMarket.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/component/BoundText.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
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
    bindText(root->child<Text>("img_board/label_score"), state::player().flags_changed, [] {
        return LANG("TALENT_BOX_SCORE", {{"score", state::player().flag_talent_score()}});
    });

    // Two heads to a line, with a gap between them but none at the sides of the panel.
    const auto panel = root->child("panel_hero");
    heads = make<Heads>(model, [this](Widget& image, const Head& head, int place) { showHead(image, head, place); });
    // The list is one gap wider than its heads need and starts half a gap to the left. With heads
    // 100 wide it is 216 wide and begins at -4, so the heads cover 0 to 100 and 108 to 208.
    heads->columns(kColumns).margin(kHeadGap.y).bounce(false);
    heads->name("heads")
        .size(kColumns * (model->size().width + kHeadGap.x), panel->size().height)
        .anchor(0, 0)
        .pos(-kHeadGap.x / 2, 0)
        .addTo(panel);
    heads->onTap([this](const Head&, int place) { select(place); });
    heads->records(state::hero().changed, [this] {
        auto shown = headsOfHeroes();
        // The chosen head stays chosen, and the goods shown with it, as the heroes change.
        if (selected && std::ranges::none_of(shown, [this](const Head& head) { return head.hero_id == *selected; }))
            selected.reset();
        return shown;
    });
}

std::vector<TalentMarket::Head> TalentMarket::headsOfHeroes() {
    std::vector<Head> shown;
    for (const auto& row : state::hero().createListData()) {
        // Heroes without a table row have neither type nor picture to show and are left out.
        if (row.csv) shown.push_back({row.id, row.csv->hero_type(), row.csv->pic(), row.lock});
    }
    return shown;
}

void TalentMarket::showHead(Widget& image, const Head& head, int place) const {
    image.name(fmt::format("head_{}", place + 1));
    // While nothing is chosen, selected is empty and equals no id, so the heads all get the normal
    // picture.
    Ref<Widget>(image).as<Image>()->texture(headPicture(head.pic, selected == head.hero_id));
    // A locked head takes no touch, so it neither darkens nor sounds.
    image.touchable(!head.lock);
    gray(Ref<Node>(&image), head.lock);
}

void TalentMarket::dressGoods(Ref<CellView> list) {
    // The arrow stands past the row's end, clear of its last item.
    helper::component::arrowBesideListView(list);
    helper::component::rightListView(list);
}

// A derived class calls this once its own members are ready, since the choice runs its showGoods.
// If no head fits, nothing is chosen and showGoods is not called.
void TalentMarket::selectFirst(bool unlocked_only) {
    const auto& shown = heads->records();
    const auto first = std::ranges::find_if(shown, [&](const Head& head) { return !unlocked_only || !head.lock; });
    if (first != shown.end()) select(static_cast<int>(first - shown.begin()));
}

// Looks the hero up by id, because its place can shift as the heroes change. The pointer leads
// into the list's records, so use it at once and do not store it.
const TalentMarket::Head* TalentMarket::chosen() const {
    if (!selected) return nullptr;
    const auto place = heads->find([this](const Head& head) { return head.hero_id == *selected; });
    return place ? &heads->record(*place) : nullptr;
}

void TalentMarket::select(int place) {
    const auto& head = heads->record(place);
    if (selected == head.hero_id) return;
    // Set before the refill, because showHead compares each head with it to pick the light
    // picture.
    selected = head.hero_id;
    heads->refill();
    root->child<Image>("panel_half/pic")->texture(helper::logic::getHeroHalf(head.pic));
    showGoods(head);
}

}  // namespace korvane
