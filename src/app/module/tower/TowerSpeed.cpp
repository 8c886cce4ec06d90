/*
 * Works out what a tower sweep costs from the player's flags and ticket count, and writes it into
 * a shared layout before the pop-up shows. Nothing is bought here: OK hands over to the opener's
 * callback and closes.
 */
#include "app/module/tower/TowerSpeed.h"

#include "app/comm/TowerRules.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;

}  // namespace

TowerSpeed::TowerSpeed(TowerSpeedArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}), args(std::move(given)) {
    name("TowerSpeed");
    // The factory's speed-up pop-up, whose layout the sweep shares.
    root = Layouts::loadJson(*this, "FactorySpeed.csb");
    const auto& flags = state::player().getPlayerFlag();
    const int floors = tower::floorsLeftToSweep(flags);
    // Widened before the multiplication, so that the product is formed in 64 bits.
    const auto price = static_cast<std::int64_t>(floors) * flags.tower_saodang_fee();
    // Five floors at 10 tickets cost 50; with 30 held the shortfall is 20 and is added to the
    // text, while with 50 or more it is zero or negative and left out.
    const auto shortfall = price - state::item().getItemNum(tower::kSweepTicket);
    root->child<Text>("bg/Text_2")
        ->setRich(LANG("TOWER_SOU_TITLE", {{"last_layer", flags.last_tower_finish()}, {"can_layer", floors}}));
    auto text = LANG("TOWER_SOU_TEXT", {{"price", price}});
    if (shortfall > 0) text += LANG("TOWER_SOU_TEXT3", {{"num", shortfall}});
    root->child<Text>("bg/price")->setRich(text);
    root->child<Text>("bg/Text_1")->text(LANG("WIPEOUT_START"));
    const auto sure = root->child<Button>("bg/bt_sure");
    sure->title(LANG("WIPEOUT_START"));
    sure->onTouch(ClickServices::commClickHandler(this, &TowerSpeed::onBtnSure));
    // Only a sweep without floors blocks OK; a shortfall of tickets does not.
    if (floors <= 0) gray(sure, true, {.touch = false});
    root->child<Widget>("bg/bt_cancel")->onTouch(ClickServices::commCloseHandler(this));
}

void TowerSpeed::onBtnSure() {
    if (args.on_sure) args.on_sure();
    removeFromParent();
}

}  // namespace korvane
