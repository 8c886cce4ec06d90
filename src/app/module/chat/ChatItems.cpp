/*
 * Shows the player's stacks in a grid, remembers the tapped one by its id and hands it to the
 * callback when the player confirms. Taps only mark a stack; onBtnOk makes the choice. The grid
 * and the hint for an empty bag both follow the item state's change signal, so the popup can stay
 * hidden between uses and be brought back with effectShow.
 */
#include "app/module/chat/ChatItems.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kItemColumns = 6;
constexpr double kPopSeconds = 0.2;

void popIn(Ref<Widget> panel) {
    panel->scale(0).stop().run(act::ease(act::scaleTo(kPopSeconds, 1), easing::backOut));
}

}  // namespace

ChatItems::ChatItems(Answer<void(const LogicMsg_pb::ItemInfo&)> given)
    : PopupLayer({.closable = true}), callback(std::move(given)) {
    name("ChatItems");
    const auto root = Layouts::loadJson(*this, "ChatPop.csb");
    panel = root->child<Widget>("img_bg");
    panel->child<Text>("label_title")->text(LANG("CHAT_SELECT_ITEM"));
    // The layout also holds the parts of a player list, which this grid has no use for.
    for (const auto* part : {"listview", "player_template"}) panel->removeChild(part);
    panel->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &ChatItems::onBtnOk));
    panel->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { hide(); }));
    grid = Stacks::inPlaceOf(panel->child<ScrollView>("scrollview"), panel->child<Widget>("item_template"),
                             [this](Widget& cell, const Stack& stack, int) {
                                 cell.child<Image>("icon")->texture(helper::logic::getItemPath(stack->item_id()));
                                 cell.child<Text>("count")->text(std::to_string(stack->item_num()));
                                 cell.child("select")->visible(selected == stack->id());
                             });
    grid->columns(kItemColumns);
    grid->onTap([this](const Stack& stack, int) {
        // The mark is drawn while a cell is filled, so a new selection shows only after the
        // refill.
        selected = stack->id();
        grid->refill();
    });
    // The picker stays while it is hidden, and shows the stacks as the bag now holds them.
    grid->records(state::item().changed, [] { return state::item().getChatItems(); });
    follow(state::item().changed, this, &ChatItems::showEmpty);
    showEmpty();
    popIn(panel);
}

void ChatItems::showEmpty() {
    panel->child("empty_hint")->visible(grid->records().empty());
}

void ChatItems::effectShow() {
    show();
    popIn(panel);
}

void ChatItems::onBtnOk() {
    if (!selected) return;
    const auto& stacks = grid->records();
    // The stack is looked up afresh by its id, since the bag may have changed after the tap. If it
    // is gone, the popup stays open and nothing is sent to the callback.
    const auto chosen = std::ranges::find_if(stacks, [this](const Stack& stack) { return stack->id() == selected; });
    if (chosen == stacks.end()) return;
    hide();
    callback(**chosen);
}

}  // namespace korvane
