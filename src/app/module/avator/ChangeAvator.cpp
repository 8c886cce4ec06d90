/*
 * Shows the heroes as a grid of heads and sends the chosen one to the server as the account's
 * head. The list's records come from the hero state and are read again on its change signal;
 * setUpCell draws each cell from its record and from the shared `selected` id. A tap changes
 * `selected` and refills the list, so the marks follow from the id and are not moved by hand. The
 * OK button sends the id, and the reply closes the pop-up.
 */
#include "app/module/avator/ChangeAvator.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr int kColumns = 4;
/// From the cell's middle to its lower right corner.
constexpr Vec2 kTickOffset{32, -32};

}  // namespace

ChangeAvator::ChangeAvator() : PopupLayer({.closable = true}) {
    name("ChangeAvator");
    const auto root = Layouts::loadJson(*this, "ChangeAvator.csb");
    root->child<Widget>("img_bg/btn_ok")->onTouch(ClickServices::commClickHandler(this, &ChangeAvator::onBtnOk));
    root->child<Widget>("img_bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
    fillList(*root->child("img_bg"));
    helper::action::scalePop(root);
}

void ChangeAvator::fillList(Node& img_bg) {
    const auto fill = [this](Widget& cell, const HeroListRow& hero, int) { setUpCell(cell, hero); };
    list = RecordView<HeroListRow>::inPlaceOf(img_bg.child<ScrollView>("listview"), img_bg.child<Widget>("template"),
                                              fill);
    list->columns(kColumns);
    // A hero unlocked meanwhile can be chosen at once.
    list->records(state::hero().changed, [] { return state::hero().createListData(); });
    // The player's present head is matched by hero type and not by id, so another record of the
    // same type is marked too. If several match, the last one wins; if none does, `selected` stays
    // 0.
    const auto current = csv<MercenaryRow>(state::player().hero_id());
    for (const auto& hero : list->records()) {
        if (current && hero.csv && hero.csv->hero_type() == current->hero_type()) selected = hero.id;
    }
}

void ChangeAvator::setUpCell(Widget& cell, const HeroListRow& hero) {
    const auto head = cell.child<Image>("img_avator");
    // The tag is what select() later finds the cell by.
    cell.name("cell").tag(hero.id);
    head->texture(helper::logic::getHeroPath(hero.id));
    gray(head, hero.lock);
    cell.child("label_lock")->visible(hero.lock);
    if (hero.lock) {
        cell.touchable(false);
    } else {
        // The id is captured by value, because the record behind `hero` may be replaced when the
        // list is read again.
        cell.onTouch(ClickServices::tintClickHandler(this, [this, id = hero.id] { select(id); }));
    }
    // A cell may be filled more than once. The old marks go first, or they would pile up and stay
    // on a cell that is no longer chosen.
    cell.removeChild("img_selected");
    cell.removeChild("img_tick");
    if (hero.id == selected) markSelected(cell);
}

// Tapping the chosen head again does nothing, so its animation does not replay.
void ChangeAvator::select(int hero_id) {
    if (hero_id == selected) return;
    selected = hero_id;
    // The refill must come before the loop: it runs markSelected on the new cell and so creates
    // the two children that are animated below.
    list->refill();
    // Walks the cells from the first place until there is none. The frame grows in and the tick
    // fades in on the chosen cell alone; a mere refill shows both at once.
    for (int place = list->firstPlace(); const auto cell = list->cellAt(place); ++place) {
        if (cell->tag() != hero_id) continue;
        cell->child("img_selected")->scale(0).run(act::scaleTo(0.2, 1));
        cell->child("img_tick")->opacity(0).run(act::fadeIn(0.3));
    }
}

// Names both images, since setUpCell removes them and select() animates them by those names.
void ChangeAvator::markSelected(Widget& cell) {
    const auto frame = make<Image>("#ui/public/comm_item_bg_s.png");
    helper::layout::addChildCenter(cell, frame->name("img_selected").size(cell.size()));
    helper::layout::addChildCenter(cell, make<Image>("#ui/public/selected_arrow_green.png")->name("img_tick"),
                                   kTickOffset);
}

void ChangeAvator::onBtnOk(Ref<Widget> button) {
    // With 0 nothing has been chosen, and the tap sends nothing.
    if (selected != 0) set_avatar.send(PROTO<Base_pb::Int32ID>(selected), {}, button);
}

void ChangeAvator::onSetAvatarResp() {
    helper::pop::message(LANG("AVATOR_CHANGE_SUCCESS"));
    removeFromParent();
}

}  // namespace korvane
