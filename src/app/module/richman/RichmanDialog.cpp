/*
 * Splits the rewards by their rate, then builds either a row of reward icons or the notice of a
 * boss who still has hearts left. The constructor decides everything at once, and closing drives
 * the rest: onBtnClose hands the remaining rewards to a second dialog or, with none remaining,
 * calls on_close if it is set. on_close therefore runs at the closing of the last dialog in the
 * chain, not of the first.
 */
#include "app/module/richman/RichmanDialog.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/RichText.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kStartReward = 1;
constexpr double kIconGap = 20;
constexpr double kIconHeight = 88;

}  // namespace

RichmanDialog::RichmanDialog(ConfigMsg_pb::MissionRewardList rewards, std::optional<int> full, int before,
                             Answer<void()> close_action, SendThrough<> ask)
    : PopupLayer({.closable = true}),
      full_hearts(full),
      hearts_before(before),
      on_close(std::move(close_action)),
      ask_hearts(std::move(ask)) {
    name("RichmanDialog");
    ConfigMsg_pb::MissionRewardList passed;
    ConfigMsg_pb::MissionRewardList others;
    for (const auto& entry : rewards.list()) *(entry.rate() == kStartReward ? passed : others).add_list() = entry;
    const bool two = passed.list_size() > 0 && others.list_size() > 0;
    // When only one of the two lists has entries, that one is shown and rest stays empty, so
    // closing ends the chain.
    const auto& shown = passed.list_size() > 0 ? passed : others;
    if (two) rest = others;

    const auto root = Layouts::loadJson(*this, "RichmanDialog.csb");
    const auto panel = root->child<Widget>("img_bg");
    panel->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, &RichmanDialog::onBtnClose));
    const bool boss = full_hearts.has_value();
    // One heart before the landing means that this landing takes the last, so the rewards are
    // shown. With 3 before it, the notice is shown instead and counts 3 - 1 = 2 hearts.
    const bool rewards_view = !boss || hearts_before == 1;
    const auto normal = panel->child<Widget>("panel_normal");
    const auto boss_panel = panel->child<Widget>("panel_boss");
    normal->visible(rewards_view);
    boss_panel->visible(!rewards_view);
    if (rewards_view) {
        const auto title = boss  ? LANG(fmt::format("MONOPOLY_BOSS_KILL{}", *full_hearts))
                           : two ? LANG("MONOPOLY_START_REWARD")
                                 : LANG("MONOPOLY_NORMAL_REWARD");
        normal->child<Text>("label_title")->setRich(title);
        const int count = shown.list_size();
        const double width = normal->size().width;
        for (int i = 0; i < count; ++i) {
            const auto& entry = shown.list(i);
            const auto icon = helper::component::createItemIcon(
                entry.type_id(), {.count = entry.num(), .tip = true, .light = ItemIconOptions::Light::Normal});
            const double w = icon->size().width;
            icon->name(fmt::format("reward{}", i + 1));
            // The row is centred on the panel: 3 icons 80 wide in a panel 500 wide stand at 250 -
            // 2 * (40 + 10) = 150, then at 250 and 350.
            icon->pos(width / 2 - (count - 1) * (w / 2 + kIconGap / 2) + i * (w + kIconGap), kIconHeight);
            normal->addChild(icon);
        }
    } else {
        panel->child<Button>("btn_close")->title(LANG("OK"));
        boss_panel->child<Text>("label_boss")->setRich(LANG(fmt::format("MONOPOLY_BOSS_MEET{}", *full_hearts)));
        const auto tip = boss_panel->child<Text>("label_tip");
        tip->anchor(0, 0.5);
        // Sized by its words, so that they stand right beside the mark.
        const auto words = make<RichText>(LANG("MONOPOLY_BOSS_HP", {{"num", hearts_before - 1}}),
                                          RichTextOptions{.font_size = tip->fontSize()});
        tip->setRich(words);
        const auto mark = boss_panel->child<Node>("mark");
        const double tip_width = words->size().width;
        // Mark, a space of 5 and words are centred as one block, so the words must be measured
        // before either is placed.
        const double total = mark->size().width + 5 + tip_width;
        const double left = boss_panel->size().width / 2 - total / 2;
        mark->anchor(0, 0.5).px(left);
        tip->px(left + mark->size().width + 5);
    }
    // The board greys the boss's hearts from the server's count.
    if (boss) ask_hearts.send();
    panel->scale(0.7).run(act::scaleTo(0.15, 1));
}

void RichmanDialog::onBtnClose() {
    if (rest) {
        // The second dialog gets a list of a single kind, so it never opens a third. on_close is
        // moved along with it.
        Router::openPopup<RichmanDialog>(*rest, full_hearts, hearts_before, std::move(on_close), ask_hearts);
    } else if (on_close) {
        on_close();
    }
    removeFromParent();
}

}  // namespace korvane
