/*
 * Shows the month's sign-in grid and the draw that signed days open. Opening clears the old answer
 * and queries the month; the answer fills the grid, scrolls to today's entry and sets up the draw
 * panel. How a cell looks and whether it can be tapped come from one rule fed with the player's
 * current flags, so the stored answer holds only the rewards. The draw request belongs to this
 * page and is lent to the wheel pop-up, so its answer arrives here even after the wheel has
 * closed.
 */
#include "app/module/welfare/SignInPage.h"

#include "app/component/TurnTableLayer.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/welfare/SignInDraw.h"
#include "app/module/welfare/WelfareLayer.h"
#include "app/module/welfare/WelfareParts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using welfare::addGlow;
using welfare::kColumns;
using welfare::kOnlineIconScale;
constexpr int kGuideSignIn = 110;
constexpr double kWaveStep = 0.08;
constexpr double kPopIn = 0.15;
constexpr double kWaveSeconds = 1.5;
constexpr double kPulse = 1.05;
constexpr Color kClaimedTint{155, 155, 155};
constexpr double kDrawRise = 10;
constexpr double kFullDrop = 32;

/// Dims the icon's pictures. Its count keeps its colour: dimmed as well, it could no longer be read.
void tint(Ref<Node> icon, Color color) {
    // Cascading is switched off first, or the icon's colour would pass down to the count as well.
    icon->cascadeColor(false).color(color);
    for (const auto& part : icon->children()) {
        if (part->name() != "label_num") part->color(color);
    }
}

void removeGlow(Ref<Node> button) {
    while (const auto glow = button->child("glow")) glow->removeFromParent();
}

/// The days signed and whether today's reward, or the rest of a double one, waits, as the player's records hold them.
welfare::SignState signState() {
    const auto& player = state::player();
    return {player.sign_days_of_month(), player.is_sign_today() == 1, player.flag_extra_login_reward() > 0};
}

}  // namespace

SignInPage::SignInPage(Ref<WelfareLayer> frame, Ref<Node> page)
    : WelfarePage(std::move(frame), std::move(page)),
      sign_query(this, SIGN_REWARD_QUERY, &SignInPage::onSignRewardQueryResp, {.block = true}),
      sign_in(this, SIGN_IN, &SignInPage::onSignInResp, {.block = true}),
      sign_draw(this, SIGN_IN_TREASURE_OPEN, &SignInPage::onSignDrawResp) {
    sign_list = RecordView<LogicMsg_pb::SignReward>::inPlaceOf(
        panel->child<ListView>("list_view"),
        [this](Widget& cell, const LogicMsg_pb::SignReward& entry, int place) { fillSignEntry(cell, entry, place); });
    // The grid reads from the right in the right-to-left edition.
    sign_list->columns(kColumns).fromRight(!ISLEFT());
    sign_list->onTap([this](const LogicMsg_pb::SignReward& entry, int place) { onSignInClick(entry, place); });
    // The month's entries are the query's; how each looks follows the flags, which tell whether a double reward
    // waits. A change of the player's own record asks for the month again.
    sign_list->records(state::player().flags_changed, [this] { return entries(); });
    const auto draw_panel = panel->child("panel_draw");
    // The layout's own positions are kept, since showDrawPanel shifts both nodes and must start
    // from the same place each time.
    label_times_pos = draw_panel->child("label_times")->pos();
    btn_draw_pos = draw_panel->child("btn_draw")->pos();
    draw_panel->child<Widget>("btn_draw")->onTouch(ClickServices::commClickHandler(this, &SignInPage::onSignInDraw));
}

void SignInPage::enter() {
    // Any change of the player's record that is signalled here leads back to showPage, while the
    // page is the one shown.
    follow(state::player().changed, this, &SignInPage::pointChangeNotify);
}

std::vector<LogicMsg_pb::SignReward> SignInPage::entries() const {
    // Before the first answer, and again between open() and the next one, the grid is simply
    // empty.
    if (!sign_resp) return {};
    return {sign_resp->list().begin(), sign_resp->list().end()};
}

void SignInPage::open() {
    // Dropping the answer also keeps onSignInDraw from opening a wheel with old prizes until the
    // new month is in.
    sign_resp.reset();
    sign_list->records(entries());
    panel->child("panel_draw")->hide();
    sign_query.send();
}

void SignInPage::checkGuide(Ref<Node> node) {
    auto& guide = state::guide();
    // The node may be null when the grid has no first cell; then the tutorial step is not even
    // asked for.
    if (node && guide.checkGuide(kGuideSignIn) == kGuideSignIn) {
        guide.makeMask(*frame, node, {.delay = 0.5, .is_last = true});
    }
}

void SignInPage::onSignRewardQueryResp(const LogicMsg_pb::SignRewardList& list) {
    showSignList(list);
}

void SignInPage::showSignList(const LogicMsg_pb::SignRewardList& list) {
    const auto sign_state = signState();
    sign_resp = list;
    // tm_mon counts from 0, so August is 7 and the title gets 08.
    const auto month = runtime().zone.calendar(runtime().clock.wallSeconds()).tm_mon + 1;
    panel->child<Text>("titile")->setRich(
        LANG("WELFARE_SIGN_IN_REWARD_TITLE", {{"month", fmt::format("{:02}", month)}}));

    // Must be set before the records go in: fillSignEntry reads it to decide whether a cell joins
    // the entry wave.
    wave_until = runtime().clock.monotonic() + kWaveSeconds;
    sign_list->records(entries());
    sign_list->scrollToPlace(0);
    const int today = welfare::todayEntry(sign_state);
    // Entries count from 1 here and places from 0, so entry 5 is place 4. If today's entry lies
    // past the end, the grid stays at the top.
    if (today <= list.list_size()) {
        runtime().scheduler.after(this, 0.1, [this, today] {
            // Checked again, because open() may have emptied the records in the meantime.
            if (today <= std::ssize(sign_list->records())) sign_list->scrollToPlace(today - 1, 0.3);
        });
    }
    // Taken while the grid still stands at the top, before the delayed scroll moves the first cell
    // away.
    checkGuide(sign_list->cellAt(0));
    panel->child<Text>("sign_days")->text(std::to_string(sign_state.signed_days));
    showDrawPanel(list);
}

void SignInPage::fillSignEntry(Widget& cell, const LogicMsg_pb::SignReward& entry, int place) {
    // The look is worked out anew on each fill, from the place and the flags as they are now. A
    // cell can be filled more than once, so what an earlier fill left behind is undone below.
    const auto look = welfare::signEntryLook(place + 1, entry.is_double(), signState());
    const auto holder = cell.child("icon");
    holder->removeAllChildren();
    if (const auto icon = helper::component::createItemIcon(entry.type_id(), {.count = std::int64_t{entry.num()}})) {
        helper::layout::addChildCenter(holder, icon);
        if (look.claimed) tint(icon, kClaimedTint);
    }
    cell.child("img_tick")->visible(look.claimed);
    const auto frame = cell.child("img_frame");
    // Ends an earlier pulse and restores the size; otherwise a cell that is no longer framed would
    // go on beating, or a second pulse would run on top of the first.
    frame->stop();
    frame->scale(1).visible(look.framed);
    if (look.framed) {
        frame->run(act::forever(act::sequence({act::scaleTo(1, kPulse), act::scaleTo(1, 1)})));
    }
    const auto badge = cell.child("panel_double");
    badge->visible(look.double_badge);
    // The shine stays with the badge and is only hidden along with it, so it is created once for a
    // cell.
    if (look.double_badge && !badge->child("shine")) {
        const auto shine = helper::animation::createByName("pay_double");
        helper::layout::addChildCenter(badge, shine->name("shine"));
    }
    // A wave cut short would leave the cell small or at scale 0, so it is stopped and set to full
    // size before a new one may begin.
    cell.stop();
    cell.scale(1);
    if (const double wait = wave_until - runtime().clock.monotonic(); wait > 0) {
        const int row = place / kColumns;
        const int column = place % kColumns;
        // The wave runs along the diagonals: the cell in row 1, column 2 waits 3 * 0.08 = 0.24 s
        // and then grows for 0.15 s. Cells filled after the 1.5 s window skip it and stand at full
        // size.
        cell.scale(0).run(act::sequence({act::delay((row + column) * kWaveStep), act::scaleTo(kPopIn, 1)}));
    }
}

void SignInPage::showDrawPanel(const LogicMsg_pb::SignRewardList& list) {
    const auto draw = panel->child("panel_draw");
    draw->show();
    const auto times = draw->child<Text>("label_times");
    const auto button = draw->child<Button>("btn_draw");
    // Back to the starting layout, as the previous state may have moved or hidden either node.
    times->pos(label_times_pos).show();
    button->pos(btn_draw_pos).show();
    removeGlow(button);
    const auto state = welfare::drawPanel(list.next_treasure_day(), signState().signed_days);
    switch (state.kind) {
        case welfare::DrawPanel::Kind::Open:
            times->hide();
            gray(button, false, {.touch = true});
            // With the label hidden, the button moves by 10 from its stored position, not from
            // where it stands, so repeated calls do not add up.
            button->pos(btn_draw_pos + Vec2(0, kDrawRise));
            runtime().scheduler.after(button.get(), 0.5, [button] { addGlow(button); });
            break;
        case welfare::DrawPanel::Kind::Waiting:
            times->setRich(LANG("WELFARE_SIGN_DRAW_LEFT", {{"num", state.left}}));
            gray(button, true, {.touch = false});
            break;
        case welfare::DrawPanel::Kind::Full:
            times->pos(label_times_pos - Vec2(0, kFullDrop));
            times->setRich(LANG("WELFARE_SIGN_DRAW_FULL"));
            button->hide();
            break;
    }
    const auto prizes = draw->child<ListView>("listview");
    prizes->removeAllItems();
    for (const auto& prize : list.treasure().list()) {
        // Only prizes marked with send 1 are previewed here; the wheel is given the whole treasure
        // list.
        if (prize.send() != 1) continue;
        const auto icon =
            helper::component::createItemIcon(prize.type_id(), {.count = std::int64_t{prize.num()}, .tip = true});
        if (!icon) continue;
        // The list gives an item the room of its size, not of its scale: a cell of the shrunk size keeps the three
        // prizes within the list's width.
        const auto cell = make<Panel>();
        cell->size(icon->size().width * kOnlineIconScale, icon->size().height * kOnlineIconScale);
        helper::layout::addChildCenter(cell, icon->scale(kOnlineIconScale));
        prizes->pushItem(cell);
    }
    prizes->refreshView();
}

void SignInPage::onSignInClick(const LogicMsg_pb::SignReward&, int place) {
    // Judged again at the tap, with the flags of that moment. The request itself carries no day,
    // so this check is what ties it to the tapped cell.
    if (!welfare::signEntryLook(place + 1, sign_list->record(place).is_double(), signState()).tappable) return;
    sign_in.send();
}

void SignInPage::onSignInResp() {
    // Shows the frame's current page again, whichever it is by now; page 0 is left alone.
    if (frame->page() != 0) frame->showPage(frame->page());
    frame->redrawBadge(WelfareLayer::SignIn);
}

void SignInPage::onSignInDraw() {
    // Without an answer there are no prizes for the wheel, and while draw_popup is set a further
    // press opens no second one.
    if (!sign_resp || draw_popup) return;
    // The callback runs only when the wheel closes after an answered draw, and asks for the month
    // again if this tab is still shown.
    draw_popup = Router::openPopup<SignInDraw>(sign_resp->treasure(), sign_draw.through(), owned(this, [this] {
                                                   if (shown(WelfareLayer::SignIn)) sign_query.send();
                                               }));
}

void SignInPage::onSignDrawResp(const ConfigMsg_pb::MissionReward& prize, const Ref<SignInDraw>& wheel) {
    ConfigMsg_pb::MissionRewardList won;
    *won.add_list() = prize;
    // On the running scene, so that a wheel closed during its turn still shows what it gave.
    const bool turning = static_cast<bool>(wheel);
    if (turning) wheel->onSignResp(prize);
    const auto scene = Router::getCurScene().scene;
    // An open wheel gets its spin time before the prize pops up; without one the delay is 0. The
    // scene owns the timer, and this page stands in when there is no scene.
    runtime().scheduler.after(scene ? Owner(scene) : Owner(this), turning ? TurnTableLayer::kSpinSeconds : 0,
                              [won] { helper::pop::item(won); });
    // A wheel closed before the answer had not drawn yet, so its callback did not run; the query
    // is made here instead. An open wheel leaves it to its own closing.
    if (!turning && shown(WelfareLayer::SignIn)) sign_query.send();
}

void SignInPage::pointChangeNotify() {
    // Does nothing while another tab is shown, so a change in the player's record does not pull
    // the frame over to the sign-in page.
    if (shown(WelfareLayer::SignIn)) frame->showPage(WelfareLayer::SignIn);
}

}  // namespace korvane
