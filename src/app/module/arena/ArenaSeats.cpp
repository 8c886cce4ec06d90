// The tournament's qualifying: its groups, the seats of a group and their holders, taking and challenging a seat,
// and the bets on a holder.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/comm/Bounds.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/TournamentArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/arena/ArenaFinals.h"
#include "app/module/arena/ArenaScene.h"
#include "app/module/arena/TournamentRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/text/Markup.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using tournament::groupSeats;
using tournament::isOwn;
using tournament::kSeatsPerGroup;
using tournament::pairEntries;
using tournament::pickSeat;
using tournament::setFigure;

// Seconds from sending a challenge to redrawing the open group's seats.
constexpr double kRedrawDelay = 1;
/// The heights of a seat row's labels for a player who holds no seat, who sees the take button under them.
constexpr double kRaised = 60;

}  // namespace

void ArenaScene::onAdd() {
    // Each purchase costs 20 more than the one before: 20 for the first, 60 once two are bought.
    // The count is widened to 64 bits before the sum, so a large one cannot overflow, and the
    // result is then clamped to int.
    const int price = clampToInt(20 * (std::int64_t{state::player().flag_tour_buy_times()} + 1));
    helper::pop::alert(LANG("ARENA_RESET_NAME", {{"num", price}}),
                       {owned(this, [this] { buy_request.send(); }), LANG("LEAGUE_SURE")}, {{}, LANG("LEAGUE_CANCEL")});
}

// Gives a pointer into leizhu_list, or null before the first list or when no seat has that pos.
// Use it at once: a new list or a resized group leaves it dangling.
ArenaScene::Seat* ArenaScene::findSeat(int pos) {
    if (!leizhu_list) return nullptr;
    for (auto& group : *leizhu_list) {
        for (auto& seat : group) {
            if (seat.pos() == pos) return &seat;
        }
    }
    return nullptr;
}

// other_pos comes from the last occupied notice. Nothing opens when no seat in the list has it.
void ArenaScene::onRerver() {
    if (const auto* seat = findSeat(other_pos)) Router::openPopup(ArenaSelectArgs{*seat, challenge.through()});
}

// A challenge already under way blocks another. Otherwise pickSeat chooses from the whole list,
// and nothing opens if it finds none.
void ArenaScene::onBattle() {
    if (state::player().flag_is_in_tour_challenge() == 1) return helper::pop::message(LANG("CANNOT_BATTLE"));
    if (!leizhu_list) return;
    if (const auto seat = pickSeat(*leizhu_list)) Router::openPopup(ArenaSelectArgs{*seat, challenge.through()});
}

void ArenaScene::onSignup(const Seat& seat) {
    if (state::player().flag_is_in_tour_challenge() == 1) return helper::pop::message(LANG("CANNOT_BATTLE"));
    // The last argument is run by the pop-up once it has sent a challenge, and starts the delayed
    // redraw.
    Router::openPopup(ArenaSelectArgs{seat, challenge.through(), owned(this, [this] { onReflash(); })});
}

void ArenaScene::onReflash() {
    // Draws leizhu_list as it stands when the timer fires, so seat changes pushed in the meantime
    // are included.
    redraw_later = runtime().scheduler.after(this, kRedrawDelay, [this] { setLeizhuDockview(); });
}

// Replaces the whole list, then works out isleizhu before any row is drawn, because setLeizhuRow
// reads it for the take button and the height of the labels.
void ArenaScene::onLeizhuResp(const TourPlayerInfoList& list) {
    isleizhu = false;
    leizhu_list = groupSeats(list);
    const Seat* own = nullptr;
    for (const auto& group : *leizhu_list) {
        for (const auto& seat : group) {
            if (isOwn(seat)) own = &seat;
        }
    }
    isleizhu = own != nullptr;
    if (own && current_phase == TOURMENT_PHASE_QUALIFY) showHoldingNotice(*own);
    setGroupDockview();
    // A group left open through the change into betting gets its new seats here.
    if (cur_group) setLeizhuDockview();
}

void ArenaScene::setGroupDockview() {
    root->child("time_bg")->show();
    // Before the first list the groups are cleared and not left with old rows. The scroll goes
    // back to the first group on each call.
    group_list->records(leizhu_list.value_or(std::vector<Seats>{}));
    group_list->scrollToItem(0, 0);
}

void ArenaScene::setGroupRow(Widget& row, const Seats& seats, int index) const {
    row.child("bg/group")->hide();
    row.child<Text>("bg/txt_group")->text(LANG("ARENA_GROUP", {{"index", index}}));
    setFigure(row.child("bg/panel/half"), tournament::groupFigure(index), false);
    std::string lines = "<g>" + LANG("ARENA_LEIZHU") + "<|>";
    // The mark on a group means two things: during betting that the player's bet is on one of its
    // holders, at other times that the player holds one of its seats. font1 and font2 switch with
    // it.
    const bool betting = current_phase == TOURMENT_PHASE_GUESS;
    const auto bet = state::player().flag_tour_guess();
    bool marked = false;
    for (const auto& seat : seats) {
        if (seat.account_id() == 0) {
            lines += "<w>" + LANG("ARENA_EMPTY") + "<|>";
        } else {
            lines += (isOwn(seat) ? "<g>" : "<y>") + literal(seat.name()) + "<|>";
        }
        // An account of 0 is an empty seat and a bet of 0 is no bet. Without these tests an empty
        // seat would match a player who has not bet, and the group would be marked.
        if (seat.account_id() != 0 && (betting ? bet != 0 && seat.account_id() == bet : isOwn(seat))) marked = true;
    }
    row.child<Text>("bg/txt_leizhu")->setRich(lines);
    row.child("bg/show")->visible(marked);
    row.child("bg/show/font1")->visible(!betting);
    row.child("bg/show/font2")->visible(betting);
}

// index counts from 1. While seats are taken or bet on it names a group of leizhu_list, in the
// match phase a pairing of draw_list; in other phases the tap does nothing. An index outside the
// list is dropped, as the rows may be older than the data.
void ArenaScene::onItemClick(int index) {
    if (current_phase == TOURMENT_PHASE_QUALIFY || current_phase == TOURMENT_PHASE_GUESS) {
        if (!leizhu_list || index < 1 || index > static_cast<int>(leizhu_list->size())) return;
        cur_group = index;
        // The view and cur_group are set first, since setLeizhuDockview fills the rows from
        // cur_group.
        showView(View::Seats);
        setLeizhuDockview();
    } else if (current_phase == TOURMENT_PHASE_MATCH) {
        if (index < 1 || index > static_cast<int>(draw_list.size())) return;
        showView(View::GroupPairing);
        finals.showPairing(draw_list[index - 1]);
    }
}

void ArenaScene::setLeizhuDockview() {
    // With no list, no open group or a group past the end, the rows are cleared. cur_group counts
    // from 1, hence the step down for the index.
    const bool known = leizhu_list && cur_group && *cur_group <= static_cast<int>(leizhu_list->size());
    seat_list->records(known ? (*leizhu_list)[*cur_group - 1] : Seats{});
    seat_list->scrollToItem(0, 0);
}

bool ArenaScene::isBettable(const Seat& seat) const {
    // One bet is allowed, on a held seat, while betting runs; a non-zero flag is the account
    // already bet on.
    return current_phase == TOURMENT_PHASE_GUESS && seat.account_id() != 0 && state::player().flag_tour_guess() == 0;
}

// Rows are used again for other seats, so each part is set both ways here, shown or hidden, and
// none is left from the seat drawn before.
void ArenaScene::setLeizhuRow(Widget& row, const Seat& seat) {
    const bool empty = seat.account_id() == 0;
    const bool betting = current_phase == TOURMENT_PHASE_GUESS;
    const auto name = row.child<Text>("bg/name");
    const auto power = row.child<Text>("bg/power");
    const auto times = row.child<Text>("bg/txt_challenge");
    row.child("bg/time")->hide();
    power->visible(!empty);
    times->visible(!empty);
    // The labels stand lower over the take button, which a player who holds no seat sees before the betting.
    const double lift = betting || !isleizhu ? kRaised : 0;
    // With the lift the labels stand at 134 and 104, without it at 74 and 44. The lower heights
    // are for a player who holds a seat, before the betting.
    power->py(134 - kRaised + lift);
    times->py(104 - kRaised + lift);
    name->color(isOwn(seat) ? COLOR_GREEN : kWhite);
    if (empty) {
        name->text(LANG("ARENA_EMPTY"));
    } else {
        name->text(seat.name());
        power->setRich(LANG("SPORT_POWER_INFOR", {{"num", seat.power()}}));
    }
    const auto button = row.child<Button>("bg/btn");
    button->visible(!isleizhu);
    // A hero missing from the table hides the figure, just as an empty seat does.
    const bool has_figure = !empty && csv<MercenaryRow>(seat.hero_id());
    row.child("bg/panel")->visible(has_figure);
    if (has_figure) setFigure(row.child("bg/panel/half"), seat.hero_id(), false);
    times->text(LANG("ARENA_CHALLENGE_TIMES", {{"num", seat.battle_times()}}));
    row.child("bg_close")->hide();

    if (betting) {
        setStateNotice(0);
        button->hide();
        row.child("bg/Panel_19")->hide();
        const auto bet = state::player().flag_tour_guess();
        // A bet placed shows on its seat; before it, every held seat offers one.
        const bool offered = !empty && (bet == 0 || bet == seat.account_id());
        row.child("bg/choose")->visible(offered);
        row.child("bg/choose/xia")->visible(bet != 0);
        row.child("bg/choose/xia2")->visible(bet == 0);
    } else {
        row.child("bg/Panel_19")->hide();
        row.child("bg/choose")->hide();
        button->title(LANG("ARENA_BTN_SIGN"));
        // The handler keeps its own copy of the seat, because a push may overwrite the entry in
        // leizhu_list before the tap.
        button->onTouch(ClickServices::commClickHandler(this, [this, seat](Ref<Widget>) { onSignup(seat); }));
    }
}

// Takes the seat's pos, not a row number. A seat gone from the list opens nothing.
void ArenaScene::onItemClickSign(int pos) {
    if (const auto* seat = findSeat(pos)) Router::openPopup(ArenaQuizArgs{*seat});
}

// Puts one pushed seat into the kept list, then brings isleizhu, the notice and the rows into line
// with it. A push before the first list is dropped, as the list reply will bring the seats.
void ArenaScene::onLeizhuChangeResp(const Seat& record) {
    if (!leizhu_list || record.pos() < 1) return;
    const bool own = isOwn(record);
    // The player's own record with the battle flag set neither sets isleizhu nor shows the
    // message.
    if (own && !record.is_in_battle()) {
        isleizhu = true;
        helper::pop::message(LANG("ARENA_MESSAGE"));
    }
    // Seat numbers run on from group to group, starting at 1: pos 1 is slot 0 of the first group,
    // and pos kSeatsPerGroup + 1 is slot 0 of the second.
    const auto group = static_cast<std::size_t>((record.pos() - 1) / kSeatsPerGroup);
    const auto slot = static_cast<std::size_t>((record.pos() - 1) % kSeatsPerGroup);
    if (group >= leizhu_list->size()) return;
    auto& seats = (*leizhu_list)[group];
    // Must come before the new record is stored, because it compares the old holder: the player's
    // seat going to another, or falling empty, ends his holding.
    if (slot < seats.size() && isOwn(seats[slot]) && !own) isleizhu = false;
    // Slots skipped over are filled with default seats, whose account of 0 shows them as empty.
    if (slot >= seats.size()) seats.resize(slot + 1);
    seats[slot] = record;
    if (isleizhu && current_phase == TOURMENT_PHASE_QUALIFY) {
        // The change may concern another's seat, so the player's own is looked up for its
        // take_time. Showing the notice again also brings its sums up to date.
        const Seat* mine = own ? &record : nullptr;
        for (const auto& each : *leizhu_list) {
            for (const auto& seat : each) {
                if (!mine && isOwn(seat)) mine = &seat;
            }
        }
        if (mine) showHoldingNotice(*mine);
    } else if (current_phase == TOURMENT_PHASE_QUALIFY) {
        setStateNotice(1, LANG("Arena_QUIZ4"));
    }
    // The rows on screen show the changed seat where they stand, and the open group's take buttons follow whether the
    // player holds a seat, wherever his seat stands.
    group_list->records(*leizhu_list);
    if (seat_list->visible()) setLeizhuDockview();
}

void ArenaScene::onLeizhuGoneChangeResp(const Base_pb::StringMsg& notice) {
    // The message's level carries the seat's pos, which onRerver later looks up.
    other_pos = notice.level();
    setStateNotice(2, notice.msg());
}

void ArenaScene::playerFlagNotify() {
    setCount();
}

// A bet placed closes the betting on every seat.
void ArenaScene::onQuizResp() {
    if (current_phase == TOURMENT_PHASE_GUESS) {
        setGroupDockview();
        setLeizhuDockview();
    }
}

void ArenaScene::onDrawResp(const TourPlayerInfoList& list) {
    // From here isleizhu tells whether the player is among the drawn entries, no longer whether he
    // holds a seat.
    isleizhu = false;
    draw_list = pairEntries(list);
    for (const auto& entry : list.list()) {
        if (isOwn(entry)) isleizhu = true;
    }
    setDrawDockview();
    if (seat_list->visible()) setLeizhuDockview();
}

}  // namespace korvane
