#include "app/module/sport/SportRankScore.h"

#include <algorithm>

#include "app/comm/ArenaRules.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ArenaScoreRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kIconScale = 0.8;
/// Light on the greyed badge of a step not reached, which the badge's grey tells apart.
constexpr Color kUnreached{220, 220, 220};
/// The marker comes in from the top left once the ladder is up, and then beats on its step.
constexpr Vec2 kMarkerStart{-300, 300};
constexpr double kMarkerWait = 0.5;
constexpr double kMarkerGlide = 0.3;
constexpr double kBeat = 0.8;
constexpr double kScrollSeconds = 0.3;

}  // namespace

SportRankScore::SportRankScore()
    : PopupLayer({.closable = true}), claim(this, GameCmd_pb::ARENA_SCORE_REWARD_GET, &SportRankScore::onClaimResp) {
    name("SportRankScore");
    root = Layouts::loadJson(*this, "SportScore.csb");
    steps.push_back({});
    for (const auto& row : csvAll<ArenaScoreRow>()) steps.push_back({row->id(), row->score()});
    std::ranges::sort(steps, {}, &Step::id);
    const auto placeholder = root->child<ScrollView>("bg/panel/list");
    rows = Rows::inPlaceOf(placeholder, root->child<Widget>("bg/item"),
                           [this](Widget& row, const Step& step, int place) { fillRow(row, step, place + 1); });
    root->child<Widget>("bg/btn_close")->onTouch(ClickServices::commCloseHandler(this));
}

int SportRankScore::currentRow(const std::vector<Step>& steps, int score) {
    const auto above = std::ranges::find_if(steps, [score](const Step& step) { return step.score > score; });
    return above == steps.end() ? static_cast<int>(steps.size()) : static_cast<int>(above - steps.begin());
}

void SportRankScore::onEnter() {
    PopupLayer::onEnter();
    updateScore();
    follow(state::player().changed, this, &SportRankScore::onRecordChanged);
}

void SportRankScore::onRecordChanged() {
    // Of the record, the ladder shows the points and the paid milestones; any other push leaves it where it was
    // scrolled.
    if (drawnFrom() != drawn) updateScore();
}

SportRankScore::Drawn SportRankScore::drawnFrom() {
    const auto& player = state::player();
    return {player.arena_score(), player.arena_score_rewards()};
}

void SportRankScore::updateScore() {
    drawn = drawnFrom();
    const int score = drawn.first;
    root->child<Text>("bg/image/score")->text(std::to_string(score));
    current = currentRow(steps, score);
    marker_shown = false;
    // The rows come in one a frame; once the last is in, the ladder glides to where the player stands.
    rows->recordsOneAFrame(steps);
    settle.cancel();
    const double percent = scrollPercent(current, static_cast<int>(steps.size()));
    settle = runtime().scheduler.eachFrame(this, [this, percent](double) {
        if (rows->isFilling()) return;
        settle.cancel();
        rows->scrollToPercent(percent, kScrollSeconds);
    });
}

double SportRankScore::scrollPercent(int current, int rows) {
    return 100.0 * (current - 1) / (rows + 1);
}

void SportRankScore::fillRow(Widget& row, const Step& step, int place) {
    const int score = state::player().arena_score();
    const bool head = step.id == 0;
    const bool reached = Comm_ArenaScoreReached(step.score, score);
    row.child("panel")->visible(head);
    row.child("panel_2")->visible(!head);
    const bool last = place == static_cast<int>(steps.size());
    row.child("line1")->visible(!last);
    row.child("line1/line2")->visible(!last && Comm_ArenaScoreReached(steps[place].score, score));
    const auto badge = row.child<Image>("line3");
    gray(badge, !reached);
    const auto number = badge->child<Text>("num");
    number->text(std::to_string(step.score));
    number->color(reached ? COLOR_WHITE : kUnreached);
    const auto marker = badge->child("line4");
    marker->visible(place == current && reached);
    marker->stop();
    marker->scale(1).pos(badge->size().at({0.5, 0.5}));
    if (place == current && reached) {
        marker->run(act::forever(act::sequence({act::scaleTo(kBeat, 1.1), act::scaleTo(kBeat, 1)})));
        // A cell made again for the step as the list scrolls finds the marker already in place.
        if (!marker_shown) {
            marker_shown = true;
            marker->pos(kMarkerStart);
            marker->run(
                act::sequence({act::delay(kMarkerWait), act::moveTo(kMarkerGlide, badge->size().at({0.5, 0.5}))}));
        }
    }
    if (head) {
        row.child<Text>("panel/Text_3")->setRich(LANG("SPORT_RANK_SCORE1"));
        row.child<Text>("panel/Text_3_Copy")->setRich(LANG("SPORT_RANK_SCORE2"));
        return;
    }
    const auto panel = row.child("panel_2");
    gray(panel, !reached);
    const auto rewards = panel->child<ListView>("list");
    rewards->removeAllItems();
    for (const auto& reward : csv<ArenaScoreRow>(step.id)->reward_text()) {
        const auto icon = helper::component::createItemIcon(reward.item_id, {.count = reward.count, .tip = true});
        const auto cell = make<Widget>();
        cell->size(icon->size() * kIconScale);
        helper::layout::addChildCenter(cell, icon->scale(kIconScale));
        rewards->pushItem(cell);
    }
    helper::component::rightListView(rewards);
    const bool claimable = Comm_ArenaMilestoneClaimable(reached, step.id, state::player().arena_score_rewards());
    const auto button = panel->child<Widget>("get");
    const auto look = !reached ? "sport_open" : claimable ? "can_receive" : "sport_get";
    button->child<Image>("img")->texture(fmt::format("#ui/font/{}.png", look)).scale(claimable ? 1 : 0.8);
    const int threshold = step.score;
    button->onTouch(ClickServices::commClickHandler(this, [this, threshold] { onBtnGet(threshold); }));
    // After the handler, which makes the button touchable.
    button->touchable(claimable);
}

void SportRankScore::onBtnGet(int score) {
    claim.send(PROTO<Base_pb::Int32ID>(score));
}

void SportRankScore::onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    if (rewards.list_size() == 0) return;
    helper::pop::item(rewards);
    // The claim's bit, pushed ahead of the reply, has rebuilt the ladder already; this only makes sure of it.
    onRecordChanged();
}

}  // namespace korvane
