#include "app/module/arena/ArenaScene.h"

#include <algorithm>
#include <cmath>

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/TournamentArgs.h"
#include "app/helper/text/Markup.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/arena/ArenaFinals.h"
#include "app/module/arena/TournamentRules.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/system/Click.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "engine/base/Runtime.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using tournament::groupSeats;
using tournament::isOwn;
using tournament::kSeatsPerGroup;
using tournament::longClock;
using tournament::pairEntries;
using tournament::pickSeat;
using tournament::setFigure;
using tournament::shortClock;

constexpr int kFreeChallenges = 5;
/// Seconds between two askings for the next phase while the kept one has ended.
constexpr std::int64_t kPhaseAskEvery = 3;
constexpr double kRedrawDelay = 1;
constexpr Size kListSize{906, 500};
constexpr Size kSemifinalSize{810, 487};
/// The heights of a seat row's labels for a player who holds no seat, who sees the take button under them.
constexpr double kRaised = 60;

/// The figures that stand for the groups, in turn.
constexpr int kGroupFigures[] = {1101, 1201, 1301, 1401, 1501, 1601, 1102, 1202};

const char* bracketTitle(std::size_t pairings) {
    if (pairings == 2) return "#ui/font/ArenaSemifinal.png";
    if (pairings == 1) return "#ui/font/ArenaFinal.png";
    if (pairings <= 4) return "#ui/font/8.png";
    if (pairings <= 8) return "#ui/font/16.png";
    if (pairings <= 16) return "#ui/font/32.png";
    if (pairings <= 32) return "#ui/font/64.png";
    return nullptr;
}

std::string numberText(double value) {
    if (value == std::floor(value)) return fmt::format("{}", static_cast<std::int64_t>(value));
    return fmt::format("{:g}", value);
}

}  // namespace

ArenaScene::ArenaScene(TournamentArgs)
    : phase_request(this, TOURNAMENT_PHASE, &ArenaScene::onPhaseResp),
      list_request(this, TOURNAMENT_LIST, &ArenaScene::onLeizhuResp),
      draw_request(this, TOURNAMENT_DRAW, &ArenaScene::onDrawResp),
      champion_request(this, TOURNAMENT_CHAMPION, &ArenaScene::onChampionResp),
      buy_request(this, TOURNAMENT_BUY_TIMES, &ArenaScene::addTimesResp),
      challenge(this, TOURNAMENT_BATTLE),
      gift_request(this, TOURNAMENT_REWARD_GET, &ArenaScene::onGetGift) {
    const auto background = add<Image>();
    background->texture("arena_full.jpg").pos(screenSize().at({0.5, 0.5}));
    root = Layouts::loadJson(*this, "Arena.csb", {.children = {"btn_back", "count_bg", "title_bg", "time_bg"}});

    const auto place_list = [this](auto list, std::string_view name, Size size, Ref<PageArrow>& arrows) {
        list->name(std::string(name)).size(size).pos(root->size().at({0.5, 0.5}) + Vec2(0, -8));
        list->bounce(false);
        root->addChild(list);
        const double width = screenSize().width > 960 ? 950 : 910;
        arrows = list->makeArrows(width);
        arrows->pos(list->pos());
        root->addChild(arrows, 5);
        arrows->setArrowVisible(false, false);
        return list;
    };
    group_list = place_list(
        make<Groups>(Layouts::loadJson("ArenaGroup.csb"),
                     [this](Widget& row, const Seats& seats, int place) { setGroupRow(row, seats, place + 1); }),
        "group_list", kListSize, group_arrows);
    group_list->onTap([this](const Seats&, int place) { onItemClick(place + 1); });
    seat_list = place_list(make<SeatRows>(Layouts::loadJson("ArenaLeizhu.csb"),
                                          [this](Widget& row, const Seat& seat, int) { setLeizhuRow(row, seat); }),
                           "seat_list", kListSize, seat_arrows);
    seat_list->onTap([this](const Seat& seat, int) {
        if (isBettable(seat)) onItemClickSign(seat.pos());
    });
    seat_list->hide();
    semifinal_list = place_list(
        make<Groups>(Layouts::loadJson("ArenaSemifinal.csb"),
                     [this](Widget& row, const Seats& pairing, int place) {
                         row.child<Text>("bg/title")->text(LANG("ARENA_SEMIFINAL", {{"name", place == 0 ? "A" : "B"}}));
                         setSemifinalRow(row, pairing);
                     }),
        "semifinal_list", kSemifinalSize, semifinal_arrows);
    semifinal_list->onTap([this](const Seats&, int place) { onItemClick2(place + 1); });
    semifinal_list->hide();

    root->child<Widget>("btn_back")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) { onBack(); }));
    root->child<Widget>("count_bg/btn_add")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onAdd();
    }));
    root->child<Widget>("panel_bottom/img_bg/text2")
        ->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) { onRerver(); }));
    root->child<Widget>("panel_bottom/battle")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onBattle();
    }));
    root->child("count_bg")->hide();
    setStateNotice(0);

    hear<Seat>(TOURNAMENT_PLAYER_CHANGE, this, &ArenaScene::onLeizhuChangeResp);
    hear<Base_pb::StringMsg>(TOURNAMENT_OCCUPIED_NOTIFY, this, &ArenaScene::onLeizhuGoneChangeResp);
    hear<void>(TOURNAMENT_TAKE_POS, this, &ArenaScene::setLeizhuDockview);
    hear<void>(TOURNAMENT_GUESS, this, &ArenaScene::onQuizResp);
    hear<void>(PLAYER_FLAG_GET_RESP, this, &ArenaScene::setCount);
}

void ArenaScene::onEnter() {
    Layer::onEnter();
    helper::music::playCityMusic();
    phase_request.send();
    phaseUpdate = runtime().scheduler.every(this, 1, [this] { onPhaseUpdate(); });
    setCount();
}

void ArenaScene::onExit() {
    tell(TOURNAMENT_EXIT_UI);
    phaseUpdate.cancel();
    Layer::onExit();
}

void ArenaScene::onPhaseUpdate() {
    if (!next_phase) return;
    showPhaseTime();
    // Once the phase has ended the next is asked for, though not faster than the clock goes: a server that answers
    // with an end already past would otherwise be asked again by its own reply, without end.
    const auto now = state::comm().server_time;
    if (*next_phase <= now && now - phase_asked_at >= kPhaseAskEvery) {
        phase_asked_at = now;
        phase_request.send();
    }
}

void ArenaScene::showPhaseTime() {
    const auto left = std::max<std::int64_t>(0, *next_phase - state::comm().server_time);
    finals.showTimeLeft(left);
    root->child<DigitStrip>("time_bg/AtlasLabel_1")->text(shortClock(left));
}

void ArenaScene::onPhaseResp(const Base_pb::Int32IDValue& reply) {
    next_phase = reply.value();
    if (current_phase && *current_phase == reply.id()) return showPhaseTime();
    last_phase = current_phase.value_or(-1);
    current_phase = reply.id();
    dropPhaseViews(last_phase, *current_phase);
    changePhase();
    showPhaseTime();
}

void ArenaScene::dropPhaseViews(int from, int to) {
    // What one phase showed has no place in the next; a seat list stays only from seat-taking into betting.
    finals.dropChampion();
    finals.dropPairing();
    if (from == TOURMENT_PHASE_QUALIFY && to == TOURMENT_PHASE_GUESS && view == View::Seats) return;
    cur_group.reset();
    showView(View::Groups);
}

void ArenaScene::showView(View shown) {
    view = shown;
    group_list->visible(shown == View::Groups);
    seat_list->visible(shown == View::Seats);
    semifinal_list->visible(shown == View::Semifinals);
    // Each list's arrows go and come with it.
    group_arrows->visible(shown == View::Groups);
    seat_arrows->visible(shown == View::Seats);
    semifinal_arrows->visible(shown == View::Semifinals);
}

void ArenaScene::changePhase() {
    root->child("count_bg")->hide();
    root->child("time_bg")->show();
    root->child<Image>("time_bg/Image_2")->texture("#ui/font/end.png");
    switch (*current_phase) {
        case TOURMENT_PHASE_NULL:
            setStateNotice(0);
            champion_request.send();
            break;
        case TOURMENT_PHASE_QUALIFY:
            root->child("count_bg")->show();
            setStateNotice(1, LANG("Arena_QUIZ4"));
            root->child<Image>("time_bg/title")->texture("#ui/font/ArenaQuality.png");
            list_request.send();
            break;
        case TOURMENT_PHASE_GUESS:
            setStateNotice(0);
            root->child<Image>("time_bg/title")->texture("#ui/font/guess.png");
            list_request.send();
            break;
        case TOURMENT_PHASE_MATCH:
            setStateNotice(0);
            draw_request.send();
            break;
        case TOURMENT_PHASE_MATCH_REST:
            draw_request.send();
            root->child<Image>("time_bg/Image_2")->texture("#ui/font/worldboss_start.png");
            setStateNotice(0);
            break;
        default:
            root->child("time_bg")->hide();
            setStateNotice(0);
            group_list->records({});
            break;
    }
}

void ArenaScene::addTimesResp() {
    helper::pop::message(LANG("ARENA_BUY_SUCCESS"));
}

void ArenaScene::onGetGift(const ConfigMsg_pb::MissionRewardList& rewards) {
    helper::pop::item(rewards);
}

void ArenaScene::onBack() {
    switch (view) {
        case View::Seats: cur_group.reset(); return showView(View::Groups);
        case View::GroupPairing:
            finals.dropPairing();
            cur_group.reset();
            return showView(View::Groups);
        case View::SemifinalPairing:
            finals.dropPairing();
            cur_group.reset();
            return showView(View::Semifinals);
        default: Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade});
    }
}

void ArenaScene::setCount() {
    const int left = kFreeChallenges - state::player().flag_tour_times();
    root->child<Text>("count_bg/txt_count")->setRich(LANG("ARENA_COUNT", {{"times", left}}));
}

void ArenaScene::setStateNotice(int form, const std::string& text) {
    const auto panel = root->child("panel_bottom");
    panel->visible(form >= 1 && form <= 3);
    if (!panel->visible()) return;
    panel->child<Text>("img_bg/text1")->setRich(text);
    panel->child("img_bg/text2")->visible(form == 2);
    panel->child("img_bg/text3")->visible(form == 2);
    panel->child("battle")->visible(form != 3);
}

void ArenaScene::showHoldingNotice(const Seat& own) {
    const double held = static_cast<double>(state::comm().server_time - own.take_time());
    setStateNotice(3, LANG("Arena_QUIZ3", {{"shells", numberText(held / 10)}, {"coins", numberText(held / 5 * 500)}}));
}

void ArenaScene::onAdd() {
    const int price = 20 * (state::player().flag_tour_buy_times() + 1);
    helper::pop::alert(this, LANG("ARENA_RESET_NAME", {{"num", price}}),
                       {[this] { buy_request.send(); }, LANG("LEAGUE_SURE")}, {{}, LANG("LEAGUE_CANCEL")});
}

ArenaScene::Seat* ArenaScene::findSeat(int pos) {
    if (!leizhu_list) return nullptr;
    for (auto& group : *leizhu_list) {
        for (auto& seat : group) {
            if (seat.pos() == pos) return &seat;
        }
    }
    return nullptr;
}

void ArenaScene::onRerver() {
    if (const auto* seat = findSeat(other_pos)) Router::openPopup(ArenaSelectArgs{*seat, challenge.through()});
}

void ArenaScene::onBattle() {
    if (state::player().flag_is_in_tour_challenge() == 1) return helper::pop::message(LANG("CANNOT_BATTLE"));
    if (!leizhu_list) return;
    if (const auto seat = pickSeat(*leizhu_list)) Router::openPopup(ArenaSelectArgs{*seat, challenge.through()});
}

void ArenaScene::onSignup(const Seat& seat) {
    if (state::player().flag_is_in_tour_challenge() == 1) return helper::pop::message(LANG("CANNOT_BATTLE"));
    Router::openPopup(ArenaSelectArgs{seat, challenge.through(), owned(this, [this] { onReflash(); })});
}

void ArenaScene::onReflash() {
    redraw_later = runtime().scheduler.after(this, kRedrawDelay, [this] { setLeizhuDockview(); });
}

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
    if (cur_group) setLeizhuDockview();
}

void ArenaScene::setGroupDockview() {
    root->child("time_bg")->show();
    group_list->records(leizhu_list.value_or(std::vector<Seats>{}));
    group_list->scrollToItem(0, 0);
}

void ArenaScene::setGroupRow(Widget& row, const Seats& seats, int index) const {
    row.child("bg/group")->hide();
    row.child<Text>("bg/txt_group")->text(LANG("ARENA_GROUP", {{"index", index}}));
    setFigure(row.child("bg/panel/half"), kGroupFigures[index % 8], false);
    std::string lines = "<g>" + LANG("ARENA_LEIZHU") + "<|>";
    const bool betting = current_phase == TOURMENT_PHASE_GUESS;
    const auto bet = state::player().flag_tour_guess();
    bool marked = false;
    for (const auto& seat : seats) {
        if (seat.account_id() == 0) {
            lines += "<w>" + LANG("ARENA_EMPTY") + "<|>";
        } else {
            lines += (isOwn(seat) ? "<g>" : "<y>") + literal(seat.name()) + "<|>";
        }
        if (seat.account_id() != 0 && (betting ? bet != 0 && seat.account_id() == bet : isOwn(seat))) marked = true;
    }
    row.child<Text>("bg/txt_leizhu")->setRich(lines);
    row.child("bg/show")->visible(marked);
    row.child("bg/show/font1")->visible(!betting);
    row.child("bg/show/font2")->visible(betting);
}

void ArenaScene::onItemClick(int index) {
    if (current_phase == TOURMENT_PHASE_QUALIFY || current_phase == TOURMENT_PHASE_GUESS) {
        if (!leizhu_list || index < 1 || index > static_cast<int>(leizhu_list->size())) return;
        cur_group = index;
        showView(View::Seats);
        setLeizhuDockview();
    } else if (current_phase == TOURMENT_PHASE_MATCH) {
        if (index < 1 || index > static_cast<int>(draw_list.size())) return;
        showView(View::GroupPairing);
        finals.showPairing(draw_list[index - 1]);
    }
}

void ArenaScene::setLeizhuDockview() {
    const bool known = leizhu_list && cur_group && *cur_group <= static_cast<int>(leizhu_list->size());
    seat_list->records(known ? (*leizhu_list)[*cur_group - 1] : Seats{});
    seat_list->scrollToItem(0, 0);
}

bool ArenaScene::isBettable(const Seat& seat) const {
    return current_phase == TOURMENT_PHASE_GUESS && seat.account_id() != 0 && state::player().flag_tour_guess() == 0;
}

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
        row.child("bg/Panel_19")->visible(!empty && current_phase == TOURMENT_PHASE_QUALIFY && isOwn(seat));
        row.child("bg/choose")->hide();
        button->title(LANG(empty ? "ARENA_BTN_SIGN" : "ARENA_BTN_CHALLENGE"));
        button->onTouch(ClickServices::commClickHandler(this, [this, seat](Ref<Widget>) { onSignup(seat); }));
    }
}

void ArenaScene::onItemClickSign(int pos) {
    if (const auto* seat = findSeat(pos)) Router::openPopup(ArenaQuizArgs{*seat});
}

void ArenaScene::onLeizhuChangeResp(const Seat& record) {
    if (!leizhu_list || record.pos() < 1) return;
    const bool own = isOwn(record);
    if (own && !record.is_in_battle()) {
        isleizhu = true;
        helper::pop::message(LANG("ARENA_MESSAGE"));
    }
    const auto group = static_cast<std::size_t>((record.pos() - 1) / kSeatsPerGroup);
    const auto slot = static_cast<std::size_t>((record.pos() - 1) % kSeatsPerGroup);
    if (group >= leizhu_list->size()) return;
    auto& seats = (*leizhu_list)[group];
    if (slot < seats.size() && isOwn(seats[slot]) && !own) isleizhu = false;
    if (slot >= seats.size()) seats.resize(slot + 1);
    seats[slot] = record;
    if (isleizhu && current_phase == TOURMENT_PHASE_QUALIFY) {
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
    // The rows on screen show the changed seat where they stand.
    group_list->records(*leizhu_list);
    if (cur_group && *cur_group == static_cast<int>(group) + 1) seat_list->records(seats);
}

void ArenaScene::onLeizhuGoneChangeResp(const Base_pb::StringMsg& notice) {
    other_pos = notice.level();
    setStateNotice(2, notice.msg());
}

void ArenaScene::onQuizResp() {
    if (current_phase == TOURMENT_PHASE_GUESS) {
        setGroupDockview();
        setLeizhuDockview();
    }
    helper::pop::message(LANG("ARENA_QUIZ_SUCCESS"));
}

void ArenaScene::onDrawResp(const TourPlayerInfoList& list) {
    isleizhu = false;
    draw_list = pairEntries(list);
    for (const auto& entry : list.list()) {
        if (isOwn(entry)) isleizhu = true;
    }
    setDrawDockview();
    if (seat_list->visible()) setLeizhuDockview();
}

void ArenaScene::setDrawDockview() {
    const auto n = draw_list.size();
    if (n == 2) {
        showView(View::Semifinals);
    } else if (n == 1) {
        showView(View::Final);
    }
    if (const auto* title = bracketTitle(n)) root->child<Image>("time_bg/title")->texture(title);
    if (n == 1) {
        finals.showPairing(draw_list[0]);
        view = View::Final;
        return;
    }
    const auto list = n == 2 ? semifinal_list : group_list;
    list->records(draw_list);
    list->scrollToItem(0, 0);
}

void ArenaScene::setSemifinalRow(Widget& row, const Seats& pairing) const {
    const auto bet = state::player().flag_tour_guess();
    for (std::size_t side = 0; side < 2; ++side) {
        const auto i = side + 1;
        const Seat none;
        const auto& entry = side < pairing.size() ? pairing[side] : none;
        const bool present = entry.account_id() != 0;
        const auto half = row.child(fmt::format("bg/panel/clip_{}/half_{}", i, i));
        const auto name = row.child<Text>(fmt::format("bg/panel/name{}", i));
        half->visible(present);
        name->visible(present);
        row.child(fmt::format("bg/panel/empty{}", i))->visible(!present);
        row.child(fmt::format("bg/panel/quiz{}", i))->visible(present && bet == entry.account_id());
        if (!present) continue;
        setFigure(half, entry.hero_id(), true);
        name->text(entry.name());
        name->color(isOwn(entry) ? COLOR_GREEN : kWhite);
    }
}

void ArenaScene::onItemClick2(int index) {
    if (index < 1 || index > static_cast<int>(draw_list.size())) return;
    showView(View::SemifinalPairing);
    finals.showPairing(draw_list[index - 1]);
}

void ArenaScene::onChampionResp(const TourPlayerInfo& reply) {
    champion = reply;
    setChampion();
}

void ArenaScene::setChampion() {
    showView(View::Champion);
    setStateNotice(0);
    finals.dropPairing();
    root->child("time_bg")->hide();
    std::optional<std::int64_t> left;
    if (next_phase) left = std::max<std::int64_t>(0, *next_phase - state::comm().server_time);
    finals.showChampion(
        champion, left, [this] { onGift(); }, [this] { onRank(); });
}

void ArenaScene::onGift() {
    gift_request.send(finals.giftButton());
}

void ArenaScene::onRank() {
    Router::openPopup(ArenaRankArgs{});
}

}  // namespace korvane
