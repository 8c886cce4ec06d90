/*
 * Runs the lottery ticket popup: the best and current numbers, the prices, two countdowns, the
 * leaders and the draw itself. Replies to the query are kept in `resp`, from which `onInfoFresh`
 * fills the view. A draw locks the buttons, sends `buy`, and on its reply asks for new information
 * while the balls roll; `endDraw` then unlocks the buttons, opens any lucky rewards and shows what
 * `resp` holds by then. Going back to the best number and making a purchase set `need_fresh`, so
 * that the next reply is shown as it arrives.
 */
#include "app/module/lottery/LottoryTicket.h"

#include "app/comm/LotteryRules.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/lottery/LuckyRewardLayer.h"
#include "app/module/lottery/TicketRankLayer.h"
#include "app/module/lottery/TicketRulsLayer.h"
#include "app/module/lottery/TicketText.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kLeaders = 10;
constexpr double kFigureDelay = 0.6;
constexpr double kFigureFade = 0.3;
constexpr double kRollFrom = 200;
constexpr double kRollAway = 250;
constexpr double kRollSeconds = 1;
constexpr double kTurns = 720;
constexpr int kRulesZ = 9999;

/// The panels that the lottery's parts stand on.
constexpr const char* kPanels[] = {"", "img_board/", "img_side/"};

std::string digitPicture(int digit) {
    return fmt::format("ui/ticket/ticket{}.png", digit);
}

}  // namespace

LottoryTicket::LottoryTicket()
    : PopupLayer({.opacity = 0}),
      query(this, LOTTERY_QUERY, [this](const LogicMsg_pb::LotteryInfo& info) { onQueryTicketResp(info); }),
      buy(this, LOTTERY_BUY, [this](const ConfigMsg_pb::MissionRewardList& result) { onLottoryResp(result); }),
      reset(this, LOTTERY_RESET_MAX, [this](const Base_pb::Int32Value&) { onBackMarkResp(); }),
      rank_list(this, LOTTERY_RANK_LIST, &LottoryTicket::TicketRankResp) {
    name("LottoryTicket");
    root = Layouts::loadJson(*this, "LottoryTicketNew.csb");
    part<Widget>("btn_lottery")->onTouch(ClickServices::commClickHandler(this, &LottoryTicket::onLottoryBegin));
    part<Widget>("btn_back")->onTouch(ClickServices::commClickHandler(this, &LottoryTicket::onBtnBackMark));
    part<Widget>("btn_rank")->onTouch(ClickServices::commClickHandler(this, &LottoryTicket::onBtnRank));
    part<Widget>("btn_ruls")->onTouch(ClickServices::commClickHandler(this, &LottoryTicket::onBtnRuls));
    part<Node>("btn_ruls")->zOrder(kRulesZ);
    // A refused draw hands back the draw only: going back to the best number waits for a draw that ends.
    buy.onFailure([this](RequestEnd) {
        is_lottory = false;
        setButton("btn_lottery", true);
    });
    // A purchase made counts towards the tickets, which the query tells.
    hear<Base_pb::Int32IDValue>(POINT_TO_MONEY, this, [this](const Base_pb::Int32IDValue&) { onBuyResp(); });
    hear<Base_pb::Int32Value>(BUY_ENERGY, this, [this](const Base_pb::Int32Value&) { onBuyResp(); });
    baginHide();
    hideRank();
    runtime().scheduler.after(this, kFigureDelay, [this] {
        const auto place = part<Node>("panel_women");
        const auto figure = helper::armature::createByName("beibaoshangren2");
        // The figure is decoration, so the popup goes on without it when it cannot be made.
        if (!figure) return;
        figure->scaleX(-1).opacity(0).pos(place->size().width / 2, 0);
        place->addChild(figure);
        figure->run(act::fadeIn(kFigureFade));
    });
}

template <class T>
Ref<T> LottoryTicket::part(std::string_view name) const {
    // "txt_need" is tried as it stands, then as "img_board/txt_need", then as "img_side/txt_need".
    // The first match wins, so a name used on two panels gives the part on the earlier one.
    for (const auto* panel : kPanels) {
        if (const auto found = root->child<T>(fmt::format("{}{}", panel, name))) return found;
    }
    return root->child<T>(name);
}

void LottoryTicket::onEnter() {
    PopupLayer::onEnter();
    rank_list.send();
    query.send();
}

void LottoryTicket::baginHide() {
    // These parts stay hidden until the first reply, so the layout's own texts and pictures are
    // not taken for real values. A label added here must be shown again by `onInfoFresh`,
    // `showNum` or one of the countdown methods.
    for (const auto* label : {"txt_my_rank", "txt_need", "txt_back_mark", "txt_all_mark", "txt_time", "txt_all_time",
                              "img_lucky", "panel_now_ball"}) {
        part<Node>(label)->hide();
    }
    for (int i = 1; i <= kLotteryDigits; ++i) part<Node>(fmt::format("img_big{}", i))->hide();
}

void LottoryTicket::hideRank() {
    for (int i = 1; i <= kLeaders; ++i) part<Node>(fmt::format("txt_rank{}", i))->hide();
}

void LottoryTicket::showRank(const LogicMsg_pb::AccountIDNameNumList& list) {
    // Hiding all the rows first keeps names from a longer, earlier list from staying. With 3
    // entries, rows 1 to 3 come back and 4 to 10 stay hidden; row 1 takes entry 0.
    hideRank();
    for (int i = 1; i <= std::min(kLeaders, list.list_size()); ++i) {
        part<Text>(fmt::format("txt_rank{}", i))
            ->setRich(LANG("TICKET_RANK_NAME1", {{"index", i}, {"name", literal(list.list(i - 1).name())}}))
            .show();
    }
}

void LottoryTicket::onQueryTicketResp(const LogicMsg_pb::LotteryInfo& info) {
    // Must be read before `resp` is filled, as an empty `resp` is what marks the first reply.
    const bool first = !resp;
    resp = info;
    // While `need_fresh` is unset, a later reply is stored but not shown. The query sent with a
    // draw would otherwise reveal the number before its balls have rolled in.
    if (!first && !need_fresh) return;
    onInfoFresh();
    if (!first) return;
    end_time = info.end_time();
    all_end_time = info.total_end_time();
    // Called once directly, because the repeating actions below wait a second before their first
    // call. They start on the first reply only, so one timer runs for each label.
    onEndTime();
    onAllEndTime();
    part<Node>("txt_time")->run(act::forever(act::sequence({act::delay(1), act::call([this] { onEndTime(); })})));
    part<Node>("txt_all_time")->run(act::forever(act::sequence({act::delay(1), act::call([this] {
                                                                    onAllEndTime();
                                                                })})));
}

void LottoryTicket::onInfoFresh() {
    // A draw can end before any query has been answered.
    if (!resp) return;
    part<Text>("txt_my_rank")->setRich(LANG("TICKET_MY_RANK", {{"rank", resp->my_rank()}})).show();
    part<Text>("txt_need")->setRich(LANG("TICKET_BUY_NEED", {{"num", resp->price()}})).show();
    // There is one picture for a digit, so a value such as 12 is shown as 9 and does not name a
    // picture outside 0 to 9.
    part<Image>("img_lucky/num")->texture(digitPicture(std::clamp(resp->lucky_no(), 0, 9)));
    part<Node>("img_lucky")->show();
    showNum(resp->no_max(), resp->no());
    part<Text>("txt_back_mark")->setRich(LANG("TICKET_RESET", {{"num", resp->reset_price()}})).show();
    part<Text>("txt_all_mark")->text(std::to_string(resp->score())).show();
}

void LottoryTicket::showNum(int best, int current) {
    // Both numbers are brought into the range of the lottery before they are split into digits.
    // The widgets count from 1 and the digits from 0, hence `i - 1` below.
    const auto best_digits = lotteryDigitsOf(std::clamp(best, 0, kLotteryHighest));
    const auto digits = lotteryDigitsOf(std::clamp(current, 0, kLotteryHighest));
    const auto balls = part<Node>("panel_now_ball");
    for (int i = 1; i <= kLotteryDigits; ++i) {
        const auto big = part<Node>(fmt::format("img_big{}", i));
        big->child<Image>("num")->texture(digitPicture(best_digits[i - 1]));
        big->show();
        balls->child<Node>(fmt::format("ball{}", i))->child<Image>("num")->texture(digitPicture(digits[i - 1]));
    }
    balls->show();
}

void LottoryTicket::onEndTime() {
    const auto now = state::comm().serverTime();
    const auto label = part<Text>("txt_time");
    // The day ends on 00:00:00, and the countdown starts on the next day. A clock that has passed the end, however it
    // came there, ends the day too.
    if (end_time > 0 && now >= end_time) {
        end_time = ticket::rollDayEnd(end_time, now);
        label->text(helper::time::intToCountDown(0)).show();
        return;
    }
    label->text(helper::time::intToCountDown(end_time - now)).show();
}

void LottoryTicket::onAllEndTime() {
    const auto now = state::comm().serverTime();
    // Past the end this countdown rests at 0, unlike the daily one, which moves on to another end.
    part<Text>("txt_all_time")
        ->text(helper::time::intToCountDown(std::max<std::int64_t>(0, all_end_time - now)))
        .show();
}

void LottoryTicket::setButton(const char* button, bool enabled) {
    gray(part<Node>(button), !enabled, {.touch = enabled});
}

void LottoryTicket::setButtons(bool enabled) {
    for (const auto* button : {"btn_lottery", "btn_back"}) setButton(button, enabled);
}

void LottoryTicket::onLottoryBegin() {
    // `is_lottory` lets one draw run at a time. It is cleared by `endDraw`, or by the failure
    // handler of `buy`.
    if (is_lottory) return;
    setButtons(false);
    is_lottory = true;
    buy.send();
}

void LottoryTicket::onLottoryResp(const ConfigMsg_pb::MissionRewardList& result) {
    // Asked for before the balls roll, so that the reply has the length of the animation to arrive
    // before `endDraw` shows it.
    query.send();
    // The reply carries the drawn number in `type`. Number and rewards are kept in members because
    // `endDraw` needs them only after the animation.
    new_num = std::clamp(result.type(), 0, kLotteryHighest);
    lucky_reward = result;
    onShowMove(new_num);
}

void LottoryTicket::onShowMove(int number) {
    const auto digits = lotteryDigitsOf(number);
    const auto balls = part<Node>("panel_now_ball");
    for (int i = 1; i <= kLotteryDigits; ++i) {
        const auto ball = balls->child<Node>(fmt::format("ball{}", i));
        // Read before the ball moves, since the copy has to come to rest exactly here.
        const auto home = ball->pos();
        const auto rolled = clone(ball);
        rolled->child<Image>("num")->texture(digitPicture(digits[i - 1]));
        rolled->pos(home.x - kRollFrom, home.y);
        balls->addChild(rolled);
        // The last ball waits 1 second, and each one before it a second longer. As a roll takes 1
        // second, a ball sets off just when its right-hand neighbour by number has stopped, and
        // the draw lasts `kLotteryDigits + 1` seconds.
        const double wait = kLotteryDigits + 1 - i;
        // `showNum` and the next draw look for "ball1" and so on, so the ball that leaves must
        // give up its name to its successor.
        ball->name(fmt::format("old_ball{}", i));
        ball->run(
            act::sequence({act::delay(wait),
                           act::spawn({act::moveBy(kRollSeconds, {kRollAway, 0}), act::rotateBy(kRollSeconds, kTurns)}),
                           act::remove()}));
        std::vector<Action> steps{act::delay(wait),
                                  act::spawn({act::moveTo(kRollSeconds, home), act::rotateBy(kRollSeconds, kTurns)})};
        // The first ball comes last, and ends the draw.
        if (i == 1) steps.push_back(act::call([this] { endDraw(); }));
        rolled->run(act::sequence(std::move(steps)));
    }
}

void LottoryTicket::TicketRankResp(const LogicMsg_pb::AccountIDNameNumList& list) {
    showRank(list);
}

// The lucky rewards that the draw won, once the balls have stopped; then they are forgotten.
void LottoryTicket::onLuckyReward() {
    // Rewards without any information open no popup, yet they are cleared below all the same.
    if (lucky_reward.list_size() > 0 && resp) {
        Router::openPopup<LuckyRewardLayer>(lucky_reward, *resp, new_num);
    }
    lucky_reward.Clear();
}

void LottoryTicket::endDraw() {
    setButtons(true);
    is_lottory = false;
    onLuckyReward();
    // Without any information the view stays as it stands.
    onInfoFresh();
    rank_list.send();
}

void LottoryTicket::onBtnBackMark() {
    reset.send(part<Widget>("btn_back"));
}

void LottoryTicket::onBackMarkResp() {
    // The best number is put on the balls at once, without waiting for the reply to the query.
    if (resp) showNum(resp->no_max(), resp->no_max());
    // Set before the query is sent, so that `onQueryTicketResp` shows the reply and does not
    // merely store it.
    need_fresh = true;
    query.send();
    rank_list.send();
    helper::pop::message(LANG("TICKET_BACK_MARK"));
}

void LottoryTicket::onBuyResp() {
    need_fresh = true;
    query.send();
}

void LottoryTicket::onBtnRank() {
    // Before the first reply the player's own rank is unknown, and it is passed on as absent, not
    // as 0.
    Router::openPopup<TicketRankLayer>(resp ? std::optional(resp->my_rank()) : std::nullopt);
}

void LottoryTicket::onBtnRuls() {
    Router::openPopup<TicketRulsLayer>();
}

}  // namespace korvane
