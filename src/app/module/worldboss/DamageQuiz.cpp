/*
 * Shows up to three candidates and lets the player back one until a deadline on the server's
 * clock. Entering sends for the list and the clock, whose replies may come in either order. The
 * layer stays hidden until the clock is known, and a one-second ticker then watches the deadline.
 * Drawing works from the stored candidates and the player's flag, so a reply, a flag change or the
 * deadline can each call for it. After the deadline the cards are drawn a last time by the ticker,
 * which then stops.
 */
#include "app/module/worldboss/DamageQuiz.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/comm/Bounds.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/worldboss/WorldBossRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/ServerTime.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

/// The candidates' cards of the layout; the server sends no more than these.
constexpr std::array kCards{"bg/player1", "bg/player2", "bg/player3"};

// The device's clock may be wrong: only its difference from the server's is used, so a steady
// error cancels out.
std::int64_t deviceNow() {
    return runtime().clock.wallSeconds();
}

}  // namespace

DamageQuiz::DamageQuiz(std::optional<LogicMsg_pb::BossInfo> info)
    : boss(std::move(info)),
      list_request(this, WORLD_BOSS_GUESS_LIST, &DamageQuiz::onCandidates),
      support_request(this, WORLD_BOSS_GUESS, &DamageQuiz::onSupport) {
    name(kName);
    root = Layouts::loadJson(*this, "BossQuiz.csb");
    root->child<Widget>("bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
    root->child<Text>("bg/info/txt")->setRich(LANG("WORLD_QUIZ_INFO"));
    for (const auto* card : kCards) root->child(card)->hide();
    // The backed candidate is the player's flag, which a push may change while the quiz is open.
    follow(state::player().flags_changed, this, &DamageQuiz::draw);
    // Without the candidates there is nothing to back.
    list_request.onFailure([this](RequestEnd) { removeFromParent(); });
    server_time::hear(this, [this](std::int64_t server_now) {
        // Read before the offset is set. The first answer shows the quiz at once instead of up to
        // a second later; later answers only correct the offset.
        const bool first = !clock_offset;
        clock_offset = server_now - deviceNow();
        if (first) tick();
    });
}

void DamageQuiz::onEnter() {
    PopupLayer::onEnter();
    ticker = runtime().scheduler.every(this, 1, [this] { tick(); });
    visible(false);
    list_request.send();
    server_time::ask();
}

void DamageQuiz::onCandidates(const LogicMsg_pb::AccountIDNameNumList& list) {
    const auto& entries = list.list();
    // Candidates beyond the cards have no place to be shown.
    const auto shown = std::min<std::size_t>(static_cast<std::size_t>(entries.size()), kCards.size());
    // An empty list still sets the optional, so the quiz counts as loaded and every card stays
    // hidden.
    candidates.emplace(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(shown));
    draw();
    tick();
}

void DamageQuiz::onSupport(const Base_pb::Int64ID& backed) {
    if (candidates) {
        // The count is raised here without asking for the list again. It must happen before the
        // flag is set below, since that triggers the drawing.
        for (auto& candidate : *candidates) {
            if (candidate.account_id() == backed.id()) candidate.set_num(nextOf(candidate.num()));
        }
    }
    // Its announcement redraws the cards, the count just raised included.
    state::player().setBossGuess(backed.id());
}

// Without a boss this is true; with a boss but no clock yet it is false, so the cards are not
// greyed too early. Otherwise the server's time is the device's plus the offset: if the server
// said 1000 when the device said 940, the offset is 60, and 970 on the device means 1030.
bool DamageQuiz::closed() const {
    if (!boss || !clock_offset) return !boss;
    return worldboss::supportClosed(std::int64_t{boss->appear_time()} + boss->prepare_seconds(),
                                    deviceNow() + *clock_offset);
}

void DamageQuiz::draw() {
    if (!candidates) return;
    std::vector<std::int64_t> ids;
    for (const auto& candidate : *candidates) ids.push_back(candidate.account_id());
    // Built in the order of the candidates, so one index serves both. The final flag keeps support
    // closed even if a later clock answer moves the time back before the deadline.
    const auto states = worldboss::supportStates(ids, state::player().flag_boss_guess(), decided_for_good || closed());
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const auto card = root->child(kCards[i]);
        card->visible(i < candidates->size());
        // Unused cards are hidden and skipped here, before the candidates and states are read past
        // their end.
        if (i >= candidates->size()) continue;
        const auto& candidate = (*candidates)[i];
        card->child<Text>("name")->text(candidate.name());
        card->child<Text>("quiz_count")->text(LANG("WORLD_QUIZ_COUNT", {{"num", candidate.num()}}));
        card->child<Image>("head_frame/icon")->texture(helper::logic::getAvatorPath(candidate.hero_id()));
        const auto button = card->child<Button>("btn_support");
        const auto state = states[i];
        card->child("selected")->visible(state == worldboss::Support::Backed);
        button->visible(state != worldboss::Support::Backed);
        // Copied into the handler, because a new list would replace the candidate it came from.
        const auto account_id = candidate.account_id();
        button->onTouch(ClickServices::commClickHandler(this, [this, account_id](Ref<Widget> pressed) {
            support_request.send(PROTO<Base_pb::Int64ID>(account_id), {}, pressed);
        }));
        // After the handler, which makes the button touchable.
        gray(button, state == worldboss::Support::Other, {.touch = state == worldboss::Support::Open});
    }
}

void DamageQuiz::tick() {
    if (!clock_offset) return;
    // A list that arrives before the clock is drawn while hidden; this line then shows it already
    // filled.
    visible(true);
    if (!closed()) return;
    // Support has closed; once the candidates are drawn so, nothing changes any more.
    if (!candidates) return;
    // Set before drawing, so that this last drawing already shows the closed state.
    decided_for_good = true;
    draw();
    ticker.cancel();
}

}  // namespace korvane
