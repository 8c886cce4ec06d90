/*
 * Lists the materials to expect from a split, a gun reset or a tower floor, and runs a callback
 * when the player confirms. The constructor loads the layout, wires both buttons and fills the
 * list once from the preview. Nothing is sent from here: confirming closes the popup and hands
 * control back to whoever opened it.
 */
#include "app/module/melt/MeltResult.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/module/melt/MeltReturns.h"
#include "app/text/MyString.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

MeltResult::MeltResult(Preview given, Answer<void()> confirm)
    : preview(std::move(given)), on_confirm(std::move(confirm)) {
    name("MeltResult");
    root = Layouts::loadJson(*this, "MeltResult.csb");
    root->child<Widget>("bg/btn_1")->onTouch(ClickServices::commClickHandler(this, [this] {
        // Closed first, so that a question the workshop asks stands alone.
        const auto confirm = on_confirm;
        // The local copy keeps the callback usable even if the removal destroys this popup and its
        // members.
        removeFromParent();
        if (confirm) confirm();
    }));
    root->child<Widget>("bg/btn_2")->onTouch(ClickServices::commCloseHandler(this));
    initMelt();
}

// Passes an empty callback on, so btn_1 closes this view and does nothing more.
MeltResult::MeltResult(TowerRewardsArgs args) : MeltResult(Preview{.tower = args}, {}) {
    // The confirmation stands alone in the middle.
    root->child("bg/btn_2")->hide();
    const auto confirm = root->child("bg/btn_1");
    confirm->px(confirm->parent()->size().width / 2);
}

void MeltResult::initMelt() {
    const bool splitting = preview.split.has_value();
    const auto title = root->child<Text>("bg/title/text");
    const auto note = root->child<Text>("bg/text");
    const auto list = root->child<ListView>("bg/list");
    list->removeAllItems();
    if (preview.tower) {
        title->text(LANG("MELTSHOP_RESULT_3", {{"index", preview.tower->tower}}));
        note->setRich(J("<j>", LANG("MELTSHOP_RESULT_6")));
        // The floor's number goes only into the title, while tower_index picks the reward row.
        for (const auto& [item_id, total] : melt::towerRewards(preview.tower->tower_index, state::player().level())) {
            list->pushItem(helper::component::createItemIcon(item_id, {.count = total, .tip = true}));
        }
        helper::component::rightListView(list);
        return;
    }
    title->text(LANG(splitting ? "MELTSHOP_RESULT_1" : "MELTSHOP_RESULT_2"));
    note->setRich(J("<j>", LANG(splitting ? "MELTSHOP_RESULT_4" : "MELTSHOP_RESULT_5")));
    if (splitting) {
        for (const auto& [item_id, range] : melt::splitPreview(*preview.split)) {
            // A fixed amount reads as one number and a spread as two: 3 and 3 give "3", 2 and 5
            // give "2~5".
            const auto count =
                range.least == range.most ? std::to_string(range.least) : fmt::format("{}~{}", range.least, range.most);
            list->pushItem(helper::component::createItemIcon(item_id, {.count = count, .tip = true}));
        }
    } else if (preview.gun) {
        // The gun's enhance must still be the level before the reset, or the list would miss what
        // is given back.
        const auto& gun = *preview.gun;
        for (const auto& [item_id, total] : melt::resetReturns(gun.gun_id(), gun.star(), gun.enhance())) {
            list->pushItem(helper::component::createItemIcon(item_id, {.count = total, .tip = true}));
        }
    }
    helper::component::rightListView(list);
}

}  // namespace korvane
