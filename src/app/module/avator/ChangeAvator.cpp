#include "app/module/avator/ChangeAvator.h"

#include "app/MyApp.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "engine/action/Actions.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr int kColumns = 4;
/// From the cell's middle to its lower right corner.
constexpr Vec2 kTickOffset{32, -32};

}  // namespace

ChangeAvator::ChangeAvator() : PopupLayer({.closable = true}) {
    name("ChangeAvator");
    const auto root = app().loadJson(*this, "ChangeAvator.csb");
    root->child<Widget>("img_bg/btn_ok")->onTouch(app().commClickHandler(this, &ChangeAvator::onBtnOk));
    root->child<Widget>("img_bg/btn_cancel")->onTouch(app().commCloseHandler(this));
    fillList(*root->child("img_bg"));
    helper::action::scalePop(root);
}

void ChangeAvator::fillList(Node& img_bg) {
    const auto list = img_bg.child<ListView>("listview");
    const auto model = img_bg.child<Widget>("template");
    const Size row_size(list->size().width, model->size().height);
    Ref<Node> row;
    int column = 0;
    for (const auto& hero : global().hero().createListData()) {
        if (column == 0) row = list->pushItem(make<Panel>()->size(row_size));
        const auto cell = clone(model);
        cell->name("cell").pos(row_size.at({(column + 0.5) / kColumns, 0.5})).addTo(row);
        setUpCell(cell, hero);
        column = (column + 1) % kColumns;
    }
    model->removeFromParent();
}

void ChangeAvator::setUpCell(Ref<Widget> cell, const HeroListRow& hero) {
    const auto head = cell->child<Image>("img_avator");
    cell->tag(hero.id);
    head->texture(helper::logic::getHeroPath(hero.id));
    if (hero.lock) {
        gray(head);
    } else {
        cell->removeChild("label_lock");
        cell->onTouch(app().tintClickHandler(this, &ChangeAvator::select));
    }
    const auto current = csv<MercenaryRow>(global().player().hero_id());
    if (current && hero.csv && hero.csv->hero_type() == current->hero_type()) select(cell);
}

void ChangeAvator::select(Ref<Widget> cell) {
    if (cell == selected) return;
    if (selected) {
        selected->removeChild("img_selected");
        selected->removeChild("img_tick");
    }
    selected = cell;

    const auto frame = make<Image>("#ui/public/comm_item_bg_s.png");
    frame->name("img_selected").size(cell->size()).scale(0).run(act::scaleTo(0.2, 1));
    helper::layout::addChildCenter(cell, frame);
    const auto tick = make<Image>("#ui/public/selected_arrow_green.png");
    tick->name("img_tick").opacity(0).run(act::fadeIn(0.3));
    helper::layout::addChildCenter(cell, tick, kTickOffset);
}

void ChangeAvator::onBtnOk(Ref<Widget> button) {
    if (selected) set_avatar.send(PROTO<Base_pb::Int32ID>(selected->tag()), {}, button);
}

void ChangeAvator::onSetAvatarResp() {
    helper::pop::message(LANG("AVATOR_CHANGE_SUCCESS"));
    removeFromParent();
}

}  // namespace korvane
