/*
 * Lets the player bet on a tournament seat with coins or with a fixed diamond stake. For coins,
 * the typed text runs through checkStake, whose result checkField shows as messages and writes
 * back into the field; only a result with a `stake` is sent. The diamond path skips the field and
 * asks for confirmation instead. Both share one request, whose answer reports success and closes
 * the box.
 */
#include "app/module/arena/ArenaQuiz.h"

#include <algorithm>
#include <charconv>

#include "app/component/EditBox.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr std::int64_t kStakeStep = 10000;
/// More digits than any stake has; the number is then only too large.
constexpr std::size_t kLongest = 15;

// `too_large` tells the two empty results apart: "12a" gives nothing with false, a string of 16
// digits gives nothing with true. Length is what counts, so leading zeros count too.
std::optional<std::int64_t> parseStake(std::string_view text, bool& too_large) {
    too_large = false;
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return {};
    if (text.size() > kLongest) {
        too_large = true;
        return {};
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Returns a verdict without changing the screen. At level 5 with 32000 coins the limit is 50000:
// 60000 is over it, 9000 is under the minimum, 40000 exceeds the coins, and 30000 is accepted.
StakeCheck checkStake(std::string_view text, int level, std::int64_t coins) {
    StakeCheck check;
    const std::int64_t most = static_cast<std::int64_t>(level) * kStakeStep;
    bool too_large = false;
    const auto value = parseStake(text, too_large);
    // At level 0 the limit is 0, so any positive number ends here.
    if (too_large || (value && *value > most)) {
        check.messages.push_back(LANG("ARENA_INPUT_ERROR3", {{"num", most}}));
        return check;
    }
    if (!value) {
        check.messages.push_back(LANG("ARENA_INPUT_ERROR"));
        return check;
    }
    if (*value < kStakeStep) {
        check.messages.push_back(LANG("ARENA_INPUT_ERROR2"));
        return check;
    }
    if (*value % kStakeStep != 0) {
        // With 32000 coins, 37500 is cut to 30000 and offered, while 45000 is cut to 40000 and
        // refused, as even the rounded amount is too much.
        const auto cut = *value / kStakeStep * kStakeStep;
        check.messages.push_back(LANG("ARENA_INPUT_TIPS"));
        if (cut > coins) {
            check.messages.push_back(LANG("ARENA_INPUT_ERROR5"));
            return check;
        }
        check.field = std::to_string(cut);
        return check;
    }
    if (*value > coins) {
        check.messages.push_back(LANG("ARENA_INPUT_ERROR5"));
        return check;
    }
    // Keeps the text as typed, so "010000" stays in the field while the stake is 10000.
    check.field = std::string(text);
    check.stake = *value;
    return check;
}

ArenaQuiz::ArenaQuiz(ArenaQuizArgs given)
    : args(std::move(given)), guess_request(this, TOURNAMENT_GUESS, [this](const auto&) { onQuizResp(); }) {
    root = Layouts::loadJson(*this, "ArenaQuiz.csb");
    root->child("bg/Panel_2")->touchable(false);
    root->child<Widget>("bg/btn_normal")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onQuiz();
    }));
    root->child<Widget>("bg/btn_diamond")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onQuizDiamond();
    }));
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
}

void ArenaQuiz::onEnter() {
    PopupLayer::onEnter();
    // The edit box exists only from here on, so checkField and onQuiz rely on the box having
    // entered the scene.
    input = EditBox::convertTextField(root->child<TextField>("bg/inpute_money"));
    // Checked when the player has finished typing, so that a stake can be typed digit by digit.
    input->onEdit([this](EditEvent event) {
        if ((event == EditEvent::Ended || event == EditEvent::Return) && !input->getString().empty()) checkField();
    });
    for (const auto* name : {"bg/btn_normal", "bg/btn_diamond"}) root->child<Button>(name)->enabled(true);
    setLeizhu();
}

void ArenaQuiz::setLeizhu() {
    const int level = state::player().level();
    root->child<Text>("bg/txt_info2")->setRich(LANG("ARENA_QUIZ_LEVEL", {{"level", level}, {"money", level}}));
    root->child<Text>("bg/name")->text(args.seat.name());
    root->child<Text>("bg/panel_1/Text_7")->setRich(LANG("Arena_QUIZ1", {{"num", level}}));
    // A whole product is written without decimals: level 2 gives "3", level 5 gives "7.5".
    const double camp = 1.5 * level;
    const auto camp_text =
        camp == static_cast<int>(camp) ? fmt::format("{}", static_cast<int>(camp)) : fmt::format("{:.1f}", camp);
    root->child<Text>("bg/panel_1/Text_7_Copy")
        ->setRich(LANG("Arena_QUIZ2", {{"get_money", level}, {"camp_money", camp_text}}));
}

// Runs both when typing ends and when the coin button is pressed. Level and coins are read anew
// each time, so the limits follow the player's current state.
StakeCheck ArenaQuiz::checkField() {
    auto check = checkStake(input->getString(), state::player().level(), state::player().money());
    for (const auto& message : check.messages) helper::pop::message(message);
    input->setString(check.field);
    return check;
}

void ArenaQuiz::onQuiz() {
    // Empty text gets a message of its own; checkStake would call it an invalid number.
    if (input->getString().empty()) return helper::pop::message(LANG("ARENA_INPUT_ERROR4"));
    const auto check = checkField();
    // A rounded amount has no stake yet, so it takes another press to send it.
    if (!check.stake) return;
    guess_request.send(PROTO<Base_pb::Int64IDValue>(args.seat.account_id(), *check.stake), {},
                       root->child<Widget>("bg/btn_normal"));
}

void ArenaQuiz::onQuizResp() {
    helper::pop::message(LANG("ARENA_QUIZ_SUCCESS"));
    removeFromParent();
}

void ArenaQuiz::onQuizDiamond() {
    // Nothing is sent until the alert's first button runs this. It uses the box, so it is handed
    // over with the box as its owner.
    const auto send = [this] {
        guess_request.send(PROTO<Base_pb::Int64IDValue>(args.seat.account_id(), kDiamondStake), {},
                           root->child<Widget>("bg/btn_diamond"));
    };
    helper::pop::alert(LANG("ARENA_RESET_NAME2"), {owned(this, send), LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

}  // namespace korvane
