/*
 * Runs the carousel of co-op stages and keeps what surrounds it in step with the centre card. The
 * stages' scores supply the cards; when the dock comes to rest, onRest turns its first place into
 * the centre one, and setCurrent stores that stage and redraws the rewards. The arrows, the
 * challenge button and the first jump all work from this stored stage. Sizes and brightness are
 * separate from it: they are recomputed each frame from where the cards stand on the screen.
 */
#include "app/module/teampass/TeamPassMainLayer.h"

#include <algorithm>
#include <cmath>

#include "app/comm/Bounds.h"
#include "app/comm/TeamRooms.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/system/ServerTime.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kGuideStep = 159;
constexpr double kGuideDelay = 0.3;
constexpr double kFirstJump = 0.3;
constexpr double kArrowTravel = 20;
constexpr double kArrowSeconds = 0.5;
constexpr double kRewardScale = 0.8;
constexpr int kRichSize = 20;
constexpr int kBadgeZ = 999;
/// Brightness falls with the fifth power of the scale.
constexpr int kFade = 5;

/// The co-op stages' records, by stage id.
std::vector<Record<PassManager::Score>> coopScores() {
    auto scores = state::pass().getScoreList({ConfigMsg_pb::PASS_TYPE_NIGHTMARE});
    std::vector<Record<PassManager::Score>> sorted(scores.begin(), scores.end());
    // The order by id fixes the places of the cards, and lastOpenStage relies on it to settle
    // equal levels.
    std::ranges::sort(sorted, {}, [](const auto& score) { return score->enemy_team_id(); });
    return sorted;
}

bool isOpen(const PassManager::Score& score) {
    return score.score() >= PassManager::kOpenScore;
}

}  // namespace

TeamPassMainLayer::TeamPassMainLayer(OpenRoomList open_room_list, std::optional<int> stage)
    : open_room_list(std::move(open_room_list)),
      buy(this, GameCmd_pb::PASS_BUY_PASS_TIMES, [this](const Base_pb::Int32ID&) { showCounters(); }) {
    name("TeamPassMainLayer");
    root = Layouts::loadJson(*this, "TeamPassMainLayer.csb");
    const auto placeholder = root->child<ListView>("listView");
    cards = Cards::inPlaceOf(placeholder, placeholder->child<Widget>("panel_template"),
                             [this](Widget& cell, const Card& card, int) { fillCard(cell, card); });
    cards->onRest([this](int first) { onRest(first); });

    // A requested stage is kept only if it has a co-op score, since otherwise the carousel has no
    // card for it. With no stage given, nothing compares equal and asked stays empty.
    if (std::ranges::any_of(coopScores(), [&](const auto& score) { return score->enemy_team_id() == stage; })) {
        asked = stage;
    }
    // The cards follow the stages' scores, which open a stage's card as they come.
    cards->records(state::pass().changed, &TeamPassMainLayer::places);

    // The side, -1 or 1, sets both the way an arrow sways and the way it moves the carousel.
    for (const auto& [name, side] : {std::pair{"img_left", -1}, std::pair{"img_right", 1}}) {
        const auto arrow = root->child<Widget>(name);
        arrow->run(act::bob(kArrowSeconds, {side * kArrowTravel, 0}));
        arrow->onTouch(ClickServices::commClickHandler(this, [this, side] {
            // The step is counted from the current stage's card: with that card at place 2, the
            // left arrow asks for 1 and the right one for 3. Without a current stage a touch does
            // nothing.
            if (const auto place = cards->find([this](const Card& card) { return card.stage == current; })) {
                centre(*place + side, Cards::kScrollSeconds);
            }
        }));
    }
    root->child<Widget>("challenge_times_bg/img_add")
        ->onTouch(ClickServices::commClickHandler(this, &TeamPassMainLayer::onBtnAdd));
    root->child<Widget>("btn_challenge")
        ->onTouch(ClickServices::commClickHandler(this, &TeamPassMainLayer::onBtnChallenge));
    root->child<Widget>("btn_help")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(SportRuleArgs{LANG("TEAM_RULE_CONTENT")});
    }));
    root->child("double")->zOrder(kBadgeZ);
    showCounters();
    showDoubleBadge(state::comm().serverTime());
    server_time::hear(this, [this](std::int64_t time) { showDoubleBadge(time); });
    // The current stage is set before the arrows are drawn, because showArrows hides both while
    // there is none.
    if (asked) setCurrent(*asked);
    showArrows();
}

void TeamPassMainLayer::onEnter() {
    Layer::onEnter();
    // The first jump waits kFirstJump seconds and looks the stage up only then, so it works with
    // the scores held at that moment. A requested stage wins over the last open one, even if it is
    // closed.
    perform(
        [this] {
            const auto target = asked ? asked : lastOpenStage();
            if (!target) return;
            if (const auto place = cards->find([&](const Card& card) { return card.stage == *target; })) {
                centre(*place, 0);
                // The jump has already set a current stage from the dock's position; this makes
                // sure that it is the target.
                setCurrent(*target);
            }
        },
        kFirstJump);
    runtime().scheduler.eachFrame(this, [this](double) { shapeCards(); });
    if (state::guide().checkGuide({kGuideStep}) == kGuideStep) {
        state::guide().makeMask(*this, root->child("btn_challenge"), {.delay = kGuideDelay});
    }
}

// Stages 4, 7 and 9 give the places 0, 4, 7, 9, 0. Stage ids therefore start at place 1 and end at
// the last but one, which centre and showArrows count on.
std::vector<TeamPassMainLayer::Card> TeamPassMainLayer::places() {
    std::vector<Card> places{{}};
    for (const auto& score : coopScores()) places.push_back({score->enemy_team_id()});
    places.push_back({});
    return places;
}

std::optional<int> TeamPassMainLayer::lastOpenStage() const {
    std::optional<int> last;
    int level = 0;
    for (const auto& score : coopScores()) {
        if (!isOpen(*score)) continue;
        const auto row = csv<EnemyTeamRow>(score->enemy_team_id());
        const int need = row ? row->player_lv() : 0;
        // Only a strictly higher level replaces the choice. With open stages 4, 7 and 9 asking for
        // levels 20, 30 and 30, stage 7 is kept. A stage without a row counts as level 0.
        if (!last || need > level) {
            last = score->enemy_team_id();
            level = need;
        }
    }
    return last;
}

void TeamPassMainLayer::fillCard(Widget& cell, const Card& card) const {
    const auto body = cell.child("img_card");
    body->visible(card.stage != 0);
    // A blank only hides its body; it has no stage to look up.
    if (card.stage == 0) return;
    const auto row = csv<EnemyTeamRow>(card.stage);
    const auto score = state::pass().getScore(card.stage);
    body->child<Image>("img_pic")->texture(row ? "icon/pass/" + row->icon() : "");
    body->child<Text>("label_name")->text(row ? row->name() : "");
    const bool open = score && isOpen(*score);
    body->child("img_close")->visible(!open);
    const auto desc = body->child<Text>("label_desc");
    desc->fontSize(kRichSize);
    if (!row) {
        // The label names one obstacle at a time, the player's level first. At level 25 a stage
        // for level 30 shows the level, even if the stage before it is also missing; the power is
        // shown once neither stands in the way.
        desc->text("");
    } else if (state::player().level() < row->player_lv()) {
        desc->setRich(LANG("TEAM_PASS_NEED_GUANQIB", {{"level", row->player_lv()}}));
    } else if (!open) {
        const auto before = csv<EnemyTeamRow>(row->pre_team_id());
        desc->setRich(LANG("TEAM_PASS_NEED_GUANQIA", {{"name", before ? before->name() : ""}}));
    } else {
        desc->setRich(LANG("TEAM_PASS_NEED_POWER", {{"power", row->power()}}));
    }
}

void TeamPassMainLayer::centre(int place, double seconds) {
    // The dock brings a card to its start; the centre is the next place.
    const int last = static_cast<int>(cards->records().size()) - 2;
    // With five places the centre is held to 1 to 3, so the dock's first item runs from 0 to 2.
    // With only the two blanks the inner maximum keeps the range valid, and the item is 0.
    cards->scrollToItem(std::clamp(place, 1, std::max(1, last)) - 1, seconds);
    // An instant jump settles the centre here at once instead of leaving it to the dock's report.
    if (seconds == 0) onRest(cards->getFirstIndex());
}

// The centre is one place after the first: a first place of 1 makes place 2 current. A blank or a
// place past the end leaves the stage as it was, but the arrows are still redrawn.
void TeamPassMainLayer::onRest(int first_place) {
    const int place = first_place + 1;
    if (place < static_cast<int>(cards->records().size()) && cards->record(place).stage != 0) {
        setCurrent(cards->record(place).stage);
    }
    showArrows();
}

void TeamPassMainLayer::setCurrent(int stage) {
    // Resting on the same card again returns here, so the reward strip is not rebuilt and keeps
    // its scroll position.
    if (current == stage) return;
    current = stage;
    showRewards();
}

void TeamPassMainLayer::shapeCards() {
    const double width = cards->size().width;
    // The width divides below, so a dock without a size is left alone.
    if (width <= 0) return;
    const double middle = cards->worldBox().center().x;
    for (int place = 0; place < cards->count(); ++place) {
        const auto cell = cards->cellAt(place);
        // A place need not have a cell at the moment; such places are passed over.
        if (!cell) continue;
        const double d = cell->worldBox().center().x - middle;
        // The scale is 1 in the centre and falls with the square of the distance, down to 0 one
        // full width away. At half a width it is 1 - 0.25 = 0.75, and the light is 0.75 to the
        // fifth power times 255, about 61.
        const double s = std::max(0.0, 1 - (d / width) * (d / width));
        const auto body = cell->child("img_card");
        body->scale(s);
        if (cards->record(place).stage == 0) continue;
        const auto light = static_cast<std::uint8_t>(std::lround(std::pow(s, kFade) * 255));
        body->opacity(light).color({light, light, light});
    }
}

void TeamPassMainLayer::showArrows() {
    const int place = cards->getFirstIndex() + 1;
    const int count = static_cast<int>(cards->records().size());
    const bool any = current.has_value();
    // With five places the left arrow goes at place 1 and the right one at place 3, where the next
    // card would be a blank. Touch follows visibility, so a hidden arrow cannot be pressed.
    for (const auto& [name, shown] :
         {std::pair{"img_left", any && place > 1}, std::pair{"img_right", any && place < count - 2}}) {
        root->child<Widget>(name)->visible(shown).touchable(shown);
    }
}

void TeamPassMainLayer::showRewards() {
    const auto strip = root->child<ListView>("listView_reward");
    // The strip is emptied before the check, so no rewards remain when there is no current stage.
    strip->removeAllItems();
    if (!current) return;
    for (const auto& reward : helper::logic::getPassRewards(*current)) {
        const auto icon =
            helper::component::createItemIcon(reward.item_id, {.count = helper::logic::countText(reward), .tip = true});
        strip->pushItem(icon->scale(kRewardScale));
    }
    strip->jumpToPercent(0);
    helper::component::rightListView(strip);
}

// The counts are read from the player's state each time. The reply to a purchase only triggers
// this redraw; its own value is not used.
void TeamPassMainLayer::showCounters() {
    auto& player = state::player();
    const auto rewarded = root->child<Text>("challenge_times_bg/label");
    rewarded->fontSize(kRichSize);
    rewarded->setRich(LANG("TEAM_PASS_REWARDS_TIMES",
                           {{"times", timesLeft(player.flag_pass_group_max(), player.flag_pass_group())}}));
    const auto help = root->child<Text>("help_times_bg/label");
    help->fontSize(kRichSize);
    help->setRich(LANG("TEAM_PASS_HELP_TIMES",
                       {{"times", timesLeft(player.flag_pass_group_help_max(), player.flag_pass_group_help())}}));
}

void TeamPassMainLayer::showDoubleBadge(std::int64_t server_time) {
    // The hour is judged from the server's time, turned into calendar time in the runtime's zone.
    root->child("double")->visible(team_rooms::isDoubleRewardHour(runtime().zone.calendar(server_time)));
}

void TeamPassMainLayer::onBtnAdd() {
    // The purchase names the same pass type that coopScores lists, so the two must stay alike.
    helper::pop::alert(LANG("TEAM_PASS_BUY_TIMES_COST", {{"num", state::player().flag_pass_group_buy_fee()}}),
                       {owned(this, [this] { buy.send(PROTO<Base_pb::Int32ID>(ConfigMsg_pb::PASS_TYPE_NIGHTMARE)); })},
                       {});
}

void TeamPassMainLayer::onBtnChallenge() {
    // Without an open co-op stage there is nothing to challenge.
    if (!current) return helper::pop::message(LANG("TEAM_PASS_NO_STAGE"));
    // Closed stages can rest in the centre too, so the score is checked again before the room list
    // opens.
    const auto score = state::pass().getScore(*current);
    if (!score || score->score() < PassManager::kOpenScore) {
        const auto row = csv<EnemyTeamRow>(*current);
        return helper::pop::message(LANG("TEAM_PASS_NO_OPEN_DESC", {{"level", row ? row->player_lv() : 0}}));
    }
    open_room_list(*current);
}

}  // namespace korvane
