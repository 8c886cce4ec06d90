/*
 * Shows the best-rank milestones as a strip of cards, above a summary of the rewards reached so
 * far, and claims one when its card is tapped. FillDataList rebuilds the whole view from the
 * player's state and notes in drawn what it used. Pushes and claim replies both go through
 * onRecordChanged, which rebuilds only when that state differs from drawn. A rebuild also scrolls
 * the strip to the first claimable card.
 */
#include "app/module/sport/SportRankReward.h"

#include <algorithm>
#include <map>

#include "app/comm/ArenaRules.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ArenaBestRewardsRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kIconScale = 0.8;
constexpr int kRewardPanels = 4;
constexpr int kCoverOpacity = 80;
constexpr double kArrowSpread = 730;
constexpr double kScrollDelay = 0.5;

// The cell takes the icon's scaled size so that a list spaces the icons as they appear: an icon
// 100 wide gets a cell 80 wide.
Ref<Widget> iconCell(int item_id, int count) {
    const auto icon = helper::component::createItemIcon(item_id, {.count = count, .tip = true});
    const auto cell = make<Widget>();
    cell->size(icon->size() * kIconScale);
    helper::layout::addChildCenter(cell, icon->scale(kIconScale));
    return cell;
}

}  // namespace

SportRankReward::SportRankReward()
    : PopupLayer({.closable = true}), claim(this, GameCmd_pb::ARENA_BEST_REWARD_GET, &SportRankReward::onClaimResp) {
    name("SportRankReward");
    root = Layouts::loadJson(*this, "SportRankReward.csb");
    const auto placeholder = root->child("bg/panel_list/strip");
    const auto model = root->child<Widget>("bg/panel_item");
    // The card in the layout serves only as the model for the strip's cards, so it is taken off
    // the screen; the local reference keeps it alive until the strip has it.
    model->removeFromParent();
    strip = make<Milestones>(model, [this](Widget& card, const ArenaBestRewardsRow& row, int) { fillCard(card, row); });
    // A card is pressed as a button is, and takes no other tap for as long as the strip's own.
    strip->onTap([this](const ArenaBestRewardsRow& row, int) { onItemClick(row); },
                 {.shrink = true, .guard = Milestones::kItemDeaf});
    // The strip takes over the placeholder's name, size, anchor and position, which have to be
    // read before the placeholder is removed.
    strip->name("strip").size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos());
    strip->bounce(false);
    placeholder->parent()->addChild(strip);
    placeholder->removeFromParent();
    const auto arrows = strip->makeArrows(kArrowSpread);
    arrows->name("page_arrow").pos(strip->pos());
    strip->parent()->addChild(arrows, 5);
    root->child<Widget>("bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
}

void SportRankReward::onEnter() {
    PopupLayer::onEnter();
    // Filling comes before following, so drawn already holds real values when the first push is
    // compared with it.
    FillDataList();
    follow(state::player().changed, this, &SportRankReward::onRecordChanged);
    follow(state::player().flags_changed, this, &SportRankReward::onRecordChanged);
}

void SportRankReward::onRecordChanged() {
    // Of the record, the strip shows the best rank and the paid milestones; any other push leaves it where it was
    // scrolled.
    if (drawnFrom() != drawn) FillDataList();
}

SportRankReward::Drawn SportRankReward::drawnFrom() {
    const auto& player = state::player();
    return {player.best_rank(), player.flag_arena_best_rewards()};
}

void SportRankReward::FillDataList() {
    const auto& player = state::player();
    drawn = drawnFrom();
    root->child<Text>("bg/rank/num")->text(std::to_string(player.best_rank()));
    auto rows = csvAll<ArenaBestRewardsRow>();
    // The largest rank number comes first, so milestones at 10, 500 and 100 stand as 500, 100, 10.
    std::ranges::sort(rows, std::greater(), [](const ArenaBestRewardsRow& row) { return row->rank(); });
    std::map<int, int> summary;
    for (const auto& row : rows) {
        // The summary counts every milestone reached, whether it has been paid or not.
        if (!Comm_ArenaBestRankReached(row->rank(), player.best_rank())) continue;
        // What the cards show of each.
        const auto& rewards = row->reward_text();
        // Equal items are added up: 20 and 30 of one item show as a single icon with 50. Rewards
        // beyond the fourth of a milestone are left out, as the cards have no panel for them.
        for (std::size_t k = 0; k < rewards.size() && k < kRewardPanels; ++k)
            summary[rewards[k].item_id] += rewards[k].count;
    }
    // The rows are moved into the strip, so the summary has to be finished by now, and the search
    // below runs on the strip's own records.
    strip->records(std::move(rows));
    const auto first_claimable = strip->find([this](const ArenaBestRewardsRow& row) { return isClaimable(row); });
    const auto list = root->child<ListView>("bg/rank_reward/ListView_3");
    list->removeAllItems();
    for (const auto& [item_id, count] : summary) list->pushItem(iconCell(item_id, count));
    helper::component::rightListView(list);
    // With nothing to claim, the strip starts at its first card. The index is captured by value
    // because the scroll runs after this method has returned.
    const int start = first_claimable.value_or(0);
    perform([this, start] { strip->scrollToItem(start); }, kScrollDelay);
}

bool SportRankReward::isClaimable(const ArenaBestRewardsRow& row) const {
    const auto& player = state::player();
    const bool reached = Comm_ArenaBestRankReached(row->rank(), player.best_rank());
    return Comm_ArenaMilestoneClaimable(reached, row->id(), player.flag_arena_best_rewards());
}

// Cards are filled again on every rebuild, so the panels are emptied first and each state is set
// both ways.
void SportRankReward::fillCard(Widget& card, const ArenaBestRewardsRow& row) const {
    const bool reached = Comm_ArenaBestRankReached(row->rank(), state::player().best_rank());
    const bool claimable = isClaimable(row);
    card.child<Text>("rank")->setRich("<o>" + LANG("SPORT_RANK_REWARD1", {{"rank", row->rank()}}));
    const auto& rewards = row->reward_text();
    for (int panel = 1; panel <= kRewardPanels; ++panel) {
        const auto holder = card.child(fmt::format("panel_{}", panel));
        holder->removeAllChildren();
        holder->visible(panel <= static_cast<int>(rewards.size()));
        if (panel > static_cast<int>(rewards.size())) continue;
        const auto& reward = rewards[panel - 1];
        helper::layout::addChildCenter(holder, iconCell(reward.item_id, reward.count));
    }
    // Reached but no longer claimable means paid. A milestone not yet reached is neither, so its
    // card has no cover and still takes a tap.
    const bool claimed = reached && !claimable;
    // A paid milestone's card takes no press.
    card.touchable(!claimed);
    card.child("zhe")->visible(claimed);
    card.child("zhe")->opacity(kCoverOpacity);
    card.child<Text>("infor")->setRich(claimable ? LANG("SPORT_RANK_TITLE2") : "").visible(claimable);
}

void SportRankReward::onItemClick(const ArenaBestRewardsRow& row) {
    claim.send(PROTO<Base_pb::Int32ID>(row->rank()));
}

// An empty list shows no reward popup and leaves the strip untouched.
void SportRankReward::onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    if (rewards.list_size() == 0) return;
    helper::pop::item(rewards);
    // The claim's bit, pushed ahead of the reply, has refilled the strip already; this only makes sure of it.
    onRecordChanged();
}

}  // namespace korvane
