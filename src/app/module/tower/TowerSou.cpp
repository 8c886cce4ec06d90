/*
 * Plays back a finished tower sweep as a timed chain: each row schedules the next, the last one
 * schedules the completion panel, and only the end of that panel's fade lets OK be pressed. The
 * count of rows shown drives the chain, as it is both the index of the next row and the test for
 * the last. The steps are tied to the pop-up through the scheduler, and OK calls back to the
 * opener before closing.
 */
#include "app/module/tower/TowerSou.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TurningLight.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr double kFirstRow = 0.3;
constexpr double kRowStep = 0.3;
constexpr double kScroll = 0.1;
constexpr double kBeforeEffect = 0.2;
constexpr double kLineGrowth = 0.2;
constexpr double kFade = 1;
constexpr double kIconScale = 0.7;

}  // namespace

TowerSou::TowerSou(TowerSouArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}), args(std::move(given)) {
    name("TowerSou");
    root = Layouts::loadJson(*this, "TowerSou.csb");
    list = root->child<ListView>("img_bg/list");
    model = root->child<Widget>("img_bg/panel_item");
    // The template leaves the tree so that it does not show as a row itself; addRow() clones it
    // for each floor.
    model->removeFromParent();
    sure = root->child<Button>("img_bg/btn_sure");
    sure->onTouch(ClickServices::commClickHandler(this, &TowerSou::onBtnSure));
    gray(sure, true, {.touch = false});
    root->child("img_bg/panel_complete")->opacity(0).hide();
}

void TowerSou::onEnter() {
    PopupLayer::onEnter();
    // addRow() reads the row at `shown` without a test of its own, so it must not be started on an
    // empty list.
    if (args.rows.empty()) return;
    runtime().scheduler.after(this, kFirstRow, [this] { addRow(); });
}

void TowerSou::addRow() {
    const auto& row = checkedAt(args.rows, shown);
    const auto item = clone(model);
    item->child<Text>("img_title/text")->text(LANG("TOWER_SOU_TEXT2", {{"index", row.level()}}));
    item->child("find_box")->visible(row.tower_treasure() == 1);
    const auto rewards = item->child<ListView>("list");
    for (const auto& reward : row.rewards().list()) {
        const auto icon = helper::component::createItemIcon(
            reward.type_id(), {.count = reward.num(), .light = ItemIconOptions::Light::Normal});
        const auto cell = make<Widget>();
        cell->size(icon->size() * kIconScale);
        icon->scale(kIconScale).pos(cell->size().width / 2, cell->size().height / 2);
        cell->addChild(icon);
        rewards->pushItem(cell);
    }
    // Counted before the two tests below, which need the number including this row: with three
    // rows, the third makes it 3, so Image_36 is hidden and the chain goes to complete().
    ++shown;
    item->child("Image_36")->visible(shown < static_cast<int>(args.rows.size()));
    list->pushItem(item);
    list->perform([this] { list->scrollToPercent(100, kScroll); }, kScroll);
    if (shown < static_cast<int>(args.rows.size())) {
        runtime().scheduler.after(this, kRowStep, [this] { addRow(); });
    } else {
        // With three rows, they come at 0.3, 0.6 and 0.9 s, and the panel follows at 1.1 s.
        runtime().scheduler.after(this, kBeforeEffect, [this] { complete(); });
    }
}

void TowerSou::complete() {
    const auto panel = root->child("img_bg/panel_complete");
    helper::action::turnLightInWindow(*panel);
    // The constructor left the panel hidden at opacity 0, so both must be undone; the cascade
    // makes its children fade along with it.
    panel->show().cascadeOpacity(true).opacity(255);
    const auto line = panel->child("effect_line");
    line->scale(0.3, 1).run(act::scaleTo(kLineGrowth, 1, 1));
    panel->run(act::sequence({act::fadeOut(kFade), act::call([this, panel] {
                                  // The one place where OK gets its touch back, after the fade has
                                  // run its full second.
                                  panel->hide();
                                  gray(sure, false, {.touch = true});
                              })}));
}

void TowerSou::onBtnSure() {
    if (args.on_sure) args.on_sure();
    removeFromParent();
}

}  // namespace korvane
