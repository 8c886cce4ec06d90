/*
 * Runs the tournament scene from the phase the server reports. A timer shows the time left and
 * asks for the next phase once the kept end has passed; a reply with a new phase drops the old
 * views, sets the header and sends the request whose reply fills the new one. Three lists share
 * the same place on screen, and showView decides which of them is seen. The view field also tells
 * onBack where to go. Seats, bets and the bracket are handled by other methods of the class, which
 * read current_phase and cur_group as set here.
 */
#include "app/module/arena/ArenaScene.h"

#include <algorithm>
#include <cmath>

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/TournamentArgs.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/arena/ArenaFinals.h"
#include "app/module/arena/TournamentRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "engine/base/Runtime.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using tournament::shortClock;

constexpr int kFreeChallenges = 5;
/// Seconds between two askings for the next phase while the kept one has ended.
constexpr std::int64_t kPhaseAskEvery = 3;
/// Four whole cards of 229 points side by side.
constexpr Size kListSize{916, 500};
constexpr Size kSemifinalSize{810, 487};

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

    // Places a list and its page arrows at the same point and hands the arrows back through the
    // last parameter, because showView must switch both together. The arrows are added at order 5,
    // above the list.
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
    // The list counts places from 0, while onItemClick and cur_group count from 1.
    group_list->onTap([this](const Seats&, int place) { onItemClick(place + 1); });
    seat_list = place_list(make<SeatRows>(Layouts::loadJson("ArenaLeizhu.csb"),
                                          [this](Widget& row, const Seat& seat, int) { setLeizhuRow(row, seat); }),
                           "seat_list", kListSize, seat_arrows);
    // Passes the seat's own pos and not the row's place, since onItemClickSign looks the seat up
    // by pos across the groups.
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
    // A seat taken comes as the seat's own push; a bet and the tries left are flags.
    follow(state::player().flags_changed, this, &ArenaScene::playerFlagNotify);
    // Both handlers follow the same signal, so one change of the flags refreshes the tries left
    // and, during betting, the rows too.
    follow(state::player().flags_changed, this, &ArenaScene::onQuizResp);
}

// The phase is asked for anew on each entering. Until the first reply next_phase is unset, and the
// timer's ticks do nothing.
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
    const auto now = state::comm().serverTime();
    // With a kept end of 1000 and replies that still say 1000, requests go out at 1000, 1003 and
    // 1006. The moment is noted before sending, so the wait counts from the request and not from
    // its reply.
    if (*next_phase <= now && now - phase_asked_at >= kPhaseAskEvery) {
        phase_asked_at = now;
        phase_request.send();
    }
}

// Needs next_phase to be set: onPhaseUpdate checks it and onPhaseResp has just filled it. An end
// already past shows as zero and not as a negative time.
void ArenaScene::showPhaseTime() {
    const auto left = std::max<std::int64_t>(0, *next_phase - state::comm().serverTime());
    finals.showTimeLeft(left);
    root->child<DigitStrip>("time_bg/AtlasLabel_1")->text(shortClock(left));
}

// The reply's id is the phase and its value the end on the server's clock. The same phase again
// just moves the clock, so the view the player has open stays. For a new phase the old views go
// before changePhase sends its requests, so that their replies fill a scene already cleared.
void ArenaScene::onPhaseResp(const Base_pb::Int32IDValue& reply) {
    next_phase = reply.value();
    if (current_phase && *current_phase == reply.id()) return showPhaseTime();
    // The first reply has no phase before it, which -1 stands for.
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
    // Keeps cur_group as well as the view, so the list reply of the betting phase redraws the
    // group the player has open.
    if (from == TOURMENT_PHASE_QUALIFY && to == TOURMENT_PHASE_GUESS && view == View::Seats) return;
    cur_group.reset();
    showView(View::Groups);
}

// The values that match none of the three lists, such as GroupPairing, hide them all and leave the
// room to what finals shows.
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

// Sets the header to a common state first, then lets each case change what differs; a case that
// says nothing keeps the count hidden and the clock shown. The requests sent here are answered
// later in onLeizhuResp, onDrawResp or onChampionResp, which fill the views.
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
            // Shown until the list reply arrives; if that finds a seat of the player's own,
            // onLeizhuResp replaces it with the holding notice.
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
        // A phase not named above shows no clock and no groups.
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

// Goes one step back within the scene: a seat list or a group's pairing to the groups, a semifinal
// pairing to the semifinals. The pairing is dropped before the list under it returns. From the
// other views, back leaves for the main scene.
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
    // The flag counts tries used: 2 used of 5 shows 3 left.
    const int left = kFreeChallenges - state::player().flag_tour_times();
    root->child<Text>("count_bg/txt_count")->setRich(LANG("ARENA_COUNT", {{"times", left}}));
}

// The form picks what the bottom panel holds. Form 1 has the text and the battle button, form 2
// adds text2, which opens the seat named in the last notice, and text3, and form 3 has the text
// alone. Any other number hides the panel and leaves its old content untouched.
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
    // The seconds the seat has been held give one shell per ten and 500 coins per five: 125
    // seconds show 12.5 shells and 12500 coins. The sum is made when the notice is shown and does
    // not run on by itself.
    const double held = static_cast<double>(state::comm().serverTime() - own.take_time());
    setStateNotice(3, LANG("Arena_QUIZ3", {{"shells", numberText(held / 10)}, {"coins", numberText(held / 5 * 500)}}));
}

void ArenaScene::onGift() {
    gift_request.send(finals.giftButton());
}

void ArenaScene::onRank() {
    Router::openPopup(ArenaRankArgs{});
}

}  // namespace korvane
