/*
 * Lists the level rewards and claims them. Opening the page refills the rows, scrolls to the row
 * that matters now and, for the tutorial, points at one row's button. A press sends the level; the
 * answer shows the rewards and redraws the badge. The rows themselves are not edited on an answer:
 * they follow the player's signals given in the constructor.
 */
#include "app/module/welfare/LevelPage.h"

#include <algorithm>

#include "app/comm/LevelRewards.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/welfare/WelfareLayer.h"
#include "app/module/welfare/WelfareParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using welfare::kGuideLevel;

constexpr int kGuideLevelRow = 25;
constexpr double kLevelIconScale = 0.8;
constexpr double kLevelIconGap = 6;
constexpr int kLevelIconColumns = 4;
constexpr double kLevelIconStep = 0.05;

/// A row for each level that gives a reward, from the lowest.
std::vector<LevelRewardsRow> levelRows() {
    auto rows = csvAll<LevelRewardsRow>();
    // The order matters to the searches below, which look for the first row that fits.
    std::ranges::stable_sort(rows, {}, [](const LevelRewardsRow& row) { return row->id(); });
    return rows;
}

}  // namespace

LevelPage::LevelPage(Ref<WelfareLayer> frame, Ref<Node> page)
    : WelfarePage(std::move(frame), std::move(page)),
      level_claim(this, LEVEL_REWARD_GET, &LevelPage::onLevelRewardResp, {.block = true}) {
    level_list = RecordView<LevelRewardsRow>::inPlaceOf(
        panel->child<ListView>("listview"), panel->child<Widget>("listview/template"),
        [this](Widget& row, const LevelRewardsRow& reward, int place) { fillLevelRow(row, reward, place); });
    // Each row shows the player's level and claims as they stand.
    level_list->records({state::player().changed, state::player().flags_changed}, levelRows);
}

void LevelPage::open() {
    showLevelRewards();
}

void LevelPage::showLevelRewards() {
    // The rows' icons come in anew, in a wave, each time the page opens.
    level_icons_from = runtime().clock.monotonic();
    // Comes after the start time is set, because fillLevelRow measures each row's delay from it.
    level_list->refill();
    helper::component::arrowListView(level_list);
    const auto& player = state::player();
    // Two candidates are handed over: the first row that can be claimed now, and the first one
    // above the player's level. Either may be empty, as when all levels are reached and claimed.
    listviewWiseLocate(*level_list, level_list->find([&](const LevelRewardsRow& row) {
        return LevelRewards::claimable(player.flag_level_rewards(), player.level(), row);
    }),
                       level_list->find([&](const LevelRewardsRow& row) { return row->level() > player.level(); }));
    if (const auto place =
            level_list->find([](const LevelRewardsRow& row) { return row->level() == kGuideLevelRow; })) {
        // The cell is looked up only when the timer fires, and may be absent then, in which case
        // the guide is not asked. The place is copied, as the optional ends with this block.
        runtime().scheduler.after(this, 0.2, [this, place = *place] {
            if (const auto cell = level_list->cellAt(place)) frame->checkGuideLevel(cell->child<Widget>("btn"));
        });
    }
}

void LevelPage::fillLevelRow(Widget& row, const LevelRewardsRow& reward, int place) {
    const auto& player = state::player();
    const bool claimed = LevelRewards::claimed(player.flag_level_rewards(), reward);
    const bool reached = reward->level() <= player.level();
    row.child<Text>("title")->setRich(LANG("WELFARE_LEVEL_REWARD_TITLE", {{"level", reward->level()}}));
    // A claimed row shows itself as full, not the player's higher level: at level 35 a claimed
    // level 20 row reads 20 of 20, an unclaimed one 35 of 20.
    row.child<Text>("progress")
        ->setRich(LANG("WELFARE_LEVEL_REWARD_PROGRESS",
                       {{"now", claimed ? reward->level() : player.level()}, {"total", reward->level()}}));

    const auto icons = row.child("panel_icons");
    icons->removeAllChildren();
    // Seconds left until this row's turn: the row at place 10 is due 0.5 s after the page opened.
    // Once that time has passed the value is zero or less, and a later refill shows the icons at
    // once.
    const double appear = level_icons_from + place * kLevelIconStep - runtime().clock.monotonic();
    int slot = 0;
    for (const auto& [item, count] : reward->reward_text()) {
        const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
        // An item without an icon takes no slot, so the grid has no hole.
        if (!icon) continue;
        const double width = icon->size().width * kLevelIconScale;
        const int column = slot % kLevelIconColumns;
        const int line = slot / kLevelIconColumns;
        icon->scale(kLevelIconScale)
            .pos(width / 2 + column * (width + kLevelIconGap),
                 icons->size().height / 2 - line * (width + kLevelIconGap));
        icons->addChild(icon);
        if (appear > 0) icon->hide().run(act::sequence({act::delay(appear), act::show()}));
        ++slot;
    }

    const auto button = row.child<Button>("btn");
    button->title(LANG(claimed ? "WELFARE_HAS_GOT" : "WELFARE_GET"));
    gray(button, claimed || !reached, {.touch = !claimed && reached});
    // Captures the level by value, so a press does not depend on the record reference that filled
    // the row.
    button->onTouch(ClickServices::commClickHandler(
        this, [this, level = reward->level()](Ref<Widget> pressed) { onLevelRewardClick(level, pressed); }));
}

void LevelPage::onLevelRewardClick(int level, Ref<Widget> button) {
    level_claim.send(PROTO<Base_pb::Int32ID>(level), level, button);
}

void LevelPage::onLevelRewardResp(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    // The tutorial leads through the reward pop-up's close button to Back.
    const bool guided = state::guide().curGuide() == kGuideLevel;
    ItemPopOptions options{.guide = guided};
    if (guided) {
        // Tied to the frame, not to this page, since the callback works on the frame's Back
        // button. It is set only in the tutorial; otherwise the pop-up closes without a follow-up.
        options.callback = owned(frame, [screen = frame.get()] { screen->checkGuideLevel({}, screen->backButton()); });
    }
    helper::pop::item(rewards, std::move(options));
    frame->redrawBadge(WelfareLayer::Level);
}

}  // namespace korvane
