/*
 * Holds three arena pop-ups: a stake on a seat, a ranking list, and a countdown before a battle.
 * Each constructor loads the layout and binds the buttons, and onEnter starts the live part: the
 * input field, the request for the ranking, or the timer. Stakes pass through checkStake, which
 * judges the text without touching the screen, and the box then shows its messages and rewrites
 * the field. The countdown ends in one of two ways, guarded by a shared flag.
 */
#include "app/module/arena/ArenaPopups.h"

#include <algorithm>
#include <charconv>

#include "app/MyApp.h"
#include "app/comm/PicturePaths.h"
#include "app/component/EditBox.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/helper/text/Markup.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr std::int64_t kStakeStep = 10000;
/// More digits than any stake has; the number is then only too large.
constexpr std::size_t kLongest = 15;
constexpr auto kCitadel = "CitadelScene";

// Has three outcomes: a value; nothing with `too_large` false, for empty text or a character other
// than a digit; and nothing with `too_large` true. Signs and spaces count as non-digits. At most
// 15 digits reach the conversion, which always fit 64 bits, so its result needs no check.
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

// Sets `stake` only when the text can be sent as it stands. The tests run from limit to number,
// minimum, multiple and coins, and the first that fails decides the messages. At level 3 with
// 25000 coins, 40000 breaks the limit of 30000, 30000 costs more than the player has, and 20000
// passes.
StakeCheck checkStake(std::string_view text, int level, std::int64_t coins) {
    StakeCheck check;
    const std::int64_t most = static_cast<std::int64_t>(level) * kStakeStep;
    bool too_large = false;
    const auto value = parseStake(text, too_large);
    // Must come before the test for a missing value: an overlong number has no value either and
    // would be reported as not being a number.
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
        // Integer division rounds down: 24999 becomes 2 * 10000 = 20000. The minimum was tested
        // above, so the result is at least one step.
        const auto cut = *value / kStakeStep * kStakeStep;
        check.messages.push_back(LANG("ARENA_INPUT_TIPS"));
        if (cut > coins) {
            check.messages.push_back(LANG("ARENA_INPUT_ERROR5"));
            return check;
        }
        // The field gets the rounded amount but `stake` stays unset, so the player sees the change
        // and must confirm it.
        check.field = std::to_string(cut);
        return check;
    }
    if (*value > coins) {
        check.messages.push_back(LANG("ARENA_INPUT_ERROR5"));
        return check;
    }
    check.field = std::string(text);
    check.stake = *value;
    return check;
}

// Both buttons send through this one request, and its answer closes the box.
ArenaQuiz::ArenaQuiz(ArenaQuizArgs given)
    : args(std::move(given)), guess_request(this, TOURNAMENT_GUESS, [this](const auto&) { removeFromParent(); }) {
    root = app().loadJson(*this, "ArenaQuiz.csb");
    root->child("bg/Panel_2")->touchable(false);
    root->child<Widget>("bg/btn_normal")->onTouch(app().commClickHandler(this, [this](Ref<Widget>) { onQuiz(); }));
    root->child<Widget>("bg/btn_diamond")->onTouch(app().commClickHandler(this, [this](Ref<Widget>) {
        onQuizDiamond();
    }));
    root->child<Widget>("bg/btn_cancel")->onTouch(app().commCloseHandler(this));
}

void ArenaQuiz::onEnter() {
    PopupLayer::onEnter();
    input = EditBox::convertTextField(root->child<TextField>("bg/inpute_money"));
    // Checked when the player has finished typing, so that a stake can be typed digit by digit.
    input->onEdit([this](EditEvent event) {
        // An empty field is passed over, so leaving it blank brings no message until the player
        // presses the button.
        if ((event == EditEvent::Ended || event == EditEvent::Return) && !input->getString().empty()) checkField();
    });
    for (const auto* name : {"bg/btn_normal", "bg/btn_diamond"}) root->child<Button>(name)->enabled(true);
    setLeizhu();
}

void ArenaQuiz::setLeizhu() {
    const int level = global().player().level();
    root->child<Text>("bg/txt_info2")->setRich(LANG("ARENA_QUIZ_LEVEL", {{"level", level}, {"money", level}}));
    root->child<Text>("bg/name")->text(args.seat.name());
    root->child<Text>("bg/panel_1/Text_7")->setRich(LANG("Arena_QUIZ1", {{"num", level}}));
    // Half steps are exact in a double, so the comparison below is reliable: level 3 gives "4.5"
    // and level 4 gives "6".
    const double camp = 1.5 * level;
    const auto camp_text =
        camp == static_cast<int>(camp) ? fmt::format("{}", static_cast<int>(camp)) : fmt::format("{:.1f}", camp);
    root->child<Text>("bg/panel_1/Text_7_Copy")
        ->setRich(LANG("Arena_QUIZ2", {{"get_money", level}, {"camp_money", camp_text}}));
}

// Shows the messages and writes the check's text back, so a rounded stake appears in the field and
// a refused one does not stay there.
StakeCheck ArenaQuiz::checkField() {
    auto check = checkStake(input->getString(), global().player().level(), global().player().money());
    for (const auto& message : check.messages) helper::pop::message(message);
    input->setString(check.field);
    return check;
}

void ArenaQuiz::onQuiz() {
    if (input->getString().empty()) return helper::pop::message(LANG("ARENA_INPUT_ERROR4"));
    const auto check = checkField();
    // Also stops after a rounding; the next press finds the rounded text and sends it.
    if (!check.stake) return;
    guess_request.send(PROTO<Base_pb::Int64IDValue>(args.seat.account_id(), *check.stake), {},
                       root->child<Widget>("bg/btn_normal"));
}

// The input field plays no part here: the fixed `kDiamondStake` goes out in the place of the coin
// amount, and only after the player confirms.
void ArenaQuiz::onQuizDiamond() {
    const auto send = [this] {
        guess_request.send(PROTO<Base_pb::Int64IDValue>(args.seat.account_id(), kDiamondStake), {},
                           root->child<Widget>("bg/btn_diamond"));
    };
    helper::pop::alert(LANG("ARENA_RESET_NAME2"), {owned(this, send), LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

ArenaRank::ArenaRank(ArenaRankArgs)
    : PopupLayer(), rank_request(this, TOURNAMENT_YESTERDAY, &ArenaRank::onLeizhuRankResp) {
    root = app().loadJson(*this, "ArenaRank.csb");
    root->child<Widget>("back")->onTouch(app().commCloseHandler(this));
}

void ArenaRank::onEnter() {
    PopupLayer::onEnter();
    rank_request.send();
}

void ArenaRank::onLeizhuRankResp(const LogicMsg_pb::TourPlayerInfoList& list) {
    const auto model = root->child<Widget>("item");
    model->hide();
    const auto rows = root->child<ListView>("bg_2/list");
    // Rows from an earlier answer go first, so a repeated one does not double the list.
    rows->removeAllItems();
    for (int place = 1; place <= list.list_size(); ++place) {
        const auto& entry = list.list(place - 1);
        const auto row = clone(model);
        // The name is the player's own text, so it goes through `literal` before it joins the
        // markup.
        row->child<Text>("name_lv")->setRich("<w>" + literal(entry.name()));
        row->child<Text>("img_rank/text")->setRich(fmt::format("<y>{}", place));
        // A hero without a row keeps the picture that the model has.
        if (csv<MercenaryRow>(entry.hero_id())) {
            row->child<Image>("hero")->texture(helper::logic::getHeroPath(entry.hero_id()));
        }
        // The clone comes from a hidden model and must be shown itself.
        row->show();
        rows->pushItem(row);
    }
}

BattleBeginLayer::BattleBeginLayer(BattleBeginArgs given) : args(std::move(given)) {
    root = app().loadJson(*this, "BattleBeginLayer.csb");
    root->child<Widget>("bg/btn_play")->onTouch(app().commClickHandler(this, [this](Ref<Widget>) { onPlay(); }));
    root->child<Widget>("bg/btn_auto")->onTouch(app().commClickHandler(this, [this](Ref<Widget>) { onAuto(); }));
}

bool BattleBeginLayer::isCitadel() const {
    return args.return_scene == kCitadel;
}

void BattleBeginLayer::onEnter() {
    PopupLayer::onEnter();
    time = kSeconds;
    run(act::forever(act::sequence({act::delay(1), act::call([this] { update(); })})));
    helper::component::addAnimation(root->child("bg/btn_play"), "middle_btn_light");
    if (isCitadel()) {
        root->child<Text>("bg/Text_1_Copy")->setRich(LANG("CITADEL_FIGHT_TEXT"));
        root->child<Button>("bg/btn_play")->title(LANG("CITADEL_FIGHT_PLAY"));
        root->child<Button>("bg/btn_auto")->title(LANG("CITADEL_FIGHT_AUTO"));
    }
}

// Writes the time before counting down. If kSeconds were 3, the ticks would write 3, 2 and 1, and
// the third would also call onAuto.
void BattleBeginLayer::update() {
    if (done) return;
    root->child<Text>("bg/time")->text(std::to_string(time));
    if (--time <= 0) onAuto();
}

void BattleBeginLayer::onPlay() {
    // The flag is set by the first of button and timer, so the battle is either started here or
    // reported by onAuto, never both.
    if (std::exchange(done, true)) return;
    battleEngine().cpp_StartRemoteBattle(args.body, args.return_scene);
    removeFromParent();
}

void BattleBeginLayer::onAuto() {
    if (std::exchange(done, true)) return;
    app().net().send(isCitadel() ? BATTLE_CLIENT_LOAD_OK_RA : BATTLE_CLIENT_LOAD_OK);
    removeFromParent();
}

}  // namespace korvane
