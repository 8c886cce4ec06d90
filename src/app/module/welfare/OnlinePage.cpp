/*
 * Shows the minutes online and the rewards they open. Opening the page queries the list; the
 * answer fills the rows and scrolls to the first useful one. A timer recounts the minutes each
 * second, and the rows are drawn again only when the minute changes. A claim sends the entry's
 * index, and its answer marks that entry as taken in the local records, without a new query.
 */
#include "app/module/welfare/OnlinePage.h"

#include <algorithm>
#include <cstdint>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/welfare/WelfareLayer.h"
#include "app/module/welfare/WelfareParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using welfare::ClaimState;
using welfare::kOnlineIconScale;

constexpr double kOnlineIconGap = 30;

/// Puts a strip of reward icons into a panel, from its leading edge: the right one in the right-to-left edition.
void layIcons(Ref<Node> panel, const std::vector<std::pair<int, int>>& rewards, double scale, double gap) {
    panel->removeAllChildren();
    double x = gap;
    for (const auto& [item, count] : rewards) {
        const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
        if (!icon) continue;
        const double width = icon->size().width * scale;
        const double middle = x + width / 2;
        // The same distance is measured from either edge. In a panel 400 wide with icons 60 wide
        // and a gap of 30, the first middle lies at 60, or at 340 from the right; x then moves on
        // to 120.
        icon->scale(scale).pos(ISLEFT() ? middle : panel->size().width - middle, panel->size().height / 2);
        panel->addChild(icon);
        x += width + gap;
    }
}

}  // namespace

OnlinePage::OnlinePage(Ref<WelfareLayer> frame, Ref<Node> page)
    : WelfarePage(std::move(frame), std::move(page)),
      online_query(this, ONLINE_REWARD_QUERY, &OnlinePage::onOnlineRewardQueryResp, {.block = true}),
      online_claim(this, ONLINE_REWARD_GET, &OnlinePage::onOnlineRewardGetResp, {.block = true}) {
    online_time = panel->child<Text>("online_time");
    online_list = RecordView<LogicMsg_pb::OnlineRewards>::inPlaceOf(
        panel->child<ListView>("list_view"), panel->child<Widget>("list_view/online_reward_template"),
        [this](Widget& row, const LogicMsg_pb::OnlineRewards& entry, int) { fillOnlineRow(row, entry); });
    // Runs from construction on, so it also ticks before the first list has come; the rows are
    // then still empty.
    runtime().scheduler.every(this, 1, [this] { showOnlineMinutes(); });
}

void OnlinePage::open() {
    online_query.send();
}

int OnlinePage::onlineMinutes() const {
    const auto& player = state::player();
    // The stored seconds plus those since the last login: 600 stored and 150 since make 750 s,
    // shown as 12 minutes. A negative sum, as when the server time lags behind the login time,
    // counts as 0.
    const std::int64_t seconds = player.online_seconds() + state::comm().serverTime() - player.last_login();
    return static_cast<int>(std::max<std::int64_t>(seconds, 0) / 60);
}

void OnlinePage::showOnlineMinutes() {
    const int minutes = onlineMinutes();
    online_time->text(std::to_string(minutes));
    // A reward waiting for its time comes alive on the minute that reaches it.
    if (shown_minutes && *shown_minutes != minutes) online_list->refill();
    shown_minutes = minutes;
}

void OnlinePage::onOnlineRewardQueryResp(const LogicMsg_pb::OnlineRewardsList& list) {
    showOnlineRewardsList(list);
}

void OnlinePage::showOnlineRewardsList(const LogicMsg_pb::OnlineRewardsList& list) {
    panel->child<Text>("act_time")->setRich(LANG("WELFARE_ACTIVITY_TIME"));
    // Notes the current minute before the records go in, so the next tick within the same minute
    // does not refill the rows a second time.
    showOnlineMinutes();
    online_list->records({list.list().begin(), list.list().end()});
    const int minutes = onlineMinutes();
    // Finds the first entry in the wanted state, judged by the same rule that fillOnlineRow uses,
    // so the scroll target and the row's look agree for the same minute.
    const auto first = [&](ClaimState wanted) {
        return online_list->find([&](const LogicMsg_pb::OnlineRewards& entry) {
            return welfare::onlineState(entry.has_got() != 0, minutes, entry.online_time()) == wanted;
        });
    };
    // The first claimable row is the preferred target, the first locked one the other; with all
    // rewards taken, neither exists.
    listviewWiseLocate(*online_list, first(ClaimState::Claimable), first(ClaimState::Locked));
}

void OnlinePage::fillOnlineRow(Widget& row, const LogicMsg_pb::OnlineRewards& entry) {
    std::vector<std::pair<int, int>> rewards;
    for (const auto& [item, count] :
         {std::pair(entry.reward1(), entry.num1()), std::pair(entry.reward2(), entry.num2()),
          std::pair(entry.reward3(), entry.num3())}) {
        // An entry has three fixed reward fields; an item id of 0 marks an unused one and is left
        // out.
        if (item != 0) rewards.emplace_back(item, count);
    }
    layIcons(row.child("panel_icons"), rewards, kOnlineIconScale, kOnlineIconGap);
    row.child<Text>("online_time")->setRich(LANG("WELFARE_ONLINE_MINUTES", {{"num", entry.online_time()}}));
    const auto button = row.child<Button>("btn");
    const auto state = welfare::onlineState(entry.has_got() != 0, onlineMinutes(), entry.online_time());
    button->title(LANG(state == ClaimState::Claimed ? "WELFARE_HAS_GOT" : "WELFARE_GET"));
    // A locked row is still asked for: the server keeps the time.
    gray(button, state != ClaimState::Claimable, {.touch = state != ClaimState::Claimed});
    // Keeps the entry's own index, which need not be its place in the list.
    button->onTouch(ClickServices::commClickHandler(
        this, [this, index = entry.index()](Ref<Widget> pressed) { onGetOnlineRewardClick(index, pressed); }));
}

void OnlinePage::onGetOnlineRewardClick(int index, Ref<Widget> button) {
    // The index goes out twice: in the message, and beside the request so that it comes back to
    // onOnlineRewardGetResp, whose answer holds only the rewards.
    online_claim.send(PROTO<Base_pb::Int32ID>(index), index, button);
}

void OnlinePage::onOnlineRewardGetResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& index) {
    helper::pop::item(rewards);
    // Works on a copy and hands it back through records(), which is what gives the rows the new
    // has_got. If no entry has this index, the list goes back unchanged.
    auto rows = online_list->records();
    for (auto& entry : rows) {
        if (entry.index() == index) entry.set_has_got(1);
    }
    online_list->records(std::move(rows));
    runtime().scheduler.after(this, 1, [this] { frame->redrawBadge(WelfareLayer::Online); });
}

}  // namespace korvane
