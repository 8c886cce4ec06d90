/*
 * Draws the online rewards, gift codes, VIP gifts, free energy and level rewards, and sends their
 * claims. The reward pages share one path: a show method fills the panel, a tap sends a request,
 * and the reply pops up the rewards and has the badge redrawn. Online rows carry their claimed
 * mark in the queried list, so the reply handler sets it by hand, while VIP, energy and level
 * states are read from the player's flags at each drawing. Page numbers count from 1 and panels
 * from 0, hence the minus one at each lookup.
 */
#include <algorithm>
#include <cstdint>

#include "app/comm/Bits.h"
#include "app/comm/Bounds.h"
#include "app/comm/FreeEnergy.h"
#include "app/component/EditBox.h"
#include "app/config/Lang.h"
#include "app/csv/rows/VipRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/welfare/WelfareLayer.h"
#include "app/module/welfare/WelfareParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/guide/GuideManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using welfare::addGlow;
using welfare::kGuideLevel;
using welfare::kOnlineIconScale;
using namespace GameCmd_pb;
using welfare::ClaimState;

// Compared with a row's level, not with its id or its place in the list.
constexpr int kGuideLevelRow = 25;
constexpr double kOnlineIconGap = 30;
constexpr double kVipIconScale = 0.8;
constexpr double kVipIconWidth = 100;
constexpr double kLevelIconScale = 0.8;
constexpr double kLevelIconGap = 6;
constexpr int kLevelIconColumns = 4;
// The delay added per place in the list: the icons of place 4 appear 0.2 after those of place 0.
constexpr double kLevelIconStep = 0.05;

/// Puts a strip of reward icons into a panel, from its left edge.
void layIcons(Ref<Node> panel, const std::vector<std::pair<int, int>>& rewards, double scale, double gap) {
    // Rows are filled again and again, so the icons of the previous filling have to go first.
    panel->removeAllChildren();
    // x is the left edge of the next icon, while pos takes its centre. With a gap of 30 and icons
    // 80 wide after scaling, the first centre is 70, x moves on to 140, and the second centre is
    // 180.
    double x = gap;
    for (const auto& [item, count] : rewards) {
        const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
        // An item without an icon takes no room, as x has not moved yet.
        if (!icon) continue;
        const double width = icon->size().width * scale;
        icon->scale(scale).pos(x + width / 2, panel->size().height / 2);
        panel->addChild(icon);
        x += width + gap;
    }
}

// The hour, 0 to 23, of the server's time in the runtime's zone, so the energy windows do not
// follow the device's clock.
int hourNow() {
    return runtime().zone.calendar(state::comm().server_time).tm_hour;
}

}  // namespace

// The time online.

int WelfareLayer::onlineMinutes() const {
    // Adds the seconds stored in the player's record to those since the last login. With 600
    // stored and a login 90 seconds ago, that is 690 seconds, or 11 full minutes.
    const auto& player = state::player();
    const std::int64_t seconds = player.online_seconds() + state::comm().server_time - player.last_login();
    // If the server time held here is behind the login, the sum can fall below zero, and it then
    // counts as no time at all.
    return static_cast<int>(std::max<std::int64_t>(seconds, 0) / 60);
}

void WelfareLayer::showOnlineMinutes() {
    online_time->text(std::to_string(onlineMinutes()));
}

void WelfareLayer::onOnlineRewardQueryResp(const LogicMsg_pb::OnlineRewardsList& list) {
    showOnlineRewardsList(list);
}

void WelfareLayer::showOnlineRewardsList(const LogicMsg_pb::OnlineRewardsList& list) {
    const auto page = panels[Online - 1];
    page->child<Text>("act_time")->setRich(LANG("WELFARE_ACTIVITY_TIME"));
    showOnlineMinutes();
    // The records go in before the searches below, because find looks through what the list holds.
    online_list->records({list.list().begin(), list.list().end()});
    // Read once, so both searches judge the rows by the same minute.
    const int minutes = onlineMinutes();
    const auto first = [&](ClaimState wanted) {
        return online_list->find([&](const LogicMsg_pb::OnlineRewards& entry) {
            return welfare::onlineState(entry.has_got() != 0, minutes, entry.online_time()) == wanted;
        });
    };
    listviewWiseLocate(*online_list, first(ClaimState::Claimable), first(ClaimState::Locked));
}

// Runs for each row as the list fills it. The state is worked out from the present minutes, so a
// row filled later can already be claimable.
void WelfareLayer::fillOnlineRow(Widget& row, const LogicMsg_pb::OnlineRewards& entry) {
    std::vector<std::pair<int, int>> rewards;
    for (const auto& [item, count] :
         {std::pair(entry.reward1(), entry.num1()), std::pair(entry.reward2(), entry.num2()),
          std::pair(entry.reward3(), entry.num3())}) {
        // An entry has three fixed reward slots, and item 0 marks an empty one.
        if (item != 0) rewards.emplace_back(item, count);
    }
    layIcons(row.child("panel_icons"), rewards, kOnlineIconScale, kOnlineIconGap);
    row.child<Text>("online_time")->setRich(LANG("WELFARE_ONLINE_MINUTES", {{"num", entry.online_time()}}));
    const auto button = row.child<Button>("btn");
    const auto state = welfare::onlineState(entry.has_got() != 0, onlineMinutes(), entry.online_time());
    button->title(LANG(state == ClaimState::Claimed ? "WELFARE_HAS_GOT" : "WELFARE_GET"));
    // A locked row is still asked for: the server keeps the time.
    gray(button, state != ClaimState::Claimable, {.touch = state != ClaimState::Claimed});
    // The index is copied into the handler, since entry is only a reference and the tap comes long
    // after this call.
    button->onTouch(ClickServices::commClickHandler(
        this, [this, index = entry.index()](Ref<Widget> pressed) { onGetOnlineRewardClick(index, pressed); }));
}

void WelfareLayer::onGetOnlineRewardClick(int index, Ref<Widget> button) {
    // The index goes out in the message and also stays with the request, which hands it to
    // onOnlineRewardGetResp.
    online_claim.send(PROTO<Base_pb::Int32ID>(index), index, button);
}

void WelfareLayer::onOnlineRewardGetResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& index) {
    helper::pop::item(rewards);
    // The reply holds rewards but no row, so the row is found by the request's index. The change
    // is made on a copy, and handing that back to the list is what makes it take effect.
    auto rows = online_list->records();
    for (auto& entry : rows) {
        if (entry.index() == index) entry.set_has_got(1);
    }
    online_list->records(std::move(rows));
    runtime().scheduler.after(this, 1, [this] { redrawBadge(Online); });
}

template <class Record>
void WelfareLayer::listviewWiseLocate(RecordView<Record>& list, std::optional<int> first_claimable,
                                      std::optional<int> first_locked) {
    // Either place may be empty, when no row is claimable or none is locked. Which of them decides
    // the start is left to listStart; this method only turns its answer into a scroll.
    const auto start = welfare::listStart(first_claimable, first_locked);
    switch (start.kind) {
        case welfare::ListStart::Kind::Top: list.scrollToPlace(0); break;
        case welfare::ListStart::Kind::Place: list.scrollToPlace(start.place, 0.1); break;
        case welfare::ListStart::Kind::Bottom: list.jumpToPercent(100); break;
    }
}

// Gift codes.

void WelfareLayer::showGetGiftPanel() {
    const auto gift_page = panels[Gift - 1];
    const auto banner = helper::animation::createByName("welfare_banner_light");
    helper::layout::addChildCenter(gift_page->child("img_banner"), banner);
    addGlow(gift_page->child("btn"));
}

// What the code gave arrives by mail or push; the page itself shows nothing more.
void WelfareLayer::onCardReardGetResp() {}

void WelfareLayer::onGetGiftBtnClick(Ref<Widget> button) {
    const auto code = input_text->getString();
    // An empty box sends nothing, so the button stays as it was.
    if (code.empty()) return;
    gift_code.send(PROTO<Base_pb::StringKey>(code), {}, button);
}

// The VIP gifts.

void WelfareLayer::onLastVipBtn() {
    const int previous = previousOf(cur_vip);
    // Stepping stops where the table does: without a row for the neighbour, cur_vip and the panel
    // stay unchanged.
    if (csv<VipRow>(previous)) showVipGiftPanel(previous);
}

void WelfareLayer::onNextVipBtn() {
    const int next = nextOf(cur_vip);
    if (csv<VipRow>(next)) showVipGiftPanel(next);
}

// Draws everything that depends on the level: the three titles, the gift's icons and the claim
// button. The level is stored first, because the claim, the charge link and the redraw after a
// reply all take it from cur_vip.
void WelfareLayer::showVipGiftPanel(int level) {
    cur_vip = level;
    const auto page = panels[Vip - 1];
    const auto name = LANG("WELFARE_TYPE_NAME_VIP");
    // Falls back to the shown level's number when the neighbour has no row, so a title never names
    // a level that cannot be opened.
    const auto neighbour = [&](int other) { return name + std::to_string(csv<VipRow>(other) ? other : level); };
    page->child<Button>("vip_1")->title(neighbour(previousOf(level)));
    page->child<Button>("vip2")->title(neighbour(nextOf(level)));
    page->child<Text>("vip")->text(name + std::to_string(level));

    const auto list = page->child<ListView>("list");
    // Taken only once, before the list is first resized; a later reading would give the narrowed
    // width of the last gift.
    if (vip_list_width == 0) vip_list_width = list->size().width;
    list->removeAllItems();
    if (const auto row = csv<VipRow>(level)) {
        for (const auto& [item, count] : row->vip_week_reward()) {
            const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
            // Skipped items add no cell, and the width below counts cells, not rewards: four
            // rewards with one skipped ask for 300.
            if (!icon) continue;
            const auto cell = make<Widget>();
            cell->size(kVipIconWidth, list->size().height);
            helper::layout::addChildCenter(cell, icon->scale(kVipIconScale));
            list->pushItem(cell);
        }
    }
    // A short gift stands in the middle.
    list->size(std::min(vip_list_width, kVipIconWidth * list->itemCount()), list->size().height);
    list->refreshView();

    const auto& player = state::player();
    // Two separate flag words, both indexed by the level itself, decide the look together. Level
    // rewards differ, as their bits start at id minus one.
    const auto look = welfare::vipGiftLook(hasBit(player.flag_vip_reward_flag_1(), level),
                                           hasBit(player.flag_vip_reward_flag_2(), level));
    const auto button = page->child<Button>("btn_get");
    button->title(LANG(look.button_text));
    gray(button, !look.enabled, {.touch = look.enabled});
    page->child<Text>("can_text")->setRich(LANG(look.can_text));
    page->child("can_text_1")->visible(look.can_text_1);
}

void WelfareLayer::onChargeBtnClick() {
    helper::links::toPayMent(ChargeArgs{.view = ChargeArgs::View::Vip, .vip_level = cur_vip});
}

void WelfareLayer::onGetVipBtnClick(Ref<Widget> button) {
    vip_claim.send(PROTO<Base_pb::Int32ID>(cur_vip), cur_vip, button);
}

void WelfareLayer::vipRewardNotify(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    helper::pop::item(rewards);
    // The player may have changed tabs while the request was under way. The panel is then left
    // alone, and showVipGiftPanel reads the new flags when it next runs.
    if (page() == Vip) showVipGiftPanel(cur_vip);
    redrawBadge(Vip);
}

// Free energy.

void WelfareLayer::btnFreeEnegry(Ref<Widget> button) {
    // The request names no window; the reply brings only an amount of energy.
    energy_claim.send(button);
}

void WelfareLayer::shwoEnery() {
    // The hour and the flags are read once, so all cards are judged at the same moment.
    const int hour = hourNow();
    const int taken = state::player().flag_energy_free_status();
    for (const auto& window : kFreeEnergyWindows) {
        // The window's number picks both the card and its text: number 2 uses img_panel2 and
        // WELFARE_TIME_2.
        const auto card = panels[Energy - 1]->child(fmt::format("img_panel{}", window.number));
        card->child<Text>("txt_time")->text(LANG(fmt::format("WELFARE_TIME_{}", window.number)));
        const auto button = card->child<Button>("btn_recive");
        const auto state = welfare::energyCard(window.number, hour, taken);
        // The note and the button exclude each other. Outside its window a card shows only the
        // note; otherwise the button shows, and it takes a tap only while the card is open.
        card->child("txt_not_time")->visible(state == welfare::EnergyCard::NotTime);
        button->visible(state != welfare::EnergyCard::NotTime);
        button->title(LANG(state == welfare::EnergyCard::Taken ? "PASS_REWARD_DONE" : "WELFARE_GET"));
        gray(button, state == welfare::EnergyCard::Taken, {.touch = state == welfare::EnergyCard::Open});
    }
}

void WelfareLayer::getFreeEnergyResp(const Base_pb::Int32Value& energy) {
    // The reply is a bare number, so it is wrapped as a list with one energy reward, the form the
    // pop-up takes.
    ConfigMsg_pb::MissionRewardList rewards;
    auto& entry = *rewards.add_list();
    entry.set_type_id(ConfigMsg_pb::REWARD_TYPE_ENERGY);
    entry.set_num(energy.value());
    helper::pop::item(rewards);
    redrawBadge(Energy);
    if (page() == Energy) shwoEnery();
}

// The level rewards.

void WelfareLayer::showLevelRewards() {
    auto rows = csvAll<LevelRewardsRow>();
    std::ranges::stable_sort(rows, {}, [](const LevelRewardsRow& row) { return row->id(); });
    // Set before the records go in, since fillLevelRow counts each row's delay from this moment.
    level_icons_from = runtime().clock.monotonic();
    level_list->records(std::move(rows));
    helper::component::arrowListView(level_list);
    const auto& player = state::player();
    // Ids count from 1 and bits from 0, so the reward with id 1 is held in bit 0.
    const auto claimed = [&](const LevelRewardsRow& row) { return hasBit(player.flag_level_rewards(), row->id() - 1); };
    // Claimable means reached and not yet claimed; locked means above the player's level. Rows
    // already claimed match neither search.
    listviewWiseLocate(*level_list, level_list->find([&](const LevelRewardsRow& row) {
        return !claimed(row) && row->level() <= player.level();
    }),
                       level_list->find([&](const LevelRewardsRow& row) { return row->level() > player.level(); }));
    if (const auto place =
            level_list->find([](const LevelRewardsRow& row) { return row->level() == kGuideLevelRow; })) {
        // The place is kept rather than the cell, which is looked up when the timer fires. If the
        // list has no cell there by then, the tutorial step is passed over.
        runtime().scheduler.after(this, 0.2, [this, place = *place] {
            if (const auto cell = level_list->cellAt(place)) checkGuideLevel(cell->child<Widget>("btn"));
        });
    }
}

void WelfareLayer::fillLevelRow(Widget& row, const LevelRewardsRow& reward, int place) {
    const auto& player = state::player();
    const bool claimed = hasBit(player.flag_level_rewards(), reward->id() - 1);
    const bool reached = reward->level() <= player.level();
    row.child<Text>("title")->setRich(LANG("WELFARE_LEVEL_REWARD_TITLE", {{"level", reward->level()}}));
    // A claimed row shows itself as just complete. For a reward at level 10 and a player at 14, it
    // reads 10 of 10 once claimed and 14 of 10 before.
    row.child<Text>("progress")
        ->setRich(LANG("WELFARE_LEVEL_REWARD_PROGRESS",
                       {{"now", claimed ? reward->level() : player.level()}, {"total", reward->level()}}));

    const auto icons = row.child("panel_icons");
    icons->removeAllChildren();
    // What is left of the row's wait. Place 4 is due 0.2 after the opening; a row filled later
    // than that gets a negative value, and its icons show at once.
    const double appear = level_icons_from + place * kLevelIconStep - runtime().clock.monotonic();
    // Counts the icons made, not the rewards, so a skipped item leaves no hole in the grid.
    int slot = 0;
    for (const auto& [item, count] : reward->reward_text()) {
        const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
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
    // Unlike an online row, a locked level row takes no tap, because the level is known here
    // without asking.
    gray(button, claimed || !reached, {.touch = !claimed && reached});
    button->onTouch(ClickServices::commClickHandler(
        this, [this, level = reward->level()](Ref<Widget> pressed) { onLevelRewardClick(level, pressed); }));
}

void WelfareLayer::onLevelRewardClick(int level, Ref<Widget> button) {
    // The claim is sent by level, although the claimed flag is kept by id.
    level_claim.send(PROTO<Base_pb::Int32ID>(level), level, button);
}

void WelfareLayer::onLevelRewardResp(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    // The tutorial leads through the reward pop-up's close button to Back.
    const bool guided = state::guide().curGuide() == kGuideLevel;
    ItemPopOptions options{.guide = guided};
    if (guided) {
        // With no row button given, checkGuideLevel goes on to its Back branch, so the last
        // spotlight waits for the pop-up's callback.
        options.callback = [self = Ref<WelfareLayer>(this)] {
            if (self) self->checkGuideLevel({}, self->back_button);
        };
    }
    helper::pop::item(rewards, std::move(options));
    redrawBadge(Level);
    // The flags came before the reply, so the claimed row reads them.
    if (page() == Level) level_list->refill();
}

}  // namespace korvane
