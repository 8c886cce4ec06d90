/*
 * Lists the honour battles' reward missions with their goals and rewards, and lets the player
 * claim those whose goal is reached. The rows are built once, at construction, from the mission
 * state. A claim carries its mission id through the request to the reply handler, which finds the
 * row by the tag it was given and closes its button, without building the list again.
 */
#include "app/module/honor/HonorBattleWeek.h"

#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/MissionManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The mission status that means the reward has been taken.
constexpr int kClaimed = 2;
constexpr double kIconScale = 0.8;
constexpr double kPopStart = 0.7;

void popIn(Ref<Node> node) {
    node->scale(kPopStart).run(act::scaleTo(0.2, 1));
}

}  // namespace

HonorBattleWeek::HonorBattleWeek(HonorWeekArgs)
    : PopupLayer({.closable = true}), claim(this, MISSION_COMPLETE, &HonorBattleWeek::onMissionCompleteResp) {
    root = Layouts::loadJson(*this, "HonorBattleWeek.csb");
    add<TopBar>(owned(this, [this] { removeFromParent(); }), TopBar::Fields{});
    showRewards();
    popIn(root->child("bg"));
}

// Clones the layout's template for each mission in kMissions that the player has. Missions without
// a record are skipped and not counted, so the rows close up without a gap.
void HonorBattleWeek::showRewards() {
    const auto panel = root->child("bg/panel_rewards");
    const auto model = panel->child<Widget>("template");
    const auto label = root->child<Text>("bg/label_times");
    int n = 0;
    for (const int id : kMissions) {
        const auto mission = state::mission().getMissionInfoById(id);
        if (!mission) continue;
        ++n;
        // A mission may come without conditions; the default instance then gives the code below
        // something valid to read.
        const auto& condition = mission->complete_list().list_size() > 0
                                    ? mission->complete_list().list(0)
                                    : ConfigMsg_pb::MissionCondition::default_instance();
        label->setRich(LANG("HONOR_WEEK_REWARD_TIMES", {{"num", condition.current()}}));
        const auto row = clone(model);
        row->show();
        // onMissionCompleteResp finds the row again by this tag.
        row->tag(id);
        row->name(fmt::format("row_{}", n));
        const double height = model->size().height;
        // Places rows downwards with 10 between them. With a panel 400 high and rows of 100, the
        // first has y = 350 and the second 240.
        row->pos({panel->size().width / 2, panel->size().height - n * height - (n - 1) * 10 + height / 2});
        panel->addChild(row, 10 - n);
        // The first row has no bar at all; a later one shows its bar once its own goal is reached.
        if (n == 1) {
            row->removeChild("bar");
            row->removeChild("bar_bg");
        } else {
            row->child("bar")->visible(condition.current() >= condition.num());
        }
        row->child<DigitStrip>("count_bg/atlas")->text(std::to_string(condition.num()));
        const auto cells = row->child("rwd_bg");
        int index = 0;
        for (const auto& reward : mission->reward_list().list()) {
            const auto icon =
                helper::component::createItemIcon(reward.type_id(), {.count = std::int64_t{reward.num()}, .tip = true});
            // Icons run from the left, or are mirrored from the right in the right-to-left
            // edition.
            const double x = 40 + (index % 10) * (icon->size().width * kIconScale + 20);
            icon->scale(kIconScale).pos({ISLEFT() ? x : row->size().width - 170 - x, cells->size().height / 2 + 14});
            cells->addChild(icon);
            ++index;
        }
        const auto button = row->child<Button>("btn");
        // Claimed is tested first, because a claimed mission has normally reached its goal too and
        // would otherwise offer its reward again. Below the goal the button is disabled under its
        // own title; only the last case gets a handler.
        if (mission->status() == kClaimed) {
            button->title(LANG("ACTIVITY_ALREADY_RECEIVE"));
            button->enabled(false);
        } else if (condition.current() < condition.num()) {
            button->enabled(false);
        } else {
            button->onTouch(
                ClickServices::commClickHandler(this, [this, id](Ref<Widget> pressed) { onBtnReceive(id, pressed); }));
        }
    }
    // The template has served its purpose once the clones exist, and must not stay among the rows.
    model->removeFromParent();
    // With no mission to show, the label alone remains, moved to the middle of the background.
    if (n == 0) {
        root->child("bg/chat_name_bg")->hide();
        label->setRich(LANG("HONOR_WEEK_REWARD_DONE"));
        label->pos(root->child("bg")->size().at({0.5, 0.5}));
    }
}

void HonorBattleWeek::onBtnReceive(int mission_id, Ref<Widget> button) {
    // The id is passed twice: inside the message for the server, and beside it for the reply
    // handler.
    claim.send(PROTO<Base_pb::Int32IDValue>(mission_id, 0), mission_id, button);
}

// Shows the rewards received, then marks the claimed row like one built as claimed, so that it
// can't be pressed a second time. The other rows are left alone.
void HonorBattleWeek::onMissionCompleteResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& mission_id) {
    helper::pop::item(rewards);
    for (const auto& row : root->child("bg/panel_rewards")->children()) {
        if (row->tag() != mission_id) continue;
        const auto button = row->child<Button>("btn");
        button->title(LANG("ACTIVITY_ALREADY_RECEIVE"));
        button->enabled(false);
    }
}

}  // namespace korvane
